#pragma once
// The mine district: one of the ten districts with its thirteen pits, who holds each and for
// how long, which are still protected, and the info bar of the pit chosen, from which the
// player occupies a free pit, plunders another player's in a fight the server decides, or
// leaves the own. The arrows page through the districts. Opened by the overview once the
// district's page is in the store; it tells the overview of every occupation and retreat on
// the bus, and tells a plunder's result when it shows again after the fight.
#include <cstdint>

namespace vestrano {

class MineSelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/mine/mine_select_panel";
    static constexpr const char* kScreenName = "mine-inside-panel-in-vst";
    static constexpr const char* kPitLayout = "panel/mine_panel.json";
    static constexpr const char* kBarLayout = "panel/goldmine_inside_button_panel.json";
    static void load();

    // Opens the district (1 to 10) on what the store holds of it.
    static void show(std::int64_t district);
};

}  // namespace vestrano
