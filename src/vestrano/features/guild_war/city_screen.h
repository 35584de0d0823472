#pragma once
// One city of the guild war, own or the enemy's: its three guard slots as the phase shows them,
// the defence bonus, the war supplies held, and the phase's actions: take a free slot, reinforce
// an own city or break an enemy one with a war supply, strike or attack an enemy guard (which
// opens the challenge). Every request goes through the war controller.
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarLookCityPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_look_city_panel";
    static constexpr const char* kScreenName = "legion-war-look-city-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_look_city_panel.json";

    static void load();
    // Opens on a get_city reply's data with the request's `args` (`lid`, `city`).
    static void show(const Json& data);
    // The open city takes the `city_info` of a join_guard reply and draws again.
    static void update(const Json& data);
    // The open city draws again (the phase as now recorded, the supplies held).
    static void updateCity();
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
