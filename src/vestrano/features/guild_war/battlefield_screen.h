#pragma once
// The guild war's battlefield: a map of ten cities with three guard slots each, of the own
// guild or of the enemy, the phase's title with both guilds' guard bars, the player's attacks
// and strikes left, the phase countdown and the ways to a city, the report, the war shop and
// the rules. It reads the war record and the guild record; every request goes through the
// controller. The map drags vertically on a full-window touch layer; the countdown ticks every
// second and, once the phase's end has passed, asks for the war state once.
#include <cstdint>
#include <string>

#include "vestrano/runtime/screen_enums.h"

namespace vestrano {

class LegionWarBattleFieldPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_battle_field_panel";
    static constexpr const char* kScreenName = "legion-war-battle-field-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_battle_field_panel.json";

    static void load();

    static void show();
    // Fills the open battlefield again from the war record; with the title and map slides.
    static void update(bool withAnimation);
    static void stopWarSchedule();
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);

    // The texts of the countdown for `left` seconds: "E_STR_EMPLOY_TIME" with (hours, minutes)
    // from 24 hours on, "hh:mm:ss" below.
    static std::string countdownText(std::int64_t left);
    // A guard bar's percent: guarder / 30, within 0..100.
    static double guardPercent(std::int64_t guarder);
};

}  // namespace vestrano
