#pragma once
// The hero hub ("RoleBuildingPanel"): one hero at a time, paged through with a swipe or the two
// arrows, with its fight force, growth, level, experience, six equipment slots with their red
// points, and one tab out of eleven on the right (role_hub_rules.h names them). The hub makes a
// tab the first time it is chosen and keeps it until it closes (the tab contract,
// role_hub_tab.h); tabs and popups above it report changes over the bus.
//
// Everything one opening shows lives in its screen; the module keeps nothing but its load.
#include <cstdint>
#include <string>
#include <string_view>

#include "vestrano/features/heroes/hero_hub_rules.h"

namespace vestrano {

class RoleBuilding {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_main_panel";
    static constexpr const char* kScreenName = "RoleBuildingPanel";
    static constexpr const char* kLayout = "panel/roleinfo_main_panel.json";
    // Where a tab's tree stands under the background, and its drawing order.
    static constexpr double kTabX = -448, kTabY = -295;
    static constexpr int kTabZ = 10;
    // The tutorial's id of the hub, and of the widgets the hub points at.
    static constexpr int kGuideInterface = 12;

    static void load();

    // Opens the hub on hero `rid` (the first page when the player does not own it) with the tab
    // `subPanelType`; a second open while one is shown does nothing.
    static void show(std::int64_t rid = 0, std::string_view subPanelType = ROLE_SUB_FUNC_NAME::MOREATTR);
    // Selects a tab of the open hub (the equipment detail tab's own buttons call it).
    static void switchFunc(std::string_view funcName);
    // Whether the selected slot of the open hub shows its red point; false without a hub or a
    // selected slot.
    static bool getRedPointVisible();
};

}  // namespace vestrano
