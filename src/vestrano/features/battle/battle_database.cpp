/*
 * Indexes the rows of the timing table by a number made from the unit kind and answers timing
 * questions from that index. The getters all go through `find`, which builds the index if needed,
 * turns the skill id into a slot and the unit into a key, and gives null when either has no match;
 * the getter then uses its own default. Delays are kept in table units and multiplied by the unit
 * time at every call, so a new unit time needs no rebuild.
 */
#include "vestrano/features/battle/battle_database.h"

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_enums.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {
BattleDatabase::State& state() { return ModuleState<BattleDatabase::State>::instance(); }

// Reads one slot from the columns named by the caller. The parameters are all plain strings, so a
// swapped pair compiles and silently mixes up two timings. Empty cells give 0, and for `opposite`
// therefore false.
SkillElement readSlot(const Row& row, const char* forward, const char* opposite, const char* attack,
                      const char* effect, const char* sound, const char* hurt, const char* post, const char* name) {
    SkillElement e;
    e.toOpposite = tableNumber(row, opposite) > 0;
    e.movDelay = tableNumber(row, forward);
    e.startDelay = tableNumber(row, attack);
    e.attackEffectPoint = tableNumber(row, effect);
    e.attackSoundPoint = tableNumber(row, sound);
    e.attackHurtPoint = tableNumber(row, hurt);
    e.postAttackDelay = tableNumber(row, post);
    e.skillPathName = row.get(name);
    return e;
}

BattleItem readItem(const Row& row) {
    BattleItem item;
    item.soldierType = tableWhole(row, "soldier");
    item.soldierRank = tableWhole(row, "level");
    // The slot order must agree with `slotOf`: index 0 is the normal attack, and 1, 2 and 3 hold
    // skills 1, 3 and 5, which is also how the columns are numbered.
    item.se[0] = readSlot(row, "forward", "opposite", "attacksk0", "effectsk0", "soundsk0", "hurtsk0",
                          "postAttackDelay", "attackName");
    item.se[1] = readSlot(row, "forward1", "opposite1", "attacksk1", "effectsk1", "soundsk1", "hurtsk1",
                          "postAttackDelay1", "skillName1");
    item.se[2] = readSlot(row, "forward3", "opposite3", "attacksk3", "effectsk3", "soundsk3", "hurtsk3",
                          "postAttackDelay3", "skillName3");
    item.se[3] = readSlot(row, "forward5", "opposite5", "attacksk5", "effectsk5", "soundsk5", "hurtsk5",
                          "postAttackDelay5", "skillName5");
    return item;
}

// The lookup key of a unit: god flag 1 the hero itself, 0 its troop, any other flag the troop
// kind as a hero key (as the table's rows are keyed).
std::int64_t questionKey(const UnitAction& u) {
    // The result must follow the same formulas as `rowKey`, or units no longer find their rows.
    // Hero 12 in person asks for 100012, while a troop of kind 3 at level 12 asks for 3 * 256 + 12
    // = 780.
    if (u.god == 1) return u.heroId + 100000;
    if (u.god == 0) return u.soldierType * 256 + u.soldierLevel;
    return u.soldierType + 100000;
}

bool standsStill(std::int64_t soldierType) {
    return soldierType == static_cast<int>(SOLDIER_TYPE::COUNSELORS) ||
           soldierType == static_cast<int>(SOLDIER_TYPE::FEMALE);
}
}  // namespace

void BattleDatabase::load() { ModuleState<State>::create(); }
void BattleDatabase::destroy() { ModuleState<State>::destroy(); }

std::int64_t BattleDatabase::rowKey(double god, std::int64_t soldier, std::int64_t level) {
    // Levels have to stay below 256 to keep troop keys apart: kind 1 at level 256 would give 512,
    // the same as kind 2 at level 0.
    return god == 0 ? soldier * 256 + level : soldier + 100000;
}

void BattleDatabase::init() {
    ConfMap map;
    for (const RowPtr& row : GameData::instance().getArrayData(kTable)) {
        // A later row of the same key replaces the earlier one.
        auto key = rowKey(tableNumber(*row, "god"), tableWhole(*row, "soldier"),
                          tableWhole(*row, "level"));
        map.insert_or_assign(key, readItem(*row));
    }
    // Stored only once the map is complete, so a failure while reading rows leaves the previous
    // state as it was. Replacing the map ends the life of the elements `find` has pointed to.
    state().confMap = std::move(map);
}

const BattleDatabase::ConfMap& BattleDatabase::sharedDb() {
    if (!state().confMap) init();
    return *state().confMap;
}

// Drops the index; the next question builds it again from the table. Pointers from `find` and the
// reference from `sharedDb` must not be used after this.
void BattleDatabase::purge() { state().confMap.reset(); }

std::optional<int> BattleDatabase::slotOf(std::int64_t skillId) {
    if (skillId == 0) return 0;
    if (skillId < 0 || skillId > 6) return std::nullopt;
    // Pairs of ids share a slot: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3, so the result
    // stays within the four slots.
    return static_cast<int>((skillId + 1) >> 1);
}

const SkillElement* BattleDatabase::find(const UnitAction& unit) {
    const ConfMap& map = sharedDb();
    auto slot = slotOf(unit.skillId);
    if (!slot) return nullptr;
    auto it = map.find(questionKey(unit));
    return it == map.end() ? nullptr : &it->second.se[*slot];
}

double BattleDatabase::getAttackSoundDelay(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    // Without timing the sound still comes after a fixed 0.1, which is not scaled by the unit
    // time.
    return e ? e->attackSoundPoint * CoreBattle::getUnitTime() : 0.1;
}

double BattleDatabase::getAttackEffectDelay(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    return e ? e->attackEffectPoint * CoreBattle::getUnitTime() : 0;
}

bool BattleDatabase::isForOpposite(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    // A unit without timing counts as moving to its opponent, unlike a row with an empty cell,
    // which reads as false.
    return e ? e->toOpposite : true;
}

double BattleDatabase::getAttackPostDelay(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    return e ? e->postAttackDelay * CoreBattle::getUnitTime() : 0;
}

double BattleDatabase::getForward(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    if (e) return e->movDelay * CoreBattle::getUnitTime();
    // The default depends on the troop kind: COUNSELORS and FEMALE get no forward time, other
    // kinds 0.15. A row found in the table takes precedence even for these two.
    return standsStill(unit.soldierType) ? 0 : 0.15;
}

double BattleDatabase::getAttackDelay(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    return e ? e->startDelay * CoreBattle::getUnitTime() : 0;
}

double BattleDatabase::getHitDelay(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    return e ? e->attackHurtPoint * CoreBattle::getUnitTime() : 0.5;
}

std::string BattleDatabase::getSkillPathName(const UnitAction& unit) {
    const SkillElement* e = find(unit);
    return e ? e->skillPathName : "attack";
}

}  // namespace vestrano
