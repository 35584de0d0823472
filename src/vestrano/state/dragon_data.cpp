/*
 * Keeps one count in a module-wide object; setData() checks its input before touching that object,
 * so after a rejected value the earlier count still stands.
 */
#include "vestrano/state/dragon_data.h"

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void DragonData::load() { ModuleState<DragonData>::createIfAbsent(); }
void DragonData::destroy() { ModuleState<DragonData>::destroy(); }
DragonData& DragonData::getData() { return ModuleState<DragonData>::instance(); }

void DragonData::setData(const Json& data) {
    if (!isRecordOrLog(data, "DragonData:setData")) return;
    getData().light_num = wholeField(data, "light_num");
}

}  // namespace vestrano
