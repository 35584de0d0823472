/*
 * Keeps six whole numbers in one module-held object; setData replaces them together, while
 * setProgress changes the progress alone.
 */
#include "vestrano/state/gauntlet_data.h"

#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

void OneRideData::load() { ModuleState<OneRideData>::createIfAbsent(); }
void OneRideData::destroy() { ModuleState<OneRideData>::destroy(); }
OneRideData& OneRideData::getData() { return ModuleState<OneRideData>::instance(); }

void OneRideData::setData(const Json& data) {
    if (!isRecordOrLog(data, "OneRideData:setData")) return;
    OneRideData& s = getData();
    // A record that lacks a member puts that field back to 0, so a partial record is not merged
    // with the old values.
    s.progress = wholeField(data, "progress");
    s.teamId = wholeField(data, "teamId");
    s.fightForce = wholeField(data, "fightForce");
    s.num = wholeField(data, "num");
    s.free_times = wholeField(data, "free_times");
    s.food_times = wholeField(data, "food_times");
}

void OneRideData::setProgress(const Json& progress) { getData().progress = wholeOf(progress); }

}  // namespace vestrano
