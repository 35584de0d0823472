#pragma once
// The damage milestones not yet claimed, in id order, each with its award, its mark and the
// player's damage so far; a reached one is claimed with a tap and leaves the list. Closing it
// redraws the chapter screen's lights.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateHurtPanel {
public:
    static constexpr const char* kModulePath = kDungeonHurtModule;
    static constexpr const char* kScreenName = "legion-duplicate-hurt-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_hurt_panel.json";
    static constexpr const char* kRowLayout = "panel/legion_duplicate_hurt_cell.json";
    static constexpr double kRowStep = 114;

    static void load();
    // `chapter`: the chapter shown beneath (the list does not depend on it).
    static void open(std::int64_t chapter);
    static void close();
};

}  // namespace vestrano
