/*
 * Loads the city's frames and related panels by handing their module paths to the loader in one
 * list.
 */
#include "vestrano/features/city/frames_setup.h"

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void McpluginSetup::load() {
    // A module that should be loaded along with the city's frames needs its path in this list.
    requireModules({
        "vestrano/mcplugin/currencyframe",
        "vestrano/mcplugin/leftbottomframe",
        "vestrano/mcplugin/rightbottomframe",
        "vestrano/mcplugin/playerinfoframe",
        "vestrano/mcplugin/fightforce",
        "vestrano/mcplugin/playertips",
        "vestrano/mcplugin/loudspeakpanel",
        "vestrano/panel/bulletin_board",
        "vestrano/panel/buyfood_panel",
        "vestrano/panel/buygold_panel",
        "vestrano/panel/activityhallpanel",
        "vestrano/panel/setting",
        "vestrano/panel/news",
    });
    cclog("installer loaded");
}

}  // namespace vestrano
