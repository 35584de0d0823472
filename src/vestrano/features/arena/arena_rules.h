#pragma once
// The arena's rules over the tables and the arena record, apart from any screen: the attempts
// left today, the tickets that stand in for them, the price and the limit of a bought attempt,
// the daily reward band of a rank, and the level table the level display runs over.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano::arena {

// The material that pays for a challenge once the day's attempts are used up.
inline constexpr std::int64_t kTicket = 44;
// From this much honour on the honour shop's button is lit.
inline constexpr std::int64_t kShopLightHonour = 20000;

// A whole number as the arena's labels show it.
std::string shownNumber(std::int64_t n);

// RankDailyFree of the player's VIP level + attempts bought - attempts used (may be 0 or less).
std::int64_t attemptsLeft();
// Tickets held (material 44).
std::int64_t ticketsHeld();
// An attempt left, or a ticket to pay with.
bool mayChallenge();
// Attempts that may be bought a day at the player's VIP level (RankDailyCash).
std::int64_t buyLimit();
// The cash price of the next bought attempt (CashRank of buy.dat after the ones bought today);
// none when the column has no price.
std::optional<std::int64_t> buyPrice();

// The daily reward band of a rank (rankreward.dat), as the opponent view writes it: the heading,
// then cash, soul and arena experience where above 0, each "name*count" with the count in green
// and a blank after. A rank no band holds gives the heading alone.
std::string rewardLine(std::int64_t rank);

// The arena levels of ranklevel.dat, read once: Xp(L) is the total experience at which level L
// is complete, Xp(0) is 0. Level L spans Xp(L-1) .. Xp(L).
class LevelTable {
public:
    // Reads ranklevel.dat (rows keyed by the level; Xp a number).
    static LevelTable read();
    LevelTable() = default;
    explicit LevelTable(std::map<std::int64_t, std::int64_t> xp) : xp_(std::move(xp)) {}

    // Xp(level); none for a level without a row (or a row whose Xp is no number).
    [[nodiscard]] std::optional<std::int64_t> xp(std::int64_t level) const;
    // Where level L starts, and its span; none when either end is unknown or the span is 0 or
    // less (a level the display cannot fill).
    struct Span {
        std::int64_t start = 0;
        std::int64_t span = 0;
    };
    [[nodiscard]] std::optional<Span> span(std::int64_t level) const;
    // The first level after `level` and before `until` whose span is known, or `until`: the
    // levels a rise passes without a stage to play.
    [[nodiscard]] std::int64_t nextFillable(std::int64_t level, std::int64_t until) const;

private:
    std::map<std::int64_t, std::int64_t> xp_;
};

// What the level display shows of one level: the experience within it, its span and the bar's
// percent (0 to 100). An unknown level shows its experience against a span of 0, and 0 %.
struct LevelFill {
    std::int64_t level = 0;
    std::int64_t within = 0;
    std::int64_t span = 0;
    double percent = 0;
    bool known = false;
};
LevelFill fillOf(const LevelTable& table, std::int64_t level, std::int64_t totalXp);
// The bar's percent of `within` of `span`, held to 0..100; 0 for a span of 0 or less.
double barPercent(std::int64_t within, std::int64_t span);

}  // namespace vestrano::arena
