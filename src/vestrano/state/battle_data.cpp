/*
 * Holds what one fight leaves behind for later screens in a single module state, which load()
 * creates along with the host entry and destroy() gives up. The record is handed out by mutable
 * reference, so isDuplicateFirstKill() judges it as it stands at the time of the call, changes
 * made in place included.
 */
#include "vestrano/state/battle_data.h"

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

struct BattleDataState {
    static constexpr const char* kModulePath = BattleData::kModulePath;
    Json record = Json::object();
    Json lastStars;
    Json beStrong;
};

BattleDataState& state() { return ModuleState<BattleDataState>::instance(); }

}  // namespace

void BattleData::load() {
    ModuleState<BattleDataState>::create();
    host::entries().add("isDuplicateFirstKill", [](const Json&) { return Json(isDuplicateFirstKill()); });
}
void BattleData::destroy() { ModuleState<BattleDataState>::destroy(); }

void BattleData::saveBattleData(Json record) { state().record = std::move(record); }
Json& BattleData::getBattleData() { return state().record; }
void BattleData::clearBattleData() { state().record = Json::object(); }
void BattleData::setLastBattleGainStar(const Json& stars) { state().lastStars = stars; }
double BattleData::getLastBattleGainStar() { return jsonNumber(state().lastStars).value_or(0); }
void BattleData::setBeStrongData(const Json& advice) { state().beStrong = advice; }
const Json& BattleData::getBeStrongData() { return state().beStrong; }

int isDuplicateFirstKill() {
    const Json& firstKill = field(BattleData::getBattleData(), "first_kill");
    // Only null and false give 0. A `first_kill` of 0 or an empty record is neither, so it gives
    // 1.
    return firstKill.is_null() || firstKill == false ? 0 : 1;
}

}  // namespace vestrano
