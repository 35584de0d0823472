#pragma once
// The bonds screen ("role-yuanfen-panel"): the seven strongest fielded heroes with their
// counts of active bonds, the eight helper slots that open with the player's level, and the
// bonds of the hero or helper selected. An open empty slot, or the exchange button with a
// helper selected, opens the helper list; the take-off button takes the selected helper off.
//
// The selection is a position, not a hero: 1 to 7 a fielded hero by strength, 10 + n helper
// slot n. It lives in the screen, with everything else one opening shows.
#include <cstdint>

namespace vestrano {

class RoleYuanFenPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/yuanfen/role_yuanfen_panel";
    static constexpr const char* kScreenName = "role-yuanfen-panel";
    static constexpr const char* kLayout = "panel/role_yuanfen_panel.json";
    static constexpr int kFielded = 7;
    static constexpr int kHelperBase = 10;

    static void load();
    // Opens the screen on the strongest fielded hero; nothing while one is shown.
    static void show();
};
// Loads the module and opens the screen, as its callers do.
void openRoleYuanFenPanel();

// The new-helper mark is due when a helper candidate has a bond whose partner the player owns.
bool newHelperDue();

}  // namespace vestrano
