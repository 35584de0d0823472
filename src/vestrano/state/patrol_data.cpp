/*
 * Keeps the patrol points in a module state. getData returns a reference to the live list, so
 * callers change the points in place and init works on the same list.
 */
#include "vestrano/state/patrol_data.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void PatrolData::load() { ModuleState<PatrolData>::createIfAbsent(); }
void PatrolData::destroy() { ModuleState<PatrolData>::destroy(); }

void PatrolData::init() {
    auto& points = getData();
    if (points.empty()) points.emplace_back();
}

std::vector<PatrolPoint>& PatrolData::getData() { return ModuleState<PatrolData>::instance().point_data; }
void PatrolData::setData(const Json& /*data*/) {}

}  // namespace vestrano
