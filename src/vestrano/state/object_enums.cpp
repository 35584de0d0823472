#include "vestrano/state/object_enums.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void BATTLE_MODE::load() { ModuleState<BATTLE_MODE>::create(); }
BATTLE_MODE& BATTLE_MODE::instance() { return ModuleState<BATTLE_MODE>::instance(); }
void BATTLE_MODE::destroy() { ModuleState<BATTLE_MODE>::destroy(); }

}  // namespace vestrano
