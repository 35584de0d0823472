/*
 * Works out what a player looking for a guild is shown: the wait before joining again, the message
 * for a refused join, the picked badge and the cards of a guild search. The wait and the refusal
 * text both round up to whole hours through hoursUp. readGuildCards combines the guilds found with
 * the ids already applied to, and looks up the member limit of each level to mark full guilds.
 * Results go back to the caller; no guild record is read or written here.
 */
#include "vestrano/features/guild/guild_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "vestrano/features/guild/guild_config.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/table_rows.h"

namespace vestrano {

namespace {

constexpr std::int64_t kHour = 3600;

// Rounds up without adding to `seconds` first, which could overflow near the top of the range:
// 3600 gives 1 and 3601 gives 2. Both callers pass only positive values.
std::int64_t hoursUp(std::int64_t seconds) { return seconds / kHour + (seconds % kHour > 0 ? 1 : 0); }

std::string textField(const Json& entry, const char* key) {
    const Json& v = field(entry, key);
    return v.is_string() || v.is_number() ? textOf(v) : std::string();
}

// The guild ids of `applicant_id`: a list (or a record keyed "1".."n") of numbers or digit texts.
std::set<std::int64_t> appliedIds(const Json& applicants) {
    std::set<std::int64_t> ids;
    if (!applicants.is_array() && !applicants.is_object()) return ids;
    for (const Json& id : applicants)
        if (const std::optional<std::int64_t> n = wholeNumber(id)) ids.insert(*n);
    return ids;
}

}  // namespace

// None means the player may join now, which covers a limit of 0 or less and the exact second the
// wait ends. Left at 1000 with a limit of 86400, the wait ends at 87400; at 84000 there are 3400
// seconds left, shown as 1 hour. The saturating sum keeps a huge limit from wrapping into the
// past.
std::optional<std::int64_t> rejoinHoursLeft(std::int64_t leaveTime, std::int64_t limit, std::int64_t now) {
    if (limit <= 0) return std::nullopt;
    const std::int64_t until = addSaturated(leaveTime, limit);
    if (now >= until) return std::nullopt;
    return hoursUp(subSaturated(until, now));
}

std::int64_t delayHours(std::int64_t limit) { return limit > 0 ? hoursUp(limit) : 0; }

std::int64_t joinTimeLimit() {
    const double limit = LegionConfig::getValueForKey("JoinTimeLimit");
    // Written as a negated "less than" so that NaN, which fails every comparison, is turned into 0
    // along with infinities and oversized values before the conversion to a whole number.
    if (!(std::fabs(limit) < static_cast<double>(kWholeNumberLimit))) return 0;
    return clampedAmount(limit);
}

// Code 3 names the full configured delay, not what is left of it: a JoinTimeLimit of 86400 puts 24
// into the text. A code not listed returns a default JoinRefusal.
JoinRefusal joinRefusal(double code) {
    using Shown = JoinRefusal::Shown;
    if (code == 3)
        return {Shown::MessageBox, formatText(getLocalString("LEGION_CAN_NOT_JOIN_QUIT_RECENTLY"), {delayHours(joinTimeLimit())})};
    if (code == 5) return {Shown::RedPrompt, getLocalString("E_STR_LEGION_PEOPLE_FULL_DESC")};
    if (code == 6) return {Shown::RedPrompt, getLocalString("LEGION_APPLY_JOIN_FULL")};
    if (code == 100) return {Shown::RedPrompt, getLocalString("E_STR_PLAYER_LEVEL_LIMIT_DESC")};
    return {};
}

std::optional<std::string> badgeImage(std::int64_t id) {
    const RowPtr row = tableRowOrNone(kIconTable, std::to_string(id));
    if (!row) return std::nullopt;
    return kIconFolder + row->get("Url");
}

// None unless `useType` is the number 1, `id` is a whole number and the icon table has its row, so
// a ChosenBadge always carries an image path.
std::optional<ChosenBadge> chosenBadge(const Json& param) {
    if (jsonNumber(field(param, "useType")) != std::optional<double>(1)) return std::nullopt;
    const std::optional<std::int64_t> id = wholeNumber(field(param, "id"));
    if (!id) return std::nullopt;
    std::optional<std::string> image = badgeImage(*id);
    if (!image) return std::nullopt;
    return ChosenBadge{*id, std::move(*image)};
}

std::int64_t searchIdOf(std::string_view text) {
    // Parsed twice to tell two failures apart: text that is no number gives 0 quietly, while a
    // number that cannot be read as a whole id is logged as well. Zero and negative ids also end
    // as 0.
    const std::optional<double> n = toNumber(text);
    if (!n) return 0;
    const std::optional<std::int64_t> id = wholeNumberOfText(text);
    if (!id) {
        cclog("guild search: the id " + std::string(text) + " is out of range; searching without one");
        return 0;
    }
    return *id >= 1 ? *id : 0;
}

std::optional<std::vector<GuildCard>> readGuildCards(const Json& showLegions, const Json& applicants) {
    // Null and an empty list mean no guilds found and give an empty result; a filled list or a
    // plain value is refused with none.
    if (!showLegions.is_object() && !(showLegions.is_array() && showLegions.empty()) && !showLegions.is_null())
        return std::nullopt;
    const std::set<std::int64_t> applied = appliedIds(applicants);
    std::map<std::int64_t, std::optional<std::int64_t>> limits;  // one lookup per level
    std::vector<GuildCard> cards;
    if (!showLegions.is_object()) return cards;
    cards.reserve(showLegions.size());
    for (const auto& [key, entry] : showLegions.items()) {
        if (!entry.is_object()) {
            cclog("guild search: the entry of " + key + " is not a record, left out");
            continue;
        }
        GuildCard card;
        // A key that is no number becomes -1, so the next check drops it together with zero and
        // negative ids.
        card.id = wholeNumberOfText(key).value_or(-1);
        if (card.id <= 0) continue;
        card.icon = wholeNumber(field(entry, "icon")).value_or(-1);
        card.name = textField(entry, "name");
        card.lv = wholeNumber(field(entry, "level")).value_or(1);
        card.num = wholeNumber(field(entry, "num")).value_or(1);
        card.need = wholeNumber(field(entry, "level_limit")).value_or(-1);
        card.notice = textField(entry, "notice");
        card.apply = applied.count(card.id) > 0;
        auto limit = limits.find(card.lv);
        // The empty result of a level without a limit is stored too, so such a level is also
        // looked up just once per call.
        if (limit == limits.end()) limit = limits.emplace(card.lv, LegionConfig::memberMax(card.lv)).first;
        card.limit = limit->second;
        // Without a known limit the guild is not marked full. With a limit of 30, the 30th member
        // makes it full.
        card.full = card.limit && card.num >= *card.limit;
        cards.push_back(std::move(card));
    }
    // Orders the cards by numeric id, whatever order the reply's object gives its text keys in.
    std::sort(cards.begin(), cards.end(), [](const GuildCard& a, const GuildCard& b) { return a.id < b.id; });
    return cards;
}

}  // namespace vestrano
