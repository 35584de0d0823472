/*
 * Keeps one record for the protect mode in the module store; setData checks the received value
 * before it replaces the count, and getData hands out the live object, so changes made through the
 * reference stay.
 */
#include "vestrano/state/protect_data.h"

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void ProtectData::load() { ModuleState<ProtectData>::createIfAbsent(); }
void ProtectData::destroy() { ModuleState<ProtectData>::destroy(); }
ProtectData& ProtectData::getData() { return ModuleState<ProtectData>::instance(); }

void ProtectData::setData(const Json& data) {
    if (!isRecordOrLog(data, "ProtectData:setData")) return;
    cclog("ProtectData count: " + textOf(field(data, "count")));
    getData().count = wholeField(data, "count");
}

}  // namespace vestrano
