#pragma once
// The battle constants, the action names of a soldier figure, and the monster look-ups of the
// battlefield and the hero tip (monsters.dat, skill.dat, soldier.dat, read at every call).
#include <cstdint>
#include <string>

#include "vestrano/features/battle/battle_enums.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

struct BattleConfig {
    static constexpr const char* kModulePath = "vestrano/battle/battle_config";
    static void load() {}  // keeps no state

    static constexpr int ANGER_BOILING_POINT = 400;
    static constexpr int EFFECT_ZORDER = 10;
    static constexpr int BATTLE_EFFECT_TAG = 7300;
    static constexpr int BATTLE_EFFECT_TAG_ALWAYS = 7301;

    // "attack", "stand", or the animation of skill 1, 3 or 5 from the timing table.
    static std::string getActionNameFromTable(double god, std::int64_t heroId, std::int64_t soldierLevel,
                                              std::int64_t soldierType, ACTION_DATA action);
    // Kind 0: the monster's icon path; any other kind its URL as it stands; "" without a row.
    static std::string getMonsterRes(double monsterId, int kind);
    static RowPtr getMonsterCfgByID(double monsterId);
    // SkillName of the skill.dat row of the monster's Soldier and Skill; "" when missing.
    static std::string getMonsterSkillName(double monsterId);
    // Title of the soldier.dat row of the monster's Soldier and SoldierLevel; "" when missing.
    static std::string getMosterSoldierTitle(double monsterId);
};

}  // namespace vestrano
