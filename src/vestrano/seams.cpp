#include "vestrano/seams.h"

#include <memory>

#include "host/host.h"
#include "host/kv_store.h"
#include "host/objects.h"
#include "host/player.h"
#include "host/user_data.h"
#include "vestrano/data/game_data.h"
#include "vestrano/helper/json.h"
#include "vestrano/helper/utils.h"

namespace vestrano::seams {

namespace {
std::unique_ptr<std::vector<std::string>>& record() {
    static std::unique_ptr<std::vector<std::string>> calls;
    return calls;
}

void note(std::string entry) {
    if (!record()) record() = std::make_unique<std::vector<std::string>>();
    record()->push_back(std::move(entry));
}
void note(const char* name, const std::string& text) {
    std::string entry(name);
    entry.append(" ").append(text);
    note(std::move(entry));
}
void note(const char* name, const Json& value) { note(std::string(name) + " " + value.dump()); }
}  // namespace

std::function<void()> pendingModule() {
    return [] {};
}

void PlayerGuideData_init() { note("PlayerGuideData.init"); }
void BattleTalk_init() { note("BattleTalk:init"); }
void LegionConfig_load() { note("LegionConfig:load"); }
void LoadingText_init() { note("LoadingText:init"); }

void DuplicateData_setDuplicateData(const std::string& text) { note("DuplicateData:setDuplicateData", text); }
void RankData_setMyData(const Json& value) { note("RankData:setMyData", value); }
void MineData_parseLoginData(const Json& value) { note("MineData:parseLoginData", value); }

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

RowPtr Equip_getDataById(std::int64_t tableId) {
    return GameData::instance().getMapData("equips.dat").find(std::to_string(tableId));
}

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

void updateAllFuncBtnPos_CurrencyFrame() { note("updateAllFuncBtnPos_CurrencyFrame"); }

std::int64_t PlayerCoreData_getCurrentDateDigital() {
    const std::int64_t now = host::userData().getServerTime();
    LocalDate date = Time::localDate(now);
    if (date.year == 1970) return 19700101;
    if (date.secondOfDay < 5 * 3600) date = Time::localDate(now - 86400);
    return static_cast<std::int64_t>(date.year) * 10000 + date.month * 100 + date.day;
}

void PlayerCoreData_markLoginDateDigital() {
    note("PlayerCoreData_markLoginDateDigital");
    host::kv().setIntegerForKey("UniqueLoginDateDigitals", PlayerCoreData_getCurrentDateDigital());
}

const std::vector<std::string>& calls() {
    static const std::vector<std::string> kNone;
    return record() ? *record() : kNone;
}

void reset() { record().reset(); }

}  // namespace vestrano::seams
