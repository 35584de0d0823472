/*
 * Names the battle modules for requireModules in one list, from the manager, config and enums
 * through the four battledb entries to corebattle, so that one call to load() asks for the whole
 * group.
 */
#include "vestrano/app/battle_group.h"

#include "vestrano/runtime/loader.h"

namespace vestrano {

void BattleAll::load() {
    requireModules({
        "vestrano/battle/battle_manager",
        "vestrano/battle/battle_config",
        "vestrano/battle/enums",
        "vestrano/battle/legion/legion_cmd",
        "vestrano/battle/battledb/battle_element",
        "vestrano/battle/battledb/battle_database",
        "vestrano/battle/battledb/effect_database",
        "vestrano/battle/battledb/debuff_database",
        "vestrano/battle/corebattle/corebattle",
    });
}

}  // namespace vestrano
