#pragma once
// The dragon balls, seven to a page: the next ball's bonus and cost, and the light button.
// Every lit ball raises every hero's dragon-ball bonus; the seventh of each page summons the
// dragon, whose overlay plays over the screen and hands over to the wish sequence.
#include "vestrano/state/object_enums.h"

namespace vestrano {

class DragonMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/dragon/dragon_main_panel";
    static constexpr const char* kScreenName = "dragon-main-panel-in-vst";
    static void load();

    // From the city's tray (CITY) or the campaign map's bar (DUPLICATE): only the get-balls
    // button differs.
    static void open(DRAGON_ENTER_TYPE type);
};

}  // namespace vestrano
