/*
 * Hands the loader one list of module paths, with the panel enumerations at its head. The legion
 * configuration is not in the list: start-up requires it by its own path after the dependency
 * tree.
 */
#include "vestrano/app/panel_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void PanelAll::load() {
    // The paths are plain strings, so a misspelt one still compiles and can show itself only when
    // this runs.
    requireModules({
        "vestrano/panel/enums",
        "vestrano/panel/chat_main_panel",
        "vestrano/panel/new_sign_in",
        "vestrano/panel/buy_panel",
        "vestrano/panel/award_panel",
        "vestrano/panel/recharge_panel",
        "vestrano/panel/vipboard",
        "vestrano/panel/bag/bag_item_pool",
        "vestrano/panel/role/equip/select_item_pool",
        "vestrano/panel/activity/protect_king/protect_prince_panel",
        "vestrano/panel/activity/one_ride/one_ride_panel",
        "vestrano/panel/farm/farm_panel",
        "vestrano/panel/activity/get_gold/get_gold_panel",
        "vestrano/panel/activity/secret_room/secret_room_mgr",
        "vestrano/panel/activity/patrol/patrol_main_panel",
        "vestrano/panel/mainscene/city",
        "vestrano/panel/role/role_list_item_pool",
        "vestrano/panel/login/login_mgr",
        "vestrano/panel/legion/red_bag_panel",
        "vestrano/panel/activity/role_story/role_story_main_panel",
    });
}

}  // namespace vestrano
