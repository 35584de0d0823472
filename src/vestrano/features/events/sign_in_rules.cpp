/*
 * Works out what the calendar allows today from its masks and the table. Days count from 0 in the
 * masks and the rows, but from 1 in markCentre(). signMode() puts signing today before making up a
 * missed day.
 */
#include "vestrano/features/events/sign_in_rules.h"
#include "vestrano/runtime/amounts.h"

#include <cmath>

namespace vestrano::sign_in {

bool bitSet(std::uint32_t mask, std::int64_t day) {
    // Shifting a 32-bit value by 32 or more is undefined in C++, so the range is tested first.
    if (day < 0 || day > 31) return false;
    return (mask >> static_cast<unsigned>(day) & 1u) != 0;
}

bool todaySigned(const Calendar& c) { return bitSet(c.records, c.current); }
bool todayVipGot(const Calendar& c) { return bitSet(c.vipGot, c.current); }

bool hasGap(const Calendar& c) {
    if (c.current < 0) return false;
    // Today's own bit counts too. With current 3 and records 11 (binary 1011), bit 2 is clear: a
    // gap.
    const std::int64_t last = c.current > 31 ? 31 : c.current;
    for (std::int64_t day = 0; day <= last; ++day)
        if (!bitSet(c.records, day)) return true;
    return false;
}

SIGN_MODE signMode(const Calendar& c) {
    if (!todaySigned(c)) return SIGN_MODE::NORMAL;
    if (hasGap(c)) return SIGN_MODE::MAKE_UP;
    return SIGN_MODE::NONE;
}

std::optional<std::uint32_t> readMask(const Json& value) {
    const std::optional<double> n = jsonNumber(value);
    if (!n || std::floor(*n) != *n || *n < 0 || *n > 4294967295.0) return std::nullopt;
    return static_cast<std::uint32_t>(clampedAmount(*n));
}

RowPtr todayRow(const Calendar& c) {
    const Rows& rows = GameData::instance().getArrayData(kTable);
    if (c.current < 0 || c.current >= kDays || static_cast<std::size_t>(c.current) >= rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(c.current)];
}

std::int64_t vipLevelOf(const RowPtr& row) {
    if (!row) return 0;
    return row->whole("VipLevel").value_or(0);
}

bool canClaimVipDouble(const Calendar& c, std::int64_t vip) {
    const std::int64_t level = vipLevelOf(todayRow(c));
    // Level 0 means no double and is tested apart, as a player of VIP 0 would otherwise pass vip
    // >= level.
    return level != 0 && !todayVipGot(c) && vip >= level;
}

host::Point markCentre(int day, double height) {
    constexpr double kLeft = 20, kTop = -18, kWidth = 821, kHeight = 414;
    constexpr int kColumns = 8, kRows = 4;
    // Day 10 is column 1, row 1: x = 20 + 102.625 * 1.5 = 173.9375, y = height - 18 - 103.5 * 1.5
    // = height - 173.25.
    const int column = (day - 1) % kColumns;
    const int row = (day - 1) / kColumns;
    const double w = kWidth / kColumns, h = kHeight / kRows;
    return {kLeft + w * (column + 0.5), height + kTop - h * (row + 0.5)};
}

}  // namespace vestrano::sign_in
