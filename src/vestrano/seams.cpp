#include "vestrano/seams.h"

#include <memory>

#include "host/host.h"
#include "host/newest.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/data/game_data.h"
#include "vestrano/helper/basic.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/helper/json.h"

namespace vestrano::seams {

namespace {
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

void note(std::string entry) {
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
    host::keepNewest(*record());
}
void note(const char* name, const std::string& text) {
    std::string entry(name);
    entry.append(" ").append(text);
    note(std::move(entry));
}
}  // namespace

std::function<void()> pendingModule() {
    return [] {};
}

void PlayerGuideData_init() { note("PlayerGuideData.init"); }
void LegionConfig_load() { note("LegionConfig:load"); }

void BagItemPool_load() { note("BagItemPool:load"); }
void BagItemPool_createMaterialItem(std::int64_t materialId) {
    note("BagItemPool:createMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateMaterialItem(std::int64_t materialId, const std::string& key) {
    note("BagItemPool:updateMaterialItem", std::to_string(materialId) + " " + key);
}
void BagItemPool_deleteMaterialItem(std::int64_t materialId) {
    note("BagItemPool:deleteMaterialItem", std::to_string(materialId));
}
void BagItemPool_updateEquipItem(std::int64_t equipId, const std::string& key) {
    note("BagItemPool:updateEquipItem", std::to_string(equipId) + " " + key);
}

void PlayerGuideData_updateGoal(const std::string& key, const Json& value) {
    note("PlayerGuideData.updateGoal", key + " " + (value.is_number() ? numberText(value.get<double>()) : value.dump()));
}

void updateAllFuncBtnPos_CurrencyFrame() { note("updateAllFuncBtnPos_CurrencyFrame"); }


void loudSpeakPanel_checkNewMsg() { note("loudSpeakPanel_checkNewMsg"); }

const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

void reset() { record().reset(); }

}  // namespace vestrano::seams
