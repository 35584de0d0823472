/*
 * Forwards static calls to one shared ModuleState instance, whose Json each set replaces whole.
 */
#include "vestrano/state/fortune_god_data.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void GetGoldData::load() { ModuleState<GetGoldData>::create(); }
void GetGoldData::destroy() { ModuleState<GetGoldData>::destroy(); }
void GetGoldData::setGetGoldData(const Json& data) { ModuleState<GetGoldData>::instance().data = data; }
// Returns a reference, so a later set changes what its holder sees.
const Json& GetGoldData::getGetGoldData() { return ModuleState<GetGoldData>::instance().data; }

}  // namespace vestrano
