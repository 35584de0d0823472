/*
 * Translates a server guild object into the field names of the guild record, then merges the
 * result into that record. guildFields reads the guild's own fields and has mapMembers add the
 * member part; mapMembers indexes the posts by uid first, then builds each member with
 * memberRecord. Reading is apart from storing: LegionData is changed only when storeGuild runs,
 * and a field guildFields left out keeps its stored value.
 */
#include "vestrano/features/guild/guild_record.h"

#include <map>
#include <string>

#include "vestrano/features/guild/guild_config.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/guild_data.h"

namespace vestrano {

namespace {

// The same number as kMemberPost in guild_members.h, which is the default when a stored `place`
// cannot be read; the two must stay equal. It is also the highest post postsOf accepts.
constexpr std::int64_t kMember = 7;

std::int64_t wholeOr(const Json& object, const char* key, std::int64_t fallback) {
    return wholeNumber(field(object, key)).value_or(fallback);
}

// A text field: a text as it is, a number as its text, anything else the fallback.
std::string textOr(const Json& object, const char* key) {
    const Json& v = field(object, key);
    return v.is_string() || v.is_number() ? textOf(v) : std::string();
}

// The entries of an object; an empty list (how an empty object may travel) has none.
const Json& entriesOf(const Json& value, const char* what) {
    // Static because the function returns a reference, which must outlive the call. Null and empty
    // values pass without a log line, as they are ordinary ways of having no entries.
    static const Json kNone = Json::object();
    if (value.is_object()) return value;
    if (!value.is_null() && !isEmptyValue(value)) cclog(std::string("guild record: ") + what + " is not a record, left out");
    return kNone;
}

// The posts by uid. A post outside 1..7, or no number, keeps the member ordinary.
std::map<std::int64_t, std::int64_t> postsOf(const Json& managers) {
    std::map<std::int64_t, std::int64_t> posts;
    for (const auto& [key, value] : entriesOf(managers, "managers").items()) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(key);
        // A key that is no uid is skipped without a log line; a readable uid with a bad post is
        // logged below, and the member then gets post 7 in mapMembers.
        if (!uid) continue;
        const std::optional<std::int64_t> post = wholeNumber(value);
        if (!post || *post < 1 || *post > kMember) {
            cclog("guild record: member " + key + " has the post " + json::encode(value) + ", outside 1..7; kept as a member");
            continue;
        }
        posts[*uid] = *post;
    }
    return posts;
}

}  // namespace

// `post` is stored as given, with no range check. mapMembers passes only 1 to 7, and other callers
// have to keep to that themselves.
Json memberRecord(const Json& entry, std::int64_t post) {
    Json member = {{"last", wholeOr(entry, "date", 0)},
                   {"honor", wholeOr(entry, "honor", 0)},
                   {"lv", wholeOr(entry, "level", 0)},
                   {"name", textOr(entry, "name")},
                   {"headpic", wholeOr(entry, "headpic", 0)},
                   {"place", post}};
    // A member whose power the server did not send has none: the member list puts it last of its post.
    if (const std::optional<std::int64_t> force = wholeNumber(field(entry, "fight_force"))) member["fightforce"] = *force;
    return member;
}

void mapMembers(const Json& guild, Json& into) {
    const std::map<std::int64_t, std::int64_t> posts = postsOf(field(guild, "managers"));
    Json list = Json::object();
    std::int64_t num = 0;
    std::int64_t honor = 0;
    for (const auto& [key, entry] : entriesOf(field(guild, "members"), "members").items()) {
        const std::optional<std::int64_t> uid = wholeNumberOfText(key);
        if (!uid || !entry.is_object()) {
            cclog("guild record: member entry " + key + " cannot be read, left out");
            continue;
        }
        const auto post = posts.find(*uid);
        Json member = memberRecord(entry, post == posts.end() ? kMember : post->second);
        // Has to read the honor before the record is moved into the list on the next line.
        // memberRecord always writes `honor` as a whole number, so the typed read holds, and the
        // saturating sum stops at the limit instead of wrapping.
        honor = addSaturated(honor, member["honor"].get<std::int64_t>());
        // The key is written anew from the number, so it matches the text memberOf in
        // guild_members.cpp builds when it looks a uid up.
        list[std::to_string(*uid)] = std::move(member);
        ++num;
    }
    into["num"] = num;
    into["honor"] = honor;
    into["list"] = std::move(list);
}

Json guildFields(const Json& guild, GuildReply reply) {
    const std::int64_t level = wholeOr(guild, "level", 1);
    // The limit depends on the level alone. Without one, `maxNum` is still written, as null, so
    // that a limit from an earlier level does not survive the merge in storeGuild.
    const std::optional<std::int64_t> limit = LegionConfig::memberMax(level);
    Json out = {{"id", wholeOr(guild, "lid", -1)},
                {"name", textOr(guild, "name")},
                {"icon", wholeOr(guild, "icon", -1)},
                {"lv", level},
                {"maxNum", limit ? Json(*limit) : Json()},
                {"need", reply == GuildReply::Join ? -1 : wholeOr(guild, "level_limit", 0)},
                {"notice", textOr(guild, "notice")},
                {"exp", wholeOr(guild, "point", 0)}};
    // A join leaves `type` out altogether, where `need` is overwritten with -1. In the other
    // replies a missing rule becomes 0, and one that is present is copied as sent, without
    // conversion to a whole number.
    if (reply != GuildReply::Join) {
        const Json& type = field(guild, "type");
        out["type"] = type.is_null() ? Json(0) : type;
    }
    mapMembers(guild, out);
    return out;
}

// Works on a copy and hands it back once, so the merged fields reach LegionData together. Values
// are replaced whole: a new `list` drops members who are no longer in it.
void storeGuild(const Json& fields) {
    Json record = LegionData::getData();
    for (const auto& [key, value] : fields.items()) record[key] = value;
    LegionData::setData(record);
}

}  // namespace vestrano
