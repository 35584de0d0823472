/*
 * Answers guild requests from one in-memory guild that load fills from a fixture and clear
 * empties. A request enters through answer or answerWar, which pick a handler by action name; the
 * handler reads the acting player from a callback, checks that player's post, then changes or
 * reads the shared maps. Handlers finish their checks before they change anything, so a refused
 * request leaves the guild as it was. An empty optional means the guild has nothing to say to the
 * action, while a refusal is a full answer with a non-zero code.
 */
#include "host/headless/guild_answerer.h"

#include "host/headless/json_fields.h"

namespace host::headless {

namespace {

// Posts run from 1, the highest, to 7, so a smaller number outranks a larger one. The rank checks
// below compare the numbers directly and depend on this order.
constexpr int kLeaderPost = 1;
constexpr int kOrdinaryPost = 7;

// The calendar day of a server time (UTC) as the number YYYYMMDD.
std::int64_t guildDayOf(std::int64_t t) {
    // Subtracting 86399 first makes the division round down for negative times: -1 gives day -1,
    // not day 0. Adding 719468 moves day 0 from 1970-01-01 to 0000-03-01, so that a leap day falls
    // at the end of a counted year.
    std::int64_t z = (t >= 0 ? t : t - 86399) / 86400 + 719468;
    // An era is 400 Gregorian years, or 146097 days. The division rounds down again, which keeps
    // the day within the era between 0 and 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February of the next calendar
    // year; that is why the year gains 1 below. For time 0 the day of the year is 306, the month
    // index 10 and the day 1, which yields 19700101.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return y * 10000 + m * 100 + d;
}

// Uids must be positive. Since 0 can never be a key loaded here, handlers use it as the fallback
// for a request without a usable uid, and their lookups then fail with the ordinary refusal.
std::optional<std::int64_t> guildUid(const std::string& key) {
    const std::optional<std::int64_t> uid = asInt(host::Json(key));
    if (!uid || *uid <= 0) return std::nullopt;
    return uid;
}

std::string postText(int post) { return "post " + std::to_string(post); }

}  // namespace

// Drops the war sign-up and the leave times along with the guild, so nothing from an earlier
// fixture shows through the next one. The console and the two callbacks stay.
void GuildAnswerer::clear() {
    loaded_ = false;
    guild_ = host::Json::object();
    notice_.clear();
    memberLimit_.reset();
    postLimits_.clear();
    members_.clear();
    applicants_.clear();
    log_ = host::Json::array();
    leaveTimes_.clear();
    firstGuards_.clear();
}

// Clears before it looks at the fixture, so a failed load also discards the guild held until then.
bool GuildAnswerer::load(const host::Json& fixture) {
    clear();
    const host::Json* guild = fixture.is_object() && fixture.contains("guild") ? &fixture["guild"] : nullptr;
    if (!guild || !guild->is_object()) {
        console_.show("guild fixture: no guild record, no guild kept");
        return false;
    }
    guild_ = *guild;
    // The bulletin is kept in notice_ alone and removed from the record; guildObject puts it back
    // when the guild is sent. With two copies, modNotice would leave one of them stale.
    notice_ = textField(guild_, "notice", "");
    guild_.erase("notice");
    // Without an integer limit the optional stays empty, and approve then admits applicants
    // without counting members.
    if (fixture.contains("member_limit")) memberLimit_ = asInt(fixture["member_limit"]);
    if (const auto it = fixture.find("post_limits"); it != fixture.end() && it->is_object())
        for (const auto& [post, limit] : it->items()) {
            const std::optional<std::int64_t> p = asInt(host::Json(post));
            const std::optional<std::int64_t> n = asInt(limit);
            // The range is tested on the 64-bit value before the cast, so a huge number cannot
            // wrap into a valid post. A limit for post 8 is logged and skipped.
            if (p && n && *p >= kLeaderPost && *p <= kOrdinaryPost) postLimits_[static_cast<int>(*p)] = *n;
            else console_.show("guild fixture: post limit " + post + " skipped");
        }
    if (const auto it = fixture.find("members"); it != fixture.end() && it->is_object())
        for (const auto& [key, entry] : it->items()) {
            const std::optional<std::int64_t> uid = guildUid(key);
            if (!uid || !entry.is_object()) {
                console_.show("guild fixture: member " + key + " skipped");
                continue;
            }
            Member m;
            // A post that is missing or outside 1 to 7 becomes 7, so a faulty entry never gains
            // rights. The post is then erased from the entry, leaving Member::post as the one
            // value that position has to change.
            const std::int64_t post = intField(entry, "post", kOrdinaryPost);
            m.post = post >= kLeaderPost && post <= kOrdinaryPost ? static_cast<int>(post) : kOrdinaryPost;
            m.entry = entry;
            m.entry.erase("post");
            members_[*uid] = std::move(m);
        }
    if (const auto it = fixture.find("applicants"); it != fixture.end() && it->is_object())
        for (const auto& [key, entry] : it->items()) {
            const std::optional<std::int64_t> uid = guildUid(key);
            if (!uid || !entry.is_object()) {
                console_.show("guild fixture: applicant " + key + " skipped");
                continue;
            }
            // Only objects get in here, which applicantList and approve rely on: they read fields
            // with value(), and that throws on other JSON types.
            applicants_[*uid] = entry;
        }
    if (const auto it = fixture.find("log"); it != fixture.end() && it->is_array()) log_ = *it;
    if (const auto it = fixture.find("leave_times"); it != fixture.end() && it->is_object())
        for (const auto& [key, at] : it->items())
            if (const auto uid = guildUid(key); uid && asInt(at)) leaveTimes_[*uid] = *asInt(at);
    loaded_ = true;
    return true;
}

std::optional<int> GuildAnswerer::postOf(std::int64_t uid) const {
    const auto it = members_.find(uid);
    if (it == members_.end()) return std::nullopt;
    return it->second.post;
}

// Who is acting is not an argument: the handlers ask actor_ on each request, so a new login takes
// effect with the next one.
std::optional<Answer> GuildAnswerer::answer(const std::string& action, const host::Json& args) {
    if (!loaded_) return std::nullopt;
    if (action == "get") return get();
    if (action == "applicant_list") return applicants();
    if (action == "approve") return approve(args);
    if (action == "reject") return reject(args);
    if (action == "kick") return kick(args);
    if (action == "position") return position(args);
    if (action == "setting") return setting(args);
    if (action == "mod_notice") return modNotice(args);
    if (action == "get_log") return log();
    if (action == "dismiss") return dismiss();
    return std::nullopt;
}

std::optional<Answer> GuildAnswerer::answerWar(const std::string& action, const host::Json& args) {
    if (!loaded_ || action != "register") return std::nullopt;
    return registerForWar(args);
}

// Posts 1 to 3 sign the guild up with ten first guards, each a member of the guild, none twice.
Answer GuildAnswerer::registerForWar(const host::Json& args) {
    const std::int64_t actor = actor_();
    const std::optional<int> post = postOf(actor);
    if (!post) return refusal(kNotMember, "player " + std::to_string(actor) + " is not a member of the guild");
    if (*post > 3) return refusal(kWarNoRights, postText(*post) + " may not sign the guild up for the war");
    const host::Json* guards = args.is_object() && args.contains("first_guard") ? &args["first_guard"] : nullptr;
    std::vector<std::int64_t> chosen;
    if (guards && guards->is_array())
        for (const host::Json& g : *guards) {
            const std::optional<std::int64_t> uid = asInt(g);
            // Membership is checked against the current members, so an applicant cannot be named
            // as a guard.
            if (!uid || !members_.count(*uid)) return refusal(kWarBadGuards, "first_guard names " + g.dump() + ", no member of the guild");
            for (const std::int64_t c : chosen)
                if (c == *uid) return refusal(kWarBadGuards, "first_guard names " + g.dump() + " twice");
            chosen.push_back(*uid);
        }
    // A missing or non-array first_guard also ends here, with a count of 0.
    if (chosen.size() != kWarGuards)
        return refusal(kWarBadGuards, "first_guard must name " + std::to_string(kWarGuards) + " members, not " + std::to_string(chosen.size()));
    // Stored only after the whole list has passed: a refused attempt keeps an earlier sign-up, and
    // an accepted one replaces it. signedUp looks only at whether this list is empty.
    firstGuards_ = std::move(chosen);
    return granted(host::Json::object());
}

Answer GuildAnswerer::refusal(int code, const std::string& desc) const {
    Answer a;
    a.kind = Answer::Kind::Failure;
    a.code = code;
    a.desc = desc;
    console_.show("guild: refused (" + std::to_string(code) + "): " + desc);
    return a;
}

// Wraps the data in the success envelope, for example {"code": 0, "data": {}} for a request that
// has nothing to return.
Answer GuildAnswerer::granted(host::Json data) {
    Answer a;
    a.body = host::Json{{"code", 0}, {"data", std::move(data)}};
    return a;
}

// Builds the guild anew from the separate maps for each get, so granted changes show at once. Uids
// become decimal string keys, and managers holds just the posts other than 7: player 5 with post 3
// appears in members and also as "5": 3 in managers.
host::Json GuildAnswerer::guildObject() const {
    host::Json guild = guild_;
    guild["notice"] = notice_;
    host::Json members = host::Json::object();
    host::Json managers = host::Json::object();
    for (const auto& [uid, m] : members_) {
        members[std::to_string(uid)] = m.entry;
        if (m.post != kOrdinaryPost) managers[std::to_string(uid)] = m.post;
    }
    guild["members"] = std::move(members);
    guild["managers"] = std::move(managers);
    return guild;
}

host::Json GuildAnswerer::applicantList() const {
    host::Json list = host::Json::object();
    for (const auto& [uid, entry] : applicants_)
        list[std::to_string(uid)] = {{"icon", entry.value("icon", host::Json(1))},
                                     {"level", entry.value("level", host::Json(1))},
                                     {"name", entry.value("name", host::Json(""))}};
    return list;
}

// An empty result means the actor may go on, and only then is actorPost written. Posts 1 to 3
// pass.
std::optional<Answer> GuildAnswerer::refuseUnlessManager(int& actorPost) const {
    const std::int64_t actor = actor_();
    const std::optional<int> post = postOf(actor);
    if (!post) return refusal(kNotMember, "player " + std::to_string(actor) + " is not a member of the guild");
    if (*post > 3) return refusal(kNoRights, postText(*post) + " holds no management rights");
    actorPost = *post;
    return std::nullopt;
}

// Shared by kick and position. The leader is never a valid target, not even for himself. Other
// managers may act only on strictly lower posts: post 2 may act on post 3, but not on another post
// 2 or on itself.
std::optional<Answer> GuildAnswerer::refuseTarget(int actorPost, std::int64_t target) const {
    const std::optional<int> post = postOf(target);
    if (!post) return refusal(kNoSuchMember, "player " + std::to_string(target) + " is not a member of the guild");
    if (*post == kLeaderPost) return refusal(kLeader, "the leader cannot be kicked or given another post");
    if (actorPost != kLeaderPost && *post <= actorPost)
        return refusal(kHigherPost, "a member of " + postText(*post) + " stands as high as the actor's " + postText(actorPost));
    return std::nullopt;
}

Answer GuildAnswerer::get() {
    const std::int64_t actor = actor_();
    // A player outside the guild is not refused: the reply carries the leave time, 0 if none is
    // known, and simply lacks my_legion.
    host::Json data = {{"leave_time", leaveTimes_.count(actor) ? leaveTimes_.at(actor) : 0}};
    if (postOf(actor)) data["my_legion"] = guildObject();
    return granted(std::move(data));
}

Answer GuildAnswerer::applicants() {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    return granted({{"applicant_list", applicantList()}});
}

Answer GuildAnswerer::approve(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    const std::int64_t uid = intField(args, "uid", 0);
    const auto it = applicants_.find(uid);
    if (it == applicants_.end()) return refusal(kNoSuchApplicant, "player " + std::to_string(uid) + " has not applied");
    // The limit counts members before the new one joins: with a limit of 30, the 30th is admitted
    // and the 31st refused.
    if (memberLimit_ && static_cast<std::int64_t>(members_.size()) >= *memberLimit_)
        return refusal(kGuildFull, "the guild holds its " + std::to_string(*memberLimit_) + " members");
    const host::Json& a = it->second;
    Member m;
    // The new member keeps Member's default post of 7. The entry is built before the applicant is
    // erased, because a refers into that map element.
    m.entry = {{"date", guildDayOf(now_())},
               {"honor", 0},
               {"level", a.value("level", host::Json(1))},
               {"name", a.value("name", host::Json(""))},
               {"headpic", a.value("headpic", host::Json(0))},
               {"fight_force", a.value("fight_force", host::Json(0))}};
    // Copied for the reply before m is moved into the map.
    host::Json member = m.entry;
    members_[uid] = std::move(m);
    applicants_.erase(it);
    return granted({{"applicant_list", applicantList()}, {"member", std::move(member)}});
}

Answer GuildAnswerer::reject(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    const std::int64_t uid = intField(args, "uid", 0);
    // erase returns the number of entries removed, so one call both tests for the applicant and
    // removes it.
    if (applicants_.erase(uid) == 0) return refusal(kNoSuchApplicant, "player " + std::to_string(uid) + " has not applied");
    return granted({{"applicant_list", applicantList()}});
}

Answer GuildAnswerer::kick(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    const std::int64_t uid = intField(args, "uid", 0);
    if (auto no = refuseTarget(actorPost, uid)) return *no;
    members_.erase(uid);
    return granted(host::Json::object());
}

Answer GuildAnswerer::position(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    const std::int64_t uid = intField(args, "uid", 0);
    const std::int64_t post = intField(args, "position", 0);
    if (post < kLeaderPost || post > kOrdinaryPost) return refusal(kNoSuchPost, "there is no post " + std::to_string(post));
    if (auto no = refuseTarget(actorPost, uid)) return *no;
    const int to = static_cast<int>(post);
    // A manager may only hand out posts below his own: post 2 can give 3 to 7, while 1 and 2 are
    // refused.
    if (actorPost != kLeaderPost && to <= actorPost)
        return refusal(kHigherPost, postText(to) + " stands as high as the actor's " + postText(actorPost));
    // Tested before the limit, since a member who already holds a full post would otherwise be
    // counted against himself and refused.
    if (members_.at(uid).post == to) return granted(host::Json::object());
    if (const auto limit = postLimits_.find(to); limit != postLimits_.end()) {
        std::int64_t holding = 0;
        for (const auto& [id, m] : members_) holding += m.post == to ? 1 : 0;
        if (holding >= limit->second)
            return refusal(kPostFull, postText(to) + " is full: it holds " + std::to_string(limit->second));
    }
    members_.at(uid).post = to;
    // Only the leader gets this far with post 1, and refuseTarget has ruled him out as the target.
    // He drops to 7 here, so handing over the lead does not leave two leaders.
    if (to == kLeaderPost) members_.at(actor_()).post = kOrdinaryPost;
    return granted(host::Json::object());
}

Answer GuildAnswerer::setting(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    // Copies just these three keys and leaves absent ones unchanged, so a request cannot overwrite
    // other fields of the guild record.
    for (const char* key : {"icon", "type", "level_limit"})
        if (args.is_object() && args.contains(key)) guild_[key] = args[key];
    return granted(host::Json::object());
}

Answer GuildAnswerer::modNotice(const host::Json& args) {
    int actorPost = 0;
    if (auto no = refuseUnlessManager(actorPost)) return *no;
    notice_ = textField(args, "notice", "");
    return granted(host::Json::object());
}

Answer GuildAnswerer::log() {
    const std::int64_t actor = actor_();
    // Reading the log takes membership only, not a manager's post.
    if (!postOf(actor)) return refusal(kNotMember, "player " + std::to_string(actor) + " is not a member of the guild");
    return granted({{"log", log_}});
}

Answer GuildAnswerer::dismiss() {
    const std::int64_t actor = actor_();
    const std::optional<int> post = postOf(actor);
    if (!post) return refusal(kNotMember, "player " + std::to_string(actor) + " is not a member of the guild");
    // A leader can leave only as the last member; the others may leave at any time. The leave time
    // stored below is what get reports to the player afterwards.
    if (*post == kLeaderPost && members_.size() > 1)
        return refusal(kLeaderStays, "the leader cannot leave while the guild has other members");
    members_.erase(actor);
    leaveTimes_[actor] = now_();
    return granted(host::Json::object());
}

}  // namespace host::headless
