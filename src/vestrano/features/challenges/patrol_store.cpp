/*
 * Keeps the one shared patrol store in its module's state and reads the patrol tables the first
 * time they are asked for.
 */
#include "vestrano/features/challenges/patrol_store.h"

#include "vestrano/runtime/module.h"

namespace vestrano::patrol {

void Store::load() { ModuleState<Store>::create(); }
void Store::destroy() { ModuleState<Store>::destroy(); }
bool Store::exists() { return ModuleState<Store>::exists(); }
Store& Store::instance() { return ModuleState<Store>::instance(); }

const Tables& Store::tables() {
    if (!tables_) tables_ = readTables();
    return *tables_;
}

// Looks up with find, so asking about a city without a choice adds no entry.
std::int64_t Store::selectedHero() const {
    const auto at = selectRoleId.find(selectCityId);
    return at == selectRoleId.end() ? 0 : at->second;
}

}  // namespace vestrano::patrol
