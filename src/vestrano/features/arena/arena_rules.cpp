/*
 * Computes the arena's numbers from the player's current data on each call and keeps no state of
 * its own, so a bought attempt or a VIP rise shows at the next question. The level half works on a
 * LevelTable that the caller reads once and passes in: span builds on xp, and nextFillable and
 * fillOf build on span, so a gap in the table is met in one place.
 */
#include "vestrano/features/arena/arena_rules.h"

#include <algorithm>

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::arena {

namespace {

std::int64_t vipCell(const char* column) {
    return clampedAmount(loadVipProfileInt(PlayerCoreData::getPlayerVIP(), column));
}

}  // namespace

std::string shownNumber(std::int64_t n) { return numberText(static_cast<double>(n)); }

// With 5 free attempts, 2 bought and 6 used, 1 is left; with 8 used the result is -1, which
// callers must expect.
std::int64_t attemptsLeft() {
    const RankMyData& mine = RankData::getMyData();
    return subSaturated(addSaturated(vipCell("RankDailyFree"), mine.buyTimes), mine.fightCount);
}

std::int64_t ticketsHeld() { return PlayerCoreData::getMaterialCount(kTicket); }

bool mayChallenge() { return attemptsLeft() > 0 || ticketsHeld() > 0; }

std::int64_t buyLimit() { return vipCell("RankDailyCash"); }

std::optional<std::int64_t> buyPrice() {
    return PlayerCoreData::getBuyCostByKeyAndTimes("CashRank", RankData::getMyData().buyTimes);
}

std::string rewardLine(std::int64_t rank) {
    std::string line = getLocalString("E_STR_RANK_REWARD_DESC");
    const RowPtr band = RankData::getRewardsDataByRank(static_cast<double>(rank));
    if (!band) return line;
    for (const auto& [name, column] : {std::pair{"E_STR_CASH", "CashReward"}, std::pair{"E_STR_SOUL", "SoulReward"},
                                       std::pair{"E_STR_ARENA_EXP_NAME", "RankexpReward"}}) {
        const double count = band->number(column).value_or(0);
        // A missing column counts as 0 and is skipped too. Cash 500, soul 0 and experience 30 give
        // the heading, then the cash and experience parts.
        if (count <= 0) continue;
        line += escapeRichText(getLocalString(name)) + "*" + GameController::formatString(Json(numberText(count)), "green") + " ";
    }
    return line;
}

// ---- the level table ----

LevelTable LevelTable::read() {
    std::map<std::int64_t, std::int64_t> xp;
    for (const RowPtr& row : GameData::instance().getArrayData("ranklevel.dat")) {
        const std::optional<std::int64_t> level = wholeNumberOfText(row->get("Id"));
        const std::optional<std::int64_t> total = wholeNumberOfText(row->get("Xp"));
        // Level 0 is refused as a row because xp answers it with a fixed 0. Of two rows for one
        // level the later one wins.
        if (!level || *level < 1 || !total) {
            cclog("arena: ranklevel.dat row '" + row->get("Id") + "' has no level or no Xp; left out");
            continue;
        }
        xp[*level] = *total;
    }
    return LevelTable(std::move(xp));
}

std::optional<std::int64_t> LevelTable::xp(std::int64_t level) const {
    if (level == 0) return 0;
    const auto it = xp_.find(level);
    if (it == xp_.end()) return std::nullopt;
    return it->second;
}

// With Xp(1) = 100 and Xp(2) = 250, level 2 starts at 100 and spans 150. A missing row takes the
// span from its own level and from the next one, which loses its start.
std::optional<LevelTable::Span> LevelTable::span(std::int64_t level) const {
    if (level < 1) return std::nullopt;
    const std::optional<std::int64_t> start = xp(level - 1), end = xp(level);
    if (!start || !end || *end <= *start) return std::nullopt;
    return Span{*start, *end - *start};
}

// If the row of level 3 is missing, a rise from 2 to 6 gives 5: level 4 has a row but no known
// start. The result always lies after `level` when `until` does, so a caller that steps with it
// comes to an end.
std::int64_t LevelTable::nextFillable(std::int64_t level, std::int64_t until) const {
    // Only a level with a row of its own can be filled: walk the rows after `level`.
    for (auto it = xp_.upper_bound(level); it != xp_.end() && it->first < until; ++it)
        if (span(it->first)) return it->first;
    return until;
}

double barPercent(std::int64_t within, std::int64_t span) {
    if (span <= 0) return 0;
    return std::clamp(static_cast<double>(within) / static_cast<double>(span) * 100, 0.0, 100.0);
}

// A total of 130 at level 2, spanning 100 to 250, gives 30 within 150 and 20 %. Without a span the
// total is still counted from the level's start if that is known, else from 0.
LevelFill fillOf(const LevelTable& table, std::int64_t level, std::int64_t totalXp) {
    if (const std::optional<LevelTable::Span> s = table.span(level)) {
        const std::int64_t within = subSaturated(totalXp, s->start);
        return {level, within, s->span, barPercent(within, s->span), true};
    }
    cclog("arena: ranklevel.dat cannot fill level " + numberText(static_cast<double>(level)) + "; the bar shows 0 %");
    return {level, subSaturated(totalXp, table.xp(level - 1).value_or(0)), 0, 0, false};
}

}  // namespace vestrano::arena
