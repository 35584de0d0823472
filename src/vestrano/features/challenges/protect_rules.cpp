/*
 * Answers the questions the prince's screens and commands share: which rows a wave leads to, what
 * it costs and where the marker stands. Lookups go from a difficulty row to a battle row to a
 * monster row, and a missing step gives null or none instead of raising. Counts are waves already
 * won, so the next wave is the count plus one.
 */
#include "vestrano/features/challenges/protect_rules.h"

#include <algorithm>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::protect {

namespace {
// One point for each count from 0 to 5, hence one more than there are waves; the first is the
// start of the track.
constexpr std::array<double, kWaves + 1> kMarkerX = {-182, -118, -38, 38, 118, 196};
constexpr double kMarkerY = 22;

// Returns none for text that is no whole number and logs the cell, so callers need not log it
// again.
std::optional<std::int64_t> wholeCell(const Row& row, const std::string& column, const char* what) {
    const std::optional<std::int64_t> n = wholeNumberOfText(row.get(column));
    if (!n) cclog(std::string("protect: ") + what + " '" + row.get(column) + "' in " + column + " is no whole number");
    return n;
}
}  // namespace

std::int64_t heldCount(std::int64_t count) { return std::clamp<std::int64_t>(count, 0, kWaves); }
bool dayDone(std::int64_t count) { return count >= kWaves; }

RowPtr difficultyAt(int position) {
    const auto& rows = GameData::instance().getArrayData(kTable);
    // Position 1 is rows[0]. Testing for less than 1 matters for 0, which would pass the size test
    // and then index before the first row.
    if (position < 1 || static_cast<std::size_t>(position) > rows.size()) return nullptr;
    return rows[static_cast<std::size_t>(position - 1)];
}

RowPtr difficultyRow(std::int64_t hardId) {
    RowPtr row = GameData::instance().findRow(kTable, std::to_string(hardId));
    if (!row) cclog("protect: protect.dat has no difficulty " + std::to_string(hardId));
    return row;
}

std::int64_t openLevel(const Row& difficulty) { return wholeNumberOfText(difficulty.get("OpenLv")).value_or(0); }

std::optional<std::int64_t> waveBattle(const Row& difficulty, std::int64_t wave) {
    // Quiet on purpose of the range: a finished day asks for wave 6 and gets none without a log
    // line.
    if (wave < 1 || wave > kWaves) return std::nullopt;
    return wholeCell(difficulty, "Bid" + std::to_string(wave), "battle id");
}

RowPtr battleRow(std::int64_t battleId) {
    RowPtr row = GameData::instance().findRow("activitybattle.dat", std::to_string(battleId));
    if (!row) cclog("protect: activitybattle.dat has no battle " + std::to_string(battleId));
    return row;
}

RowPtr bossOf(const Row& battle) {
    RowPtr row = GameData::instance().findRow("monsters.dat", battle.get("Boss"));
    if (!row) cclog("protect: monsters.dat has no boss '" + battle.get("Boss") + "'");
    return row;
}

std::optional<std::int64_t> nextWaveCost(std::int64_t count) {
    // Only the lower end is held, so a negative count is priced like 0.
    return PlayerCoreData::getBuyCostByKeyAndTimes("FoodProtectKing", std::max<std::int64_t>(count, 0));
}

// Holding the count keeps the index inside the array: 3 gives x = 38, and 7 is treated as 5 and
// gives 196.
host::Point markerPoint(std::int64_t count) { return {kMarkerX[static_cast<std::size_t>(heldCount(count))], kMarkerY}; }

std::string waveTextKey(std::int64_t count) { return "E_STR_PROTECT_COUNT_" + std::to_string(heldCount(count) + 1); }

std::string numberPicture(std::int64_t n) {
    if (n < 1 || n > kWaves) {
        cclog("protect: no picture for the number " + std::to_string(n));
        return "";
    }
    return kPictureDir + std::to_string(n) + ".png";
}

std::optional<BossFigure> mainBoss(std::int64_t count) {
    const RowPtr first = difficultyAt(1);
    if (!first) {
        cclog("protect: protect.dat has no rows: no boss");
        return std::nullopt;
    }
    const std::optional<std::int64_t> bid = waveBattle(*first, heldCount(count) + 1);
    // Each step runs only if the one before found its row, so a gap is logged once, where it
    // occurs.
    const RowPtr battle = bid ? battleRow(*bid) : nullptr;
    const RowPtr monster = battle ? bossOf(*battle) : nullptr;
    if (!monster) return std::nullopt;
    BossFigure f;
    // Cells that are no whole number fall back to the same values BossFigure starts with.
    f.id = wholeNumberOfText(monster->get("Id")).value_or(0);
    f.soldier = static_cast<int>(wholeNumberOfText(monster->get("Soldier")).value_or(1));
    f.god = static_cast<int>(wholeNumberOfText(monster->get("God")).value_or(0));
    f.soldierLevel = static_cast<int>(wholeNumberOfText(monster->get("SoldierLevel")).value_or(1));
    return f;
}

std::vector<DisplayEntry> shownRewards(const Row& battle) {
    std::vector<DisplayEntry> entries = readDisplayEntries(battle.get("ShowRewardSet"));
    // Three is also the number of reward slots on the challenge screen; a shorter list is left as
    // it is.
    if (entries.size() > 3) entries.resize(3);
    return entries;
}

}  // namespace vestrano::protect
