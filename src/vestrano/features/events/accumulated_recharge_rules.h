#pragma once
// The accumulated-recharge gift's rules: its window, the tiers of accumulatepay.dat, which of
// them a recharge reaches and which the player has claimed. The server counts the recharge and
// decides the claims; these only read what it sent.
#include <cstdint>
#include <optional>

#include "vestrano/runtime/value.h"

namespace vestrano::accumulated_recharge {

inline constexpr const char* kTierTable = "accumulatepay.dat";
inline constexpr const char* kActivityKey = "accumulatepay";

// The event's time in server seconds, both ends included: from the day start (the last 05:00 at
// or before the server's opening) plus OpenDay - 1 days, for Duration days.
struct Window {
    std::int64_t start = 0;
    std::int64_t end = 0;
    [[nodiscard]] bool holds(std::int64_t now) const { return start <= now && now <= end; }
};
// None without a server opening time or without the `accumulatepay` row of activities.dat.
[[nodiscard]] std::optional<Window> window();
// Whether the server time lies inside the window (the currency frame's gift button).
[[nodiscard]] bool isOpenNow();

// The recharged amount of the held reply; a `cash` that is no number reads as 0 (logged).
[[nodiscard]] std::int64_t cashOf(const Json& accumulatePay);
// What the gift screen shows of the amount: a tenth of it, the fraction dropped.
[[nodiscard]] std::int64_t shownCash(std::int64_t cash);
// The id of the last row of the tier table, in file order, whose CashBegin is at most `cash`;
// 0 when none is.
[[nodiscard]] std::int64_t reachedTier(std::int64_t cash);
// The rows of the tier table: the highest tier the choice screen opens for.
[[nodiscard]] std::int64_t tierCount();
// Whether `got` marks the tier claimed: an entry of 1, as a number or as the text "1".
[[nodiscard]] bool isClaimed(const Json& got, std::int64_t tier);
// The next tier to claim: one more than the tiers marked claimed.
[[nodiscard]] std::int64_t nextTier(const Json& got);

// What the gift screen shows for the reached tier and the claims.
struct GiftView {
    int content = 1;       // 1: the first tier's heroes, 2: the second's
    bool recharge = false;  // the recharge button
    bool claim = false;     // the claim button
};
// None for a reached tier outside 0..2: the screen then keeps what it shows.
[[nodiscard]] std::optional<GiftView> giftView(std::int64_t reached, bool firstClaimed, bool secondClaimed);

// The heroes of each tier, choice 1 and choice 2 (ids of role.dat).
inline constexpr std::int64_t kTierHeroes[2][2] = {{224, 204}, {241, 240}};
// A hero's name from role.dat; empty (logged) without a row.
[[nodiscard]] std::string heroName(std::int64_t roleId);

}  // namespace vestrano::accumulated_recharge
