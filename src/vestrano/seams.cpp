#include "vestrano/seams.h"

#include <memory>

#include "host/host.h"
#include "host/kv_store.h"
#include "host/user_data.h"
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
void note(const char* name, const std::string& text) { note(std::string(name) + " " + text); }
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

void UserData_setOpenServerDays(const std::string& text) { note("UserData:setOpenServerDays", text); }
void UserData_setVstMarkData(const std::string& text) { note("UserData:setVstMarkData", text); }
void UserData_setVstActivityData(const std::string& text) { note("UserData:setVstActivityData", text); }
void DuplicateData_setDuplicateData(const std::string& text) { note("DuplicateData:setDuplicateData", text); }
void UserData_saveMercenaryData(const std::string& text) { note("UserData:saveMercenaryData", text); }
void DragonData_setData(const Json& value) { note("DragonData:setData", value); }
void UserData_setSecretData(const Json& value) { note("UserData:setSecretData", value); }
void ProtectData_setData(const Json& value) { note("ProtectData:setData", value); }
void RankData_setMyData(const Json& value) { note("RankData:setMyData", value); }
void ShopRoleData_setData(const Json& value) { note("ShopRoleData:setData", value); }
void RoleStoryData_parseData(const Json& value) { note("RoleStoryData:parseData", value); }
void MineData_parseLoginData(const Json& value) { note("MineData:parseLoginData", value); }
void UserData_setStatusData(const Json& value) { note("UserData:setStatusData", value); }
void UserData_setInfoData(const Json& value) { note("UserData:setInfoData", value); }
void UserData_setInventoryData(const Json& value) { note("UserData:setInventoryData", value); }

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
