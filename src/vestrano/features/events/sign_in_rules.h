#pragma once
// The monthly sign-in's calendar: the day of today and two masks of 32 bits the server keeps,
// one bit a day (bit i is day i + 1): the days signed, and the days whose VIP double was taken.
// What the screen offers follows from them and from today's row of newsign.dat.
#include <cstdint>
#include <optional>

#include "host/widget.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/game_data.h"

namespace vestrano::sign_in {

inline constexpr const char* kOwner = "vestrano/panel/new_sign_in";
inline constexpr const char* kTable = "newsign.dat";
inline constexpr int kDays = 30;

struct Calendar {
    std::int64_t current = 0;  // today, from 0
    std::uint32_t records = 0;
    std::uint32_t vipGot = 0;
};

// Bit `day` of the mask; a day outside the mask's 32 bits is not set.
[[nodiscard]] bool bitSet(std::uint32_t mask, std::int64_t day);
[[nodiscard]] bool todaySigned(const Calendar& c);
[[nodiscard]] bool todayVipGot(const Calendar& c);
// Some day from the first to today is not signed.
[[nodiscard]] bool hasGap(const Calendar& c);
[[nodiscard]] SIGN_MODE signMode(const Calendar& c);

// A mask as the server writes it: a whole number from 0 to 2^32 - 1 (a numeric text too).
[[nodiscard]] std::optional<std::uint32_t> readMask(const Json& value);

// Today's row of the table: none when today lies outside the calendar or the table has no row
// for it (the screen logs it once).
[[nodiscard]] RowPtr todayRow(const Calendar& c);
// The VIP level of a row's double; 0 without one.
[[nodiscard]] std::int64_t vipLevelOf(const RowPtr& row);
// Whether a player of `vip` may claim today's VIP double now.
[[nodiscard]] bool canClaimVipDouble(const Calendar& c, std::int64_t vip);

// The centre of day `day`'s (from 1) check mark in the calendar image of height `height`:
// 8 columns and 4 rows over 821 x 414 from (20, -18) below its top-left corner.
[[nodiscard]] host::Point markCentre(int day, double height);

}  // namespace vestrano::sign_in
