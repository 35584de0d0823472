/*
 * Holds one server record in module state: setData replaces it whole, without merging members, and
 * getData hands out a reference through which callers can change it.
 */
#include "vestrano/state/hero_shop_data.h"

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void ShopRoleData::load() { ModuleState<ShopRoleData>::create(); }
void ShopRoleData::destroy() { ModuleState<ShopRoleData>::destroy(); }
Json& ShopRoleData::getData() { return ModuleState<ShopRoleData>::instance().shoproledata; }

void ShopRoleData::setData(const Json& data) {
    if (!isRecordOrLog(data, "ShopRoleData:setData")) return;
    getData() = data;
}

}  // namespace vestrano
