/*
 * Keeps the tree's record in ModuleState, so a reference from tree() must not be kept past
 * destroy().
 */
#include "vestrano/features/guild/gold_tree_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void GoldTreeStore::load() { ModuleState<GoldTreeStore>::create(); }
void GoldTreeStore::destroy() { ModuleState<GoldTreeStore>::destroy(); }
GoldTreeRecord& GoldTreeStore::tree() { return ModuleState<GoldTreeStore>::instance().record; }

}  // namespace vestrano
