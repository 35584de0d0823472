/*
 * Keeps the offer in module state, so it outlives each opening of the screen and ends with
 * destroy().
 */
#include "vestrano/features/smelting/forge_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void ForgeStore::load() { ModuleState<ForgeStore>::create(); }
void ForgeStore::destroy() { ModuleState<ForgeStore>::destroy(); }
bool ForgeStore::exists() { return ModuleState<ForgeStore>::exists(); }
ForgeOffer& ForgeStore::offer() { return ModuleState<ForgeStore>::instance().value; }

}  // namespace vestrano
