/*
 * Turns table cells and server values into the parts of a `Target`, and decides from them how its
 * row looks. The readers report what they cannot read as none or empty instead of failing, and
 * `lookOf` turns a missing status into `Look::Unset`. The functions keep no state, so they can be
 * called in any order.
 */
#include "vestrano/features/events/growth_targets.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/runtime/value.h"

namespace vestrano::growth {

// The type is tested first, so a JSON true, null or object counts as no status.
std::optional<std::int64_t> readStatus(const Json& value) {
    if (!value.is_number() && !value.is_string()) return std::nullopt;
    return wholeNumber(value);
}

ButtonInfo readButtonInfo(std::string_view cell) {
    ButtonInfo info;
    const std::optional<std::vector<std::string>> fields = strings::split(cell, ",");
    if (!fields || fields->empty()) {
        info.kind = std::string(cell);
        return info;
    }
    info.kind = (*fields)[0];
    // "Goto,x,shop" gives the kind "Goto" and the key "shop"; the second field is skipped.
    if (fields->size() >= 3) info.goToKey = (*fields)[2];
    return info;
}

Look lookOf(const Target& target, const TargetStyle& style, bool notAchievedExpires) {
    if (!target.status) return Look::Unset;
    switch (*target.status) {
    case kNotAchieved:
        // Expiry is tested before the button's kind, so an expired target offers no go-to button
        // whatever its cell says.
        if (notAchievedExpires) return Look::Expired;
        if (target.button.waits()) return Look::Waiting;
        if (target.button.goes()) return Look::GoTo;
        return Look::Unset;
    case kToClaim: return Look::Claim;
    case kClaimed: return Look::Claimed;
    case kExpired: return style.threeIsExpired ? Look::Expired : Look::Unset;
    default: return Look::Unset;
    }
}

std::vector<std::string> splitAwards(std::string_view cell) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // "a##b#" gives "a" and "b". After the last "#", `start` equals the size, which `substr` still
    // accepts, and the empty part is dropped.
    while (start <= cell.size()) {
        const std::size_t end = cell.find('#', start);
        const std::string_view part = cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!part.empty()) out.emplace_back(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

bool awardParses(std::string_view award) {
    const std::size_t dot = award.find('.');
    const std::size_t colon = award.rfind(':');
    // The id needs at least one character: "equip.12:3" has its full stop at 5 and colon at 8 and
    // passes, while "equip.:3" has its colon at 6, below 7, and fails.
    if (dot == std::string_view::npos || colon == std::string_view::npos || dot == 0 || colon < dot + 2) return false;
    return wholeNumberOfText(award.substr(colon + 1)).has_value();
}

bool hasEquipAward(const std::vector<std::string>& awards) {
    for (const std::string& award : awards) {
        // Without a full stop `find` gives `npos`, and the whole string is taken as the kind.
        const std::string_view kind = std::string_view(award).substr(0, award.find('.'));
        if (kind == "equip" || kind == "godequip") return true;
    }
    return false;
}

std::string dateOf(std::int64_t t) { return Time::dateText(t); }

int dayStartShift(std::int64_t t) { return Time::localDate(t).hour() < Time::kDayStartHour ? 0 : 1; }

}  // namespace vestrano::growth
