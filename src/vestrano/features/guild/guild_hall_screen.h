#pragma once
// The guild's activity hall, opened from the my-guild screen's activity button: one button
// per activity of legionactivities.dat, across, in the table's order; an activity below the
// guild's level is grey, takes no taps and names the level it opens at. A tap hands over to
// the activity's own opener, which sends its first request and opens its screen on success.
// The hall sends nothing itself and is built once per opening.
#include "vestrano/features/guild/guild_hall_entries.h"

namespace vestrano {

class LegionActivityHallPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_activity/legion_activity_hall_panel";
    static constexpr const char* kScreenName = "legion-activity-hall-panel";
    static constexpr const char* kLayout = "panel/legion_activity_panel.json";
    static constexpr const char* kEntryLayout = "panel/legion_activity_entry.json";

    static void load();
    static LegionActivityHallPanel& instance();

    static void show();
    static void close();
};

}  // namespace vestrano
