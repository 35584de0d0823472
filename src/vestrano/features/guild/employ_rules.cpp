/*
 * Works out slots, earnings, rates and hero choices from the values passed in, and keeps no state
 * but the rate table an `EmployCosts` holds. Slots are checked once, in `readSlotMap`, so the
 * later functions take a `SlotMap` as it is.
 */
#include "vestrano/features/guild/employ_rules.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/vip_profile.h"

namespace vestrano::employ {

namespace {

std::optional<Slot> readSlot(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const std::optional<std::int64_t> rid = wholeNumber(field(entry, "rid"));
    const std::optional<std::int64_t> time = wholeNumber(field(entry, "time"));
    if (!rid || !time) return std::nullopt;
    return Slot{*rid, *time};
}

}  // namespace

std::optional<SlotMap> readSlotMap(const Json& value) {
    SlotMap slots;
    const auto take = [&slots](std::optional<std::int64_t> pos, const Json& entry, const std::string& where) {
        const std::optional<Slot> slot = readSlot(entry);
        // The upper bound also keeps the cast to int exact. One bad entry, say key "0" or "1001",
        // gives up the whole map.
        if (!pos || *pos < 1 || *pos > 1000 || !slot) {
            cclog("mercenary: slot '" + where + "' is not a slot of a hero and a time; the slots are not taken");
            return false;
        }
        slots[static_cast<int>(*pos)] = *slot;
        return true;
    };
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!take(static_cast<std::int64_t>(i + 1), value[i], std::to_string(i + 1))) return std::nullopt;
        return slots;
    }
    if (value.is_object()) {
        for (const auto& [key, entry] : value.items())
            if (!take(wholeNumberOfText(key), entry, key)) return std::nullopt;
        return slots;
    }
    cclog("mercenary: the slots are neither a record nor a list");
    return std::nullopt;
}

Earnings earnings(std::int64_t now, std::int64_t postedAt, double cost) {
    Earnings e;
    // A posting time ahead of `now` gives a negative difference, which the clamp turns into 0.
    e.elapsed = std::clamp<std::int64_t>(subSaturated(now, postedAt), 0, kMaxElapsed);
    e.hours = e.elapsed / 3600;
    e.minutes = (e.elapsed - 3600 * e.hours) / 60;
    // The extra `cost` pays one minute from the start. With a cost of 100, 1801 seconds are 0 h 30
    // min and give 30 * 100 + 100 = 3100; the full 48 hours give 2881 times the cost.
    e.gold = clampedAmount(std::floor(static_cast<double>(60 * e.hours + e.minutes) * cost + cost));
    return e;
}

EmployCosts EmployCosts::fromTable() {
    std::vector<std::optional<double>> perLevel;
    // A row without a number still takes its place as an empty entry, or each later level would
    // read the rate of another.
    for (const RowPtr& row : GameData::instance().getArrayData("rolelevel.dat")) perLevel.push_back(row->number("RoleEmployCost"));
    return EmployCosts(std::move(perLevel));
}

std::optional<double> EmployCosts::at(std::int64_t level) const {
    if (level < 1 || level > static_cast<std::int64_t>(perLevel_.size())) return std::nullopt;
    return perLevel_[static_cast<std::size_t>(level - 1)];
}

int slotCount(std::int64_t vip) {
    const double n = loadVipProfileInt(vip, "EmployHeroNum");
    // From 100 on the figure counts as no slots too, just as 0 or less does.
    return n > 0 && n < 100 ? clampedInt(n) : 0;
}

std::vector<HeroChoice> heroChoices(const std::vector<std::int64_t>& strongestFirst, const SlotMap& slots) {
    std::unordered_set<std::int64_t> posted;
    for (const auto& [pos, slot] : slots) posted.insert(slot.rid);
    std::vector<HeroChoice> out;
    out.reserve(strongestFirst.size());
    for (const std::int64_t rid : strongestFirst)
        if (rid > kLeadHeroMax) out.push_back({rid, posted.count(rid) > 0});
    return out;
}

}  // namespace vestrano::employ
