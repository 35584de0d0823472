#pragma once
// The challenge of the guild's current dungeon stage: the boss, the boss team's health as the
// server keeps it, the free and total attempts, the score for an attack and for the kill, a
// bought attempt, the formation and the fight, replayed by the battle player against the boss
// team's full health.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateChallengePanel {
public:
    static constexpr const char* kModulePath = kDungeonChallengeModule;
    static constexpr const char* kScreenName = "legion-duplicate-challenge-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_challenge_panel.json";
    static constexpr int kJumpType = 0;
    static constexpr double kWordsWidth = 180;

    static void load();
    // Asks for the stage's state; a boss already dead moves the progress on and redraws the
    // chapter screen instead of opening.
    static void open(std::int64_t stage);
    // Opens on a state already read (the screen table's sample).
    static void show(std::int64_t stage, const BossState& state);
    static void close();
};

}  // namespace vestrano
