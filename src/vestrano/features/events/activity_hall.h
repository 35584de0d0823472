#pragma once
// The activity hall: the hub from which the player enters the activities. One screen serves two
// boards: the play hall (board 1), which the city's activity building opens, and the events board
// (board 2), which the currency frame's events button opens. A board shows, left to right in the
// table's order, an entry for each activity of activities.dat on that board that the hall knows
// and whose time window holds; below its open level an entry is greyed with the level it needs.
// What a board shows is taken when it opens and stays so while it is open.
#include <cstdint>
#include <string>

#include "host/widget.h"

namespace vestrano {

class ActivityHallPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activityhallpanel";
    static constexpr const char* kScreenName = "activity_master_hall_panel";
    static constexpr const char* kEntryLayout = "panel/activity_btn_panel.json";
    static void load();
    static ActivityHallPanel& instance();

    // Which build's entry buttons the pool holds (0: none). The pool is the last build's until a
    // hall, of either board, is hidden; the buttons themselves stay with their screen.
    std::uint64_t builds = 0;
    std::uint64_t pooled = 0;
};

// Builds and shows a new hall for the board (1 the play hall, 2 the events board).
void genActivityHall(int boardType);
// The entry button of `key` on the hall open now; none without a hall, for a key its board does
// not list, and once that hall was hidden (hiding either board empties what the last one built).
host::Widget getActivityBtn(const std::string& key);

}  // namespace vestrano
