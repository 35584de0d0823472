/*
 * Reads the debuff table into a map keyed by mask and answers lookups from it. Lookups go through
 * sharedDb, which runs init when there is no map, and purge drops the map so that the next lookup
 * reads the table again.
 */
#include "vestrano/features/battle/debuff_database.h"

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
DebuffDatabase::State& state() { return ModuleState<DebuffDatabase::State>::instance(); }

DebuffElement readRow(const Row& row) {
    DebuffElement e;
    e.mask = tableWhole(row, "DebffMask");
    e.description = row.get("DebuffDescription");
    e.path = row.get("DebuffresourcePath");
    e.resourceType = static_cast<int>(tableWhole(row, "DebuffResourceType"));
    e.fixX = tableNumber(row, "DebuffFixX");
    e.fixY = tableNumber(row, "DebuffFixY");
    e.respath = row.get("Resource2");
    e.valueText = row.get("ResText");
    e.valueTextColor = row.get("ResTextColor");
    return e;
}
}  // namespace

void DebuffDatabase::load() { ModuleState<State>::create(); }
void DebuffDatabase::destroy() { ModuleState<State>::destroy(); }

void DebuffDatabase::init() {
    ConfMap map;
    for (const RowPtr& row : GameData::instance().getArrayData(kTable)) {
        DebuffElement e = readRow(*row);
        map.insert_or_assign(e.mask, std::move(e));  // a later row of one mask wins
    }
    // Filled as a local first, so an exception while reading rows leaves the stored map as it was.
    state().confMap = std::move(map);
}

// An empty table still sets the optional, so it isn't read again on each call.
const DebuffDatabase::ConfMap& DebuffDatabase::sharedDb() {
    if (!state().confMap) init();
    return *state().confMap;
}

void DebuffDatabase::purge() { state().confMap.reset(); }

// The match is exact: mask 3 doesn't find the rows of 1 and 2. The pointer leads into the map and
// ends with purge or a new init.
const DebuffElement* DebuffDatabase::getDebuff(std::int64_t mask) {
    const ConfMap& map = sharedDb();
    auto it = map.find(mask);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace vestrano
