#pragma once
// The formation screen that stands before every battle started from a challenge screen: the
// player's nine slots against the enemy's, the two fight forces, the deploy count and the
// counter arrows of each row. Fight saves a changed formation and runs the caller's fight;
// closing saves a changed formation and says so. The screen never starts a battle itself.
#include <cstdint>
#include <functional>
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

class EmBattlePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/embattle/embattle_panel";
    static constexpr const char* kScreenName = "EmBattlePanel";
    static constexpr const char* kLayout = "panel/embattle_panel.json";
    static constexpr const char* kInfoLayout = "panel/teamseting_role_3_panel_1.json";
    static constexpr const char* kTrialCaption = "uires/ui_3rd/common/font/juntuankaihei.png";
    static constexpr const char* kTavernCaption = "uires/ui_3rd/common/font/go_tavern.png";

    static void load();

    // Opens the screen for the battle `battleId` of the kind `from` (a battle kind's text; the
    // empty text is the campaign). `callBack` starts the caller's fight; `args` are the kind's
    // extras (the solo gauntlet's `num`, the trial's hire records).
    static void show(std::int64_t battleId = -1, const std::string& from = "duplicate",
                     std::function<void()> callBack = {}, const Json& args = Json());
    // Switches the unit layer's touch handling of the open screen on or off.
    static void setLayerStatus(bool on);
};

}  // namespace vestrano
