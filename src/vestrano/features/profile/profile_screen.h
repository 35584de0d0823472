#pragma once
// The player's profile pop-up, opened from the head picture of the player info frame: server,
// name, level and experience, player id, guild, and the head picture in a frame of the lead
// hero's quality colour; its buttons rename the player, choose the head picture, enter a gift
// code, open the settings and answer that feedback is not open. It also holds the experience
// span of a level, which the player info frame shares.
#include <cstdint>
#include <string>

#include "host/window_manager.h"

namespace vestrano {

class PlayerTips {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/playertips";
    static constexpr const char* kLevelTable = "level.dat";
    static void load();
    static PlayerTips& instance();

    // A new pop-up on every call.
    static void createPanel();
    // Hides the pop-up last opened with the normal hide.
    static void closePanel();
};

// The experience span of a level: Xp of the level.dat row of `level` minus Xp of the row of
// `level` - 1 (a missing row counts 0; of several rows for one level, the last counts). A level
// beyond what a table holds (`inWholeRange`) has no row: its span is 0.
std::int64_t getPlayerLevelUpExp(std::int64_t level);

// The frame of the lead hero's quality colour (the first hero in fight-force order whose id is
// 5 or less); "" without a lead hero.
std::string leadHeroFrameUrl();

}  // namespace vestrano
