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
void DuplicateMgr_loginGetReward() { note("DuplicateMgr:loginGetReward"); }
void FirstLoginPanel_open() { note("first_login_panel.open"); }
void LegionConfig_load() { note("LegionConfig:load"); }

void Role_updateAttrByType(std::int64_t heroId, const std::vector<std::string>& layers) {
    std::string entry = std::to_string(heroId);
    for (const std::string& layer : layers) entry.append(" ").append(layer);
    note("Role:updateAttrByType", entry);
}

std::int64_t Role_getFightForce(std::int64_t heroId) {
    note("Role:getFightForce", std::to_string(heroId));
    auto hero = host::player().getRoleObjectByID(heroId);
    return hero ? hero->GetFightForce() : 0;
}

namespace {
std::string frameOfColor(const std::string& color) { return "uires/ui_3rd/common/bg/frame_" + color + ".png"; }
}  // namespace

bool Equip_isSuit(std::int64_t equipId, std::int64_t heroId) {
    note("Equip:isSuit", std::to_string(equipId) + " " + std::to_string(heroId));
    return true;
}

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

RowPtr Equip_getDataById(std::int64_t tableId) {
    note("Equip.getDataById", std::to_string(tableId));
    return GameData::instance().getMapData("equips.dat").find(std::to_string(tableId));
}

host::Color Equip_getColorByQuality(double quality) {
    note("Equip.getColorByQuality", numberText(quality));
    if (quality == 5) return COLOR_TYPE::RED;
    if (quality == 4) return COLOR_TYPE::ORANGE;
    if (quality == 3) return COLOR_TYPE::PURPLE;
    if (quality == 2) return COLOR_TYPE::BLUE;
    if (quality == 1) return COLOR_TYPE::GREEN;
    return COLOR_TYPE::WHITE;
}

std::string Equip_getFrameUrlByQuality(double quality) {
    note("Equip.getFrameUrlByQuality", numberText(quality));
    static constexpr const char* kFrames[] = {"green", "blue", "purple", "orange"};
    if (quality == 1 || quality == 2 || quality == 3 || quality == 4)
        return frameOfColor(kFrames[static_cast<int>(quality) - 1]);
    return {};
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
