/*
 * Keeps the slot map in module state; `slots` hands out a reference, so writers and readers share
 * one map.
 */
#include "vestrano/features/guild/employ_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void EmployStore::load() { ModuleState<EmployStore>::create(); }
void EmployStore::destroy() { ModuleState<EmployStore>::destroy(); }
employ::SlotMap& EmployStore::slots() { return ModuleState<EmployStore>::instance().value; }

}  // namespace vestrano
