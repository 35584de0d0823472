#pragma once
// One chapter of the guild dungeon: its stages as a row of boss cards (cleared grey, the
// current one bobbing and tappable, later ones locked), arrows between the chapters reached,
// and the chest, damage-reward and shop buttons, the first two with a turning light while
// something waits to be claimed. Closing it redraws the map.
#include <cstdint>

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateChapterPanel {
public:
    static constexpr const char* kModulePath = kDungeonChapterModule;
    static constexpr const char* kScreenName = "legion-duplicate-chapter-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_chapter_panel.json";
    static constexpr const char* kCardLayout = "panel/legion_duplicate_chapter_cell.json";
    // The bobbing of the current stage's photo: up and back, a second each way.
    static constexpr double kBobHeight = 15, kBobSeconds = 1;

    static void load();
    static void open(std::int64_t chapter);
    // The open screen shows chapter `chapter` (its title, cards and arrows).
    static void updateCardCell(std::int64_t chapter);
    // The open screen redraws the chest and damage lights.
    static void updateEffect();
    static void close();
};

}  // namespace vestrano
