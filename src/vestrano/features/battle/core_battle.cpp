/*
 * Keeps one State for the module, made by load and dropped by destroy, and reads or writes the
 * unit time only at the top slot of its stack, index unitTimeTop - 1. A caller opens a level,
 * changes the time there and closes it to get the earlier time back. Speed modes write through the
 * same top slot.
 */
#include "vestrano/features/battle/core_battle.h"

#include <optional>

#include "host/battle.h"
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
CoreBattle::State& state() { return ModuleState<CoreBattle::State>::instance(); }

// The test is written as "> 0" so that NaN, for which every comparison is false, also gives the
// fallback.
double speedSetting(const char* key, double fallback) {
    std::optional<std::string> text = GameData::instance().getGlobalValue(key);
    std::optional<double> value = text ? toNumber(*text) : std::nullopt;
    return value && *value > 0 ? *value : fallback;
}
}  // namespace

void CoreBattle::load() {
    ModuleState<State>::create();
    host::entries().add("getCoreBattleUnitTime", [](const Json&) { return Json(getCoreBattleUnitTime()); });
}
void CoreBattle::destroy() { ModuleState<State>::destroy(); }

double CoreBattle::getUnitTime() { return state().unitTimeStack[state().unitTimeTop - 1]; }
void CoreBattle::setUnitTime(double seconds) { state().unitTimeStack[state().unitTimeTop - 1] = seconds; }
int CoreBattle::unitTimeTop() { return state().unitTimeTop; }

// With 0.1 in slot 0 and top 1, slot 1 gets 0.1 and top becomes 2; a later setUnitTime(0.04)
// changes slot 1 alone.
void CoreBattle::duplicateUnitTime() {
    State& s = state();
    if (s.unitTimeTop >= UT_MAX_DEPTH) return;
    s.unitTimeStack[s.unitTimeTop] = s.unitTimeStack[s.unitTimeTop - 1];
    ++s.unitTimeTop;
}

// Level 1 stays open, so top - 1 is a valid index.
void CoreBattle::popUnitTime() {
    if (state().unitTimeTop > 1) --state().unitTimeTop;
}

double CoreBattle::normalSpeed() { return speedSetting("PlaySpeed", kNormalUnitTime); }
double CoreBattle::fastSpeed() { return speedSetting("PlaySpeedHi", kFastUnitTime); }

void CoreBattle::setBattlePlaySpeedMode(int mode) {
    state().battleSpeedMode = mode;
    setUnitTime(mode == 0 ? normalSpeed() : fastSpeed());
}

// Any mode other than 0 flips to 0, so 2 becomes 0, not 1.
void CoreBattle::flipBattlePlaySpeedMode() { setBattlePlaySpeedMode(state().battleSpeedMode == 0 ? 1 : 0); }
int CoreBattle::getBattlePlaySpeedMode() { return state().battleSpeedMode; }

void CoreBattle::flipFightEffectOn() { state().fightEffectOn = !state().fightEffectOn; }
bool CoreBattle::isFightEffectOn() { return state().fightEffectOn; }

double getCoreBattleUnitTime() {
    if (BATTLE_MODE::instance().FROM_VST) return CoreBattle::getUnitTime();
    return host::battle().getUnitTime();
}

}  // namespace vestrano
