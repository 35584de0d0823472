#pragma once
// The unit action timing table (fightactive.dat): per unit kind and attack slot, how long an
// attacker moves, waits and strikes, in timing units, answered in seconds at the unit time in
// force. Built on the first question, kept until `purge`.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "vestrano/features/battle/battle_element.h"

namespace vestrano {

// Who asks: the unit's god flag, hero id, troop level and troop kind, and the skill id
// (0 the normal attack).
struct UnitAction {
    double god = 0;
    std::int64_t heroId = 0;
    std::int64_t soldierLevel = 0;
    std::int64_t soldierType = 0;
    std::int64_t skillId = 0;
};

class BattleDatabase {
public:
    static constexpr const char* kModulePath = "vestrano/battle/battledb/battle_database";
    static constexpr const char* kTable = "fightactive.dat";
    static void load();
    static void destroy();

    using ConfMap = std::unordered_map<std::int64_t, BattleItem>;
    // The table, built first when it is not.
    static const ConfMap& sharedDb();
    static void init();
    static void purge();

    // Row keys: a troop row is soldier * 256 + level, a hero in person soldier + 100000.
    static std::int64_t rowKey(double god, std::int64_t soldier, std::int64_t level);
    // The slot of a skill id: 0 for 0, (k + 1) >> 1 for 1 to 6, none beyond.
    static std::optional<int> slotOf(std::int64_t skillId);
    // The slot's timing, or none when the unit kind has no row or the skill id no slot.
    static const SkillElement* find(const UnitAction& unit);

    static double getAttackSoundDelay(const UnitAction& unit);
    static double getAttackEffectDelay(const UnitAction& unit);
    static bool isForOpposite(const UnitAction& unit);
    static double getAttackPostDelay(const UnitAction& unit);
    static double getForward(const UnitAction& unit);
    static double getAttackDelay(const UnitAction& unit);
    static double getHitDelay(const UnitAction& unit);
    static std::string getSkillPathName(const UnitAction& unit);

    struct State {
        static constexpr const char* kModulePath = BattleDatabase::kModulePath;
        std::optional<ConfMap> confMap;
    };
};

}  // namespace vestrano
