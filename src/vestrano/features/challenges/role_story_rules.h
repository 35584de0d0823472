#pragma once
// The hero stories' rules apart from their screens: which chapters and stages are locked,
// under way or passed, the stage rows and their portraits, the price of the next purchase of
// attempts, how many sweeps the food and the attempts allow, and the stage's hero fragment.
// Rows are found by key (rolestorybattles.dat by stage id, monsters.dat by monster id), never by
// walking a table.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/runtime/json.h"
#include "vestrano/state/game_data.h"

namespace vestrano::role_story {

// The current chapter and stage once every stage is passed: above every real one.
inline constexpr std::int64_t kAllPassed = 999999;

enum class Standing { Locked, Current, Passed };

// The chapter of the current stage, or kAllPassed.
[[nodiscard]] std::int64_t currentChapter();
// The current stage id, or kAllPassed.
[[nodiscard]] std::int64_t currentStage();
// The chapters reached: the current one, or the last passed stage's once every stage is passed.
[[nodiscard]] std::int64_t reachedChapters();
[[nodiscard]] Standing chapterStanding(std::int64_t cid);
[[nodiscard]] Standing stageStanding(std::int64_t bid);

// The stage's row of rolestorybattles.dat; null (and `what` logged) without one.
[[nodiscard]] RowPtr stageRow(std::int64_t bid, std::string_view what);
// The chapter number a stage row names (its Battle); 0 without the row.
[[nodiscard]] std::int64_t chapterOfStage(std::int64_t bid);
// Whether a stage row of that id exists (the stage after the last one does not).
[[nodiscard]] bool stageExists(std::int64_t bid);

// The picture name of a monster's portrait: its URL without "hero/" and "_big.png", both taken
// out as plain text. Empty (and a log line) for a monster without a row or a URL.
[[nodiscard]] std::string portraitName(std::int64_t monsterId);
// The stage button's portrait: uires/ui_3rd/icon/hero/<name>_icon.png; empty without a name.
[[nodiscard]] std::string stageIcon(std::int64_t monsterId);

// The cash price of the next purchase of attempts; none when buy.dat's CashRoleStory ends.
[[nodiscard]] std::optional<std::int64_t> nextPrice();

// What the sweep dialog allows for a stage: the attempts left, and the sweeps the food pays
// for (none when the stage costs no food: the attempts alone limit the count).
struct SweepLimit {
    std::int64_t food = 0;      // a sweep's food (the stage's Food)
    std::int64_t maxTimes = 0;  // the most sweeps now
};
[[nodiscard]] SweepLimit sweepLimit(std::int64_t bid);

// The material id of the stage's hero fragment: the first "material" entry of its ItemDrop
// whose material.dat row has PieceType 1; -1 for none.
[[nodiscard]] std::int64_t fragmentOf(std::int64_t bid);
// The drop list's entries (split at "#"), each its parts (split at ".").
[[nodiscard]] std::vector<std::vector<std::string>> dropEntries(std::string_view itemDrop);

// Whether a chapter's chest holds equipment: one of its NewReward entries (split at ";") has
// the kind "equip" or "godequip" (the text before the first ".").
[[nodiscard]] bool chestHoldsEquipment(std::int64_t cid);

// The player's level and experience after a fight or a sweep that gave `xp` and names `level`
// (0: none). The host's player object judges the maximum level first; at the maximum an
// experience gain sets the level to the reply's and the experience to the maximum level's,
// below it the gain is added; then a level above 0 is set with the level-up display held back
// until after the battle (the maximum level when the player is at it).
void applyStoryLevel(std::int64_t level, std::int64_t xp);

// A bus or record flag that may come as 1 or true.
[[nodiscard]] bool isTrue(const Json& value);

}  // namespace vestrano::role_story
