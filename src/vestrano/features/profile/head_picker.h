#pragma once
// The head selection: a grid of hero portraits opened from the profile. A tap on a portrait
// asks the server to make that hero the player's head picture. Offered are the owned heroes
// (fight-force order) and then the heroes of whom the player holds cards without owning them.
#include <cstdint>
#include <vector>

#include "host/window_manager.h"
#include "host/widget.h"

namespace vestrano {

class SelectHeadPanel {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/select_head";
    static constexpr const char* kCellLayout = "panel/select_head_cell.json";
    static constexpr int kPerRow = 5;
    static constexpr double kCellWidth = 110;
    static constexpr double kRowHeight = 100;
    static constexpr double kFirstX = 7;
    static constexpr double kFirstY = 370;
    // Rows that fit in the grid before it has to scroll.
    static constexpr int kRowsInView = 4;

    static void load();
    static SelectHeadPanel& instance();

    static void open();
    static void show();
    static void close();

    // The ids offered, in grid order.
    static std::vector<std::int64_t> offeredIds();
};

}  // namespace vestrano
