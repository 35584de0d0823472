#include "vestrano/seams.h"

#include <memory>

#include "host/host.h"
#include "host/kv_store.h"
#include "host/newest.h"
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
    host::keepNewest(*record());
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
void PatrolData_init() { note("PatrolData:init"); }
void BattleTalk_init() { note("BattleTalk:init"); }
void LegionConfig_load() { note("LegionConfig:load"); }
void LoadingText_init() { note("LoadingText:init"); }
void RoleStoryData_init() { note("RoleStoryData:init"); }

void DuplicateData_setDuplicateData(const std::string& text) { note("DuplicateData:setDuplicateData", text); }
void DragonData_setData(const Json& value) { note("DragonData:setData", value); }
void ProtectData_setData(const Json& value) { note("ProtectData:setData", value); }
void RankData_setMyData(const Json& value) { note("RankData:setMyData", value); }
void ShopRoleData_setData(const Json& value) { note("ShopRoleData:setData", value); }
void RoleStoryData_parseData(const Json& value) { note("RoleStoryData:parseData", value); }
void MineData_parseLoginData(const Json& value) { note("MineData:parseLoginData", value); }

std::vector<std::int64_t> Role_getRolesWithSort() {
    note("Role.getRolesWithSort");
    std::vector<std::int64_t> ids;
    const std::string text = host::player().getAllRolesId();
    if (text.empty()) return ids;
    const Json list = json::decode(text);
    if (!list.is_array()) return ids;
    for (const Json& id : list)
        if (auto n = jsonNumber(id)) ids.push_back(static_cast<std::int64_t>(*n));
    return ids;
}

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

std::optional<RoleCardImages> RoleCard_findById(std::int64_t id) {
    note("RoleCard:findById", std::to_string(id));
    auto card = host::player().getRoleCardObjectByID(id);
    if (!card) return std::nullopt;
    RoleCardImages images{card->GetRoleIcon(host::E_RESOURCE_TYPE_ICON), ""};
    for (const RowPtr& row : GameData::instance().getArrayData("role.dat")) {
        if (row->number("Id") == static_cast<double>(id)) {
            images.url = row->get("Url");
            break;
        }
    }
    return images;
}

void updateAllFuncBtnPos_CurrencyFrame() { note("updateAllFuncBtnPos_CurrencyFrame"); }

void OneRideData_setProgress(const Json& progress) { note("OneRideData:setProgress", progress); }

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
