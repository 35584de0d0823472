#pragma once
// The badge picker: a pop-up grid of the icon.dat pictures of one use type (guild badges are
// use type 1). A tap on a picture announces the choice on the bus (ICON_SELECT, with the row's
// id and use type) and closes the picker; the screen that opened it takes the choice. A tap on
// the background closes it without one.
//
// A picture stands in the grid cell of its row's place among all rows of icon.dat, five to a
// grid row, so rows of other use types leave their cells empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

class IconSelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/icon_select_panel";
    static constexpr const char* kScreenName = "legion-icon_select_panel-panel-in-vst";
    static constexpr const char* kLayout = "panel/icon_select_panel.json";
    // The grid: five cells to a row, 110 apart, the first centred at (50, 278) of the view.
    static constexpr int kPerRow = 5;
    static constexpr double kCellStep = 110;
    static constexpr double kFirstX = 50;
    static constexpr double kFirstY = 278;
    static constexpr int kRowsInView = 3;

    static void load();
    static IconSelectPanel& instance();

    // Builds and shows the picker for `useType` (a number or a text, compared as text).
    static void open(const Json& useType);
    // Hides it, its grid emptied.
    static void close();

    // One grid cell: a row of the use type, or an empty place (a row of another).
    struct Slot {
        bool filled = false;
        Json id;  // the row's Id as a number
        std::string useType;
        std::string image;
    };
    // The cells for `useType`, one pass over icon.dat: up to the last row of that use type.
    static std::vector<Slot> slotsFor(const std::string& useType);
};

}  // namespace vestrano
