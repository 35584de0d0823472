/*
 * Carries out the guild entry's requests in up to three steps: check may refuse before anything is
 * sent, read turns the reply into a result or none, and apply stores it. The fetch, the founding
 * and a granted join all pass their guild through guildFields, each with its own GuildReply kind,
 * and then through storeGuild. Search results are only returned to the caller and are not stored.
 */
#include "vestrano/features/guild/guild_commands.h"

#include <utility>

#include "host/host.h"
#include "host/texts.h"
#include "vestrano/features/guild/guild_config.h"
#include "vestrano/features/guild/guild_record.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

namespace {

// A guild object a reply must hold: a record. None (and a log line) for anything else.
std::optional<Json> guildObject(const Json& data, const char* key) {
    const Json& guild = field(data, key);
    if (guild.is_object()) return guild;
    cclog(std::string("legion reply: ") + key + " is not a guild record");
    return std::nullopt;
}

}  // namespace

// ---- get ----
LegionGet::LegionGet() : Command() {}

std::optional<GuildStored> LegionGet::read(const Json& data) const {
    const Json& mine = field(data, "my_legion");
    // Null or an empty value means the player has no guild and is a valid reply. Only a filled
    // value of another type fails the read.
    if (!mine.is_null() && !isEmptyValue(mine) && !mine.is_object()) {
        cclog("legion get: my_legion is not a guild record");
        return std::nullopt;
    }
    // Without a guild, guildFields is given a null value and its result is still stored, so this
    // path updates the record too.
    Json fields = guildFields(mine.is_object() ? mine : Json(), GuildReply::Fetch);
    // The time stands beside `my_legion`, so it is added by hand. A missing or unusable one counts
    // as 0. LegionJoin::check looks the same key up for the rejoin delay.
    fields["leave_time"] = wholeNumber(field(data, "leave_time")).value_or(0);
    return GuildStored{std::move(fields)};
}

void LegionGet::apply(const GuildStored& stored) const { storeGuild(stored.fields); }

// ---- create ----
LegionCreate::LegionCreate(std::string name, std::int64_t icon)
    : Command(Json{{"name", name}, {"icon", icon}}), name_(std::move(name)) {}

std::optional<Refusal> LegionCreate::check() const {
    if (name_.empty()) return refusal("LEGION_NAME_EMPTY");
    const double nameMax = LegionConfig::getValueForKey("NameMax");
    // A name of exactly the maximum length passes.
    if (host::texts().getNameLen(name_) > nameMax)
        return Refusal{"LEGION_NAME_TOO_LONG", formatText(getLocalString("LEGION_NAME_TOO_LONG"), {nameMax})};
    // The empty refusal stops the request without a message.
    if (PlayerCoreData::getPlayerVIP() < kVipToCreate) return Refusal{"", ""};
    return std::nullopt;
}

std::optional<GuildStored> LegionCreate::read(const Json& data) const {
    const std::optional<Json> guild = guildObject(data, "legion");
    if (!guild) return std::nullopt;
    return GuildStored{guildFields(*guild, GuildReply::Create)};
}

void LegionCreate::apply(const GuildStored& stored) const { storeGuild(stored.fields); }

// ---- search ----
LegionSearch::LegionSearch(std::int64_t id) : Command(id > 0 ? Json{{"id", id}} : Json::object()) {}

std::optional<GuildSearch> LegionSearch::read(const Json& data) const {
    // The cards are built from two fields side by side, the guilds and the ids of those applied
    // to.
    std::optional<std::vector<GuildCard>> cards = readGuildCards(field(data, "show_legions"), field(data, "applicant_id"));
    if (!cards) {
        cclog("legion search: show_legions is not a record of guilds");
        return std::nullopt;
    }
    return GuildSearch{std::move(*cards)};
}

// ---- join ----
LegionJoin::LegionJoin(std::int64_t lid, bool cardFull) : Command(Json{{"lid", lid}}), cardFull_(cardFull) {}

std::optional<Refusal> LegionJoin::check() const {
    // A full card is refused first, before the rejoin delay is looked at.
    if (cardFull_) return refusal("E_STR_LEGION_PEOPLE_FULL_DESC");
    const std::int64_t leaveTime = intField(LegionData::getData(), "leave_time", 0);
    // No value means the delay is over and the join may be sent; otherwise the hours left go into
    // the message.
    if (const std::optional<std::int64_t> hours = rejoinHoursLeft(leaveTime, joinTimeLimit(), UserData::getServerTime()))
        return Refusal{"LEGION_CAN_NOT_JOIN_QUIT_RECENTLY",
                       formatText(getLocalString("LEGION_CAN_NOT_JOIN_QUIT_RECENTLY"), {*hours})};
    return std::nullopt;
}

std::optional<GuildJoin> LegionJoin::read(const Json& data) const {
    const Json& guild = field(data, "legion");
    // This test must come before guildObject, which would log an application's missing guild and
    // fail the read.
    if (isEmptyValue(guild)) return GuildJoin{};  // none (or an empty one): an application was filed
    const std::optional<Json> joined = guildObject(data, "legion");
    if (!joined) return std::nullopt;
    return GuildJoin{GuildStored{guildFields(*joined, GuildReply::Join)}};
}

void LegionJoin::apply(const GuildJoin& join) const {
    // A filed application leaves the stored guild record untouched.
    if (join.joined) storeGuild(join.joined->fields);
}

// ---- cancel_request ----
LegionCancelRequest::LegionCancelRequest(std::int64_t lid) : Command(Json{{"lid", lid}}) {}

}  // namespace vestrano
