/*
 * Names the modules that hold the game's data for requireModules, so that one call to load() asks
 * for the whole group, from the general game data to the player, battle, guild and mine data.
 */
#include "vestrano/app/data_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void DataAll::load() {
    // The paths are plain strings that the compiler can't check against the modules, so a renamed
    // data module has to be renamed here by hand too.
    requireModules({
        "vestrano/data/game_data",
        "vestrano/data/player_core_data",
        "vestrano/data/user_data",
        "vestrano/data/vip_profile",
        "vestrano/data/recharge",
        "vestrano/data/benefits",
        "vestrano/data/monster",
        "vestrano/data/battle_data",
        "vestrano/data/duplicate_data",
        "vestrano/data/rank_data",
        "vestrano/data/player_guide_data",
        "vestrano/data/legion_data",
        "vestrano/data/dragon_data",
        "vestrano/data/patrol_data",
        "vestrano/data/battle_talk",
        "vestrano/data/one_ride_data",
        "vestrano/data/shop_role",
        "vestrano/data/protect_data",
        "vestrano/data/loading_text",
        "vestrano/data/role_story_data",
        "vestrano/data/mine_data",
        "vestrano/data/legion_duplicate_data",
        "vestrano/data/legion_duplicate_shop_data",
        "vestrano/data/get_gold_data",
    });
}

}  // namespace vestrano
