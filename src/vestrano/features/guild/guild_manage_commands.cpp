/*
 * Implements the guild management requests as commands that share the guild record of
 * `LegionData`. A constructor builds the arguments, `check` can refuse the command by looking at
 * local data, `read` turns the reply into a typed result or none, and `apply` brings the record
 * into line with what was granted. Where the reply carries no result, `apply` works from the
 * values the command kept at construction. The record's `num` is stored apart from its `list`, so
 * code that adds or removes a member has to update both.
 */
#include "vestrano/features/guild/guild_manage_commands.h"

#include <utility>

#include "host/host.h"
#include "host/texts.h"
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_record.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {

namespace {

// None means a malformed list and makes the callers' `read` fail; an empty list is a valid answer
// with nobody waiting.
std::optional<std::vector<Applicant>> applicantsOf(const Json& data) {
    std::optional<std::vector<Applicant>> list = readApplicants(field(data, "applicant_list"));
    if (!list) cclog("legion reply: applicant_list is not a record of applicants");
    return list;
}

// Approving and rejecting the same applicant share this key, so the two count as one action in
// flight: uid 42 gives "legion_applicant_42" for both. Different applicants do not block each
// other.
std::string applicantKey(std::int64_t uid) { return "legion_applicant_" + std::to_string(uid); }

std::int64_t memberCount(const Json& record) { return wholeNumber(field(record, "num")).value_or(0); }

}  // namespace

// ---- dismiss ----
LegionDismiss::LegionDismiss() : Command() {}

std::optional<Refusal> LegionDismiss::check() const {
    const Json& record = LegionData::getData();
    const std::optional<std::int64_t> post = postOf(record, PlayerCoreData::getUID());
    // A player whom the record gives no post is refused with an empty key and text, so there is no
    // message to show.
    if (!post) return Refusal{"", ""};
    // A leader who is the last member may leave: a `num` of 1 passes, 2 is refused. The stored
    // count decides here, not the size of the list.
    if (*post == kLeaderPost && memberCount(record) > 1)
        return Refusal{"E_STR_LEGION_EXIT_DESC", LegionConfig::getLegionLocalText("E_STR_LEGION_EXIT_DESC")};
    return std::nullopt;
}

// Only the id changes: the name, the members and the rest stay until the next fetch, which
// also brings the server's leave time.
void LegionDismiss::apply(const NoResult&) const { LegionData::getData()["id"] = 0; }

// ---- applicant_list ----
LegionApplicantList::LegionApplicantList() : Command() {}

std::optional<Applicants> LegionApplicantList::read(const Json& data) const {
    std::optional<std::vector<Applicant>> list = applicantsOf(data);
    if (!list) return std::nullopt;
    return Applicants{std::move(*list)};
}

// ---- approve ----
LegionApprove::LegionApprove(std::int64_t uid) : Command(Json{{"uid", uid}}), uid_(uid) {}

std::string LegionApprove::inFlightKey() const { return applicantKey(uid_); }

std::optional<Approval> LegionApprove::read(const Json& data) const {
    std::optional<std::vector<Applicant>> left = applicantsOf(data);
    if (!left) return std::nullopt;
    Approval approval{std::move(*left), std::nullopt};
    const Json& member = field(data, "member");
    // The approval stands without a usable member, since the remaining applicants are still valid.
    // A null or absent member is accepted silently; any other non-object is logged.
    if (member.is_object()) approval.member = memberRecord(member, kMemberPost);
    else if (!member.is_null()) cclog("legion approve: member is not a member record; nobody added");
    return approval;
}

// The new member joins at post 7. A uid the list holds already is replaced, not counted twice.
void LegionApprove::apply(const Approval& approval) const {
    if (!approval.member) return;
    Json& record = LegionData::getData();
    Json& list = record["list"];
    // Indexing a missing "list" creates a null, which is turned into an object here so that the
    // member can be stored.
    if (!list.is_object()) list = Json::object();
    const std::string key = std::to_string(uid_);
    // Has to be asked before the assignment below, which would make the key present in any case.
    // With `num` at 12, a new uid gives 13 and a known one leaves 12.
    const bool known = list.contains(key);
    list[key] = *approval.member;
    if (!known) record["num"] = memberCount(record) + 1;
}

// ---- reject ----
LegionReject::LegionReject(std::int64_t uid) : Command(Json{{"uid", uid}}), uid_(uid) {}

std::string LegionReject::inFlightKey() const { return applicantKey(uid_); }

std::optional<Applicants> LegionReject::read(const Json& data) const {
    std::optional<std::vector<Applicant>> list = applicantsOf(data);
    if (!list) return std::nullopt;
    return Applicants{std::move(*list)};
}

// ---- kick ----
LegionKick::LegionKick(std::int64_t uid) : Command(Json{{"uid", uid}}), uid_(uid) {}

// The count goes down only for a member the list held (one removed meanwhile is not counted
// off twice).
void LegionKick::apply(const NoResult&) const {
    Json& record = LegionData::getData();
    Json& list = record["list"];
    // `erase` returns how many keys it removed, so 0 means the uid was not in the list and the
    // count must stay.
    if (!list.is_object() || list.erase(std::to_string(uid_)) == 0) return;
    record["num"] = memberCount(record) - 1;
}

// ---- position ----
LegionPosition::LegionPosition(std::int64_t uid, std::int64_t post)
    : Command(Json{{"uid", uid}, {"position", post}}), uid_(uid), post_(post) {}

std::optional<Refusal> LegionPosition::check() const {
    // Posts run from the leader's to the plain member's, both included; a number outside that
    // range is refused without a message.
    if (post_ < kLeaderPost || post_ > kMemberPost) return Refusal{"", ""};
    if (postFull(LegionData::getData(), post_)) return refusal("LEGION_PEOPLE_LIMIT");
    return std::nullopt;
}

void LegionPosition::apply(const NoResult&) const {
    Json& record = LegionData::getData();
    const std::int64_t me = PlayerCoreData::getUID();
    // True when the player, as leader, gives the post to someone else. Without the test on the
    // uid, a leader naming himself would be demoted to plain member below.
    const bool handOver = post_ == kLeaderPost && postOf(record, me) == kLeaderPost && me != uid_;
    Json& list = record["list"];
    if (!list.is_object()) return;
    // The post is sent as `position` but stored as `place`. A uid without a member record is left
    // alone rather than given a partial one.
    if (const auto it = list.find(std::to_string(uid_)); it != list.end() && it->is_object()) (*it)["place"] = post_;
    // The former leader becomes a plain member, so the local record does not show two leaders
    // until the next fetch.
    if (handOver) list[std::to_string(me)]["place"] = kMemberPost;
}

// ---- setting ----
LegionSetting::LegionSetting(std::int64_t icon, std::int64_t type, std::int64_t levelLimit)
    : Command(Json{{"icon", icon}, {"type", type}, {"level_limit", levelLimit}}),
      icon_(icon),
      type_(type),
      levelLimit_(levelLimit) {}

void LegionSetting::apply(const NoResult&) const {
    Json& record = LegionData::getData();
    record["icon"] = icon_;
    record["type"] = type_;
    // Sent as `level_limit`, but the record calls it `need`; readers of the record must use that
    // name.
    record["need"] = levelLimit_;
}

// ---- mod_notice ----
LegionModNotice::LegionModNotice(std::string notice) : Command(Json{{"notice", notice}}), notice_(std::move(notice)) {}

std::string bulletinTooLongText() {
    return formatText(LegionConfig::getLegionLocalText("LEGION_DESC_TOO_LONG"), {LegionConfig::getValueForKey("NoticeMax")});
}

std::optional<Refusal> LegionModNotice::check() const {
    // Measured with `getNameLen`, not in bytes. A notice exactly as long as NoticeMax passes. The
    // limit is 0 when the setting is absent, and then a notice of any positive length is refused.
    if (host::texts().getNameLen(notice_) > LegionConfig::getValueForKey("NoticeMax"))
        return Refusal{"LEGION_DESC_TOO_LONG", bulletinTooLongText()};
    return std::nullopt;
}

void LegionModNotice::apply(const NoResult&) const { LegionData::getData()["notice"] = notice_; }

// ---- get_log ----
LegionGetLog::LegionGetLog() : Command() {}

// A log that is not a list of entries gives none, not an empty journal, so a malformed reply stays
// distinct from a guild without entries.
std::optional<GuildLog> LegionGetLog::read(const Json& data) const {
    std::optional<std::vector<LogEntry>> entries = readLogEntries(field(data, "log"));
    if (!entries) {
        cclog("legion get_log: log is not a list of entries");
        return std::nullopt;
    }
    return GuildLog{std::move(*entries)};
}

}  // namespace vestrano
