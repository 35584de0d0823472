#pragma once
// The guild dungeon's map: the chapters on a wide picture, each reached chapter with its
// progress bar, and a turning light on each cleared chapter whose chest waits. Opened from the
// guild activity hall after the dungeon record was fetched; a tap on a reached chapter opens
// its stages, on a later one the prompt to clear the earlier chapters first.
#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

class LegionDuplicateMainPanel {
public:
    static constexpr const char* kModulePath = kDungeonMapModule;
    static constexpr const char* kScreenName = "legion-duplicate-main-vst";
    static constexpr const char* kLayout = "panel/legion_duplicate_main_panel.json";
    // A light turns a quarter every half second.
    static constexpr double kLightTurn = 90, kLightSeconds = 0.5;

    static void load();
    // Fetches the record (legion_duplicate_get) and builds the map once it came; a refused
    // fetch is logged and opens nothing.
    static void open();
    // Builds the map from the record the store holds.
    static void show();
    // Redraws every chapter of the open map from the record.
    static void update();
    static void close();
};

// The hall's dungeon entry: loads the map's module and opens it.
void openLegionDuplicateMain();

}  // namespace vestrano
