#pragma once
// Protect the prince apart from its screens: the five difficulties of protect.dat, the wave
// battles of activitybattle.dat, the bosses, the food price of the next wave and the marker
// points of the day's track.
//
// A day is five waves. Each wave is fought on one of five difficulties, each open from a player
// level of its own; the server counts the waves won (`ProtectData.count`) and computes the fights.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/state/display_entry.h"
#include "vestrano/state/game_data.h"

namespace vestrano::protect {

inline constexpr const char* kMainModule = "vestrano/panel/activity/protect_king/protect_prince_panel";
inline constexpr const char* kSelectModule = "vestrano/panel/activity/protect_king/protect_select_diff_panel";
inline constexpr const char* kChallengeModule = "vestrano/panel/activity/protect_king/protect_challenge_panel";
inline constexpr const char* kTable = "protect.dat";
inline constexpr std::int64_t kWaves = 5;
inline constexpr int kDifficulties = 5;
inline constexpr const char* kPictureDir = "uires/ui_3rd/common/function/protect_prince/";

// The waves won held within 0..5.
[[nodiscard]] std::int64_t heldCount(std::int64_t count);
// Whether the day is done: five waves won.
[[nodiscard]] bool dayDone(std::int64_t count);

// The row of the i-th difficulty in table order (1 for the first); nullptr without one.
RowPtr difficultyAt(int position);
// The row whose first column is the difficulty; nullptr without one (logged).
RowPtr difficultyRow(std::int64_t hardId);
// The level from which a difficulty row opens (OpenLv); 0 when it is no number.
std::int64_t openLevel(const Row& difficulty);
// The battle id of a wave (1 to 5) on a difficulty row (Bid1..Bid5); none when absent or no
// whole number (logged).
std::optional<std::int64_t> waveBattle(const Row& difficulty, std::int64_t wave);
// The activitybattle.dat row of a battle id; nullptr without one.
RowPtr battleRow(std::int64_t battleId);
// The monsters.dat row of a battle row's Boss; nullptr without one.
RowPtr bossOf(const Row& battle);

// The food the next wave costs after `count` waves won: buy.dat FoodProtectKing by count, the
// last price repeating; none without a price.
std::optional<std::int64_t> nextWaveCost(std::int64_t count);

// Where the marker stands on the track after `count` waves, in the bar background's frame.
[[nodiscard]] host::Point markerPoint(std::int64_t count);
// The text key of the wave fought after `count` waves: E_STR_PROTECT_COUNT_<count + 1>.
[[nodiscard]] std::string waveTextKey(std::int64_t count);
// The picture of a difficulty or wave number: protect_prince/<n>.png; empty (logged) for a
// number outside 1..5.
[[nodiscard]] std::string numberPicture(std::int64_t n);

// The figure of the main screen's boss: the first difficulty's battle of the next wave.
struct BossFigure {
    std::int64_t id = 0;
    int soldier = 1;
    int god = 0;
    int soldierLevel = 1;
    [[nodiscard]] double scale() const { return god > 0 ? 1.0 : 0.8; }
};
// None (logged) when a row on the way is missing.
std::optional<BossFigure> mainBoss(std::int64_t count);

// The first three shown rewards of a battle row's ShowRewardSet.
std::vector<DisplayEntry> shownRewards(const Row& battle);

}  // namespace vestrano::protect
