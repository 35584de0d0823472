#include "vestrano/data/shop_role.h"

#include "vestrano/data/store_fields.h"
#include "vestrano/module.h"

namespace vestrano {

void ShopRoleData::load() { ModuleState<ShopRoleData>::create(); }
void ShopRoleData::destroy() { ModuleState<ShopRoleData>::destroy(); }
Json& ShopRoleData::getData() { return ModuleState<ShopRoleData>::instance().shoproledata; }

void ShopRoleData::setData(const Json& data) {
    if (!isRecordOrLog(data, "ShopRoleData:setData")) return;
    getData() = data;
}

}  // namespace vestrano
