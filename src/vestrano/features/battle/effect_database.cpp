/*
 * Turns the effect table into a map from troop kind and skill to one element and answers lookups
 * from it. The map sits in the module state as an optional: the first lookup fills it through
 * sharedDb and init, and purge empties it, so the next lookup reads the table again. The getters
 * go through find and turn a missing pair into none, a zero offset or a zero delay. Those that
 * return an optional, apart from getHit, also turn a name of NA into none. The state is made in
 * load, so load has to run first.
 */
#include "vestrano/features/battle/effect_database.h"

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
constexpr std::string_view kNone = "NA";

BattleEffectDatabase::State& state() { return ModuleState<BattleEffectDatabase::State>::instance(); }

// The column names of one hit element. readRow fills this by position, so the field order must
// match the order of the names in its braces.
struct Columns {
    const char* name;
    const char* descr;
    const char* sound;
    const char* soundDelay;
    const char* fixX;
    const char* fixY;
};

HitElement readElement(const Row& row, const Columns& c) {
    HitElement e;
    e.skin = row.get(c.name);
    // The part before the first '*' is the bare skin name: fire*2 gives fire. Without a '*', find
    // returns npos and substr keeps the whole text.
    e.skinname = e.skin.substr(0, e.skin.find('*'));
    e.descr = tableNumber(row, c.descr) == 1;
    e.sound = row.get(c.sound);
    e.soundDelay = tableNumber(row, c.soundDelay);
    e.fixX = tableNumber(row, c.fixX);
    e.fixY = tableNumber(row, c.fixY);
    return e;
}

EffectElement readRow(const Row& row) {
    EffectElement e;
    e.selfHit = readElement(row, {"SelfEffect", "SelfDescr", "SelfSound", "SoundDelay", "SelfFixX", "SelfFixY"});
    // The delay columns do not name their element: the plain one belongs to the attacker, 2 to the
    // hit, 3 to the foot and 4 to the enemy foot.
    e.hit = readElement(row, {"HitEffect", "HitDescr", "HitSound", "SoundDelay2", "HitFixX", "HitFixY"});
    e.foot = readElement(row, {"FootEffect", "FootDescr", "FootSound", "SoundDelay3", "FootFixX", "FootFixY"});
    e.opFoot = readElement(row, {"EnemyFoot", "EnemyFootDescr", "EnemyFootSound", "SoundDelay4", "EnemyFootFixX",
                                 "EnemyFootFixY"});
    e.text = row.get("SkillText");
    e.buffActivator = row.get("BuffEffect");
    e.buffActivatorFixX = tableNumber(row, "BuffFixX");
    e.buffActivatorFixY = tableNumber(row, "BuffFixY");
    e.opBuffActivator = row.get("EnemyBuffEffect");
    e.opBuffActivatorFixX = tableNumber(row, "EnemyBuffFixX");
    e.opBuffActivatorFixY = tableNumber(row, "EnemyBuffFixY");
    e.buffDelay = tableNumber(row, "BuffDelay");
    return e;
}

// Compares the whole skin text, so an empty skin still counts as an element.
std::optional<HitElement> unlessNone(const HitElement& e) {
    if (e.skin == kNone) return std::nullopt;
    return e;
}
std::optional<std::string> unlessNone(const std::string& name) {
    if (name == kNone) return std::nullopt;
    return name;
}
}  // namespace

void BattleEffectDatabase::load() { ModuleState<State>::create(); }
void BattleEffectDatabase::destroy() { ModuleState<State>::destroy(); }

// Builds the map aside and stores it at the end, so a read that throws leaves the former map in
// place. A second call replaces the map and ends the life of pointers that find gave out before.
void BattleEffectDatabase::init() {
    ConfMap map;
    for (const RowPtr& row : GameData::instance().getArrayData(kTable)) {
        // Soldier 2 with skill 5 gives 2 * 256 + 5 = 517. Keys of different pairs stay distinct
        // while skills lie in 0..255.
        auto key = effectKey(tableWhole(*row, "Soldier"), tableWhole(*row, "Skill"));
        map.insert_or_assign(key, readRow(*row));  // a later row of one key wins
    }
    state().confMap = std::move(map);
}

const BattleEffectDatabase::ConfMap& BattleEffectDatabase::sharedDb() {
    if (!state().confMap) init();
    return *state().confMap;
}

// Destroys the elements: no pointer from find and no reference from sharedDb may be used after
// this call.
void BattleEffectDatabase::purge() { state().confMap.reset(); }

const EffectElement* BattleEffectDatabase::find(std::int64_t soldierType, std::int64_t skillId) {
    const ConfMap& map = sharedDb();
    auto it = map.find(effectKey(soldierType, skillId));
    return it == map.end() ? nullptr : &it->second;
}

std::optional<HitElement> BattleEffectDatabase::getEffectSelf(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->selfHit) : std::nullopt;
}

std::optional<HitElement> BattleEffectDatabase::getHit(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    if (!e) return std::nullopt;
    // There is no NA check here, so the sound, its delay and the offsets still reach the caller
    // when there is no effect to draw.
    return e->hit;
}

std::optional<HitElement> BattleEffectDatabase::getFoot(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->foot) : std::nullopt;
}

std::optional<HitElement> BattleEffectDatabase::getOpFoot(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->opFoot) : std::nullopt;
}

std::optional<std::string> BattleEffectDatabase::getText(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->text) : std::nullopt;
}

std::optional<std::string> BattleEffectDatabase::getBuffActivator(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->buffActivator) : std::nullopt;
}

// An unknown pair gives (0, 0) too, so the result does not tell a missing row from a zero offset.
host::Point BattleEffectDatabase::getBuffActivatorOffset(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? host::Point{e->buffActivatorFixX, e->buffActivatorFixY} : host::Point{0, 0};
}

std::optional<std::string> BattleEffectDatabase::getOpBuffActivator(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? unlessNone(e->opBuffActivator) : std::nullopt;
}

host::Point BattleEffectDatabase::getOpBuffActivatorOffset(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? host::Point{e->opBuffActivatorFixX, e->opBuffActivatorFixY} : host::Point{0, 0};
}

double BattleEffectDatabase::getBuffActivatorDelay(std::int64_t soldierType, std::int64_t skillId) {
    const EffectElement* e = find(soldierType, skillId);
    return e ? e->buffDelay : 0;
}

}  // namespace vestrano
