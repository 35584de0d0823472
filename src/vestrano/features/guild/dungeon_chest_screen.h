#pragma once
// A chapter's chest: its awards and extra attempts spread across the pop-up, and the claim,
// enabled while the chapter is cleared and its chest not claimed.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateBoxPanel {
public:
    static constexpr const char* kModulePath = kDungeonChestModule;
    static constexpr const char* kScreenName = "legion-duplicate-box-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_box_panel.json";
    static constexpr double kTextWidth = 130;

    static void load();
    // The chest of `chapter`, judged against `progress` (the record's when the button was tapped).
    static void open(std::int64_t chapter, std::int64_t progress);
    static void close();
};

}  // namespace vestrano
