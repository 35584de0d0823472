#pragma once
// The enumerations the battle player shares: the playback states of the round driver, the
// troop kinds of the hero and monster tables, and the actions of a soldier figure.
namespace vestrano {

enum class PLAYER_STATE : int { UNKNOWN = 0, ABOUTTOPLAY = 1, PLAYING = 2, PAUSED = 3, OVER = 4 };

// The `Soldier` column of role.dat and monsters.dat.
enum class SOLDIER_TYPE : int { KNIFESHILED = 1, PIKEMEN = 2, CAVALRY = 3, COUNSELORS = 4, FEMALE = 5 };

enum class ACTION_DATA : int {
    STAND = 0,
    ATTACK = 1,
    HURT = 2,
    DEAD = 3,
    SKILL1 = 4,
    SKILL3 = 5,
    SKILL5 = 6,
    ACTION_MAX = 7,
};

struct BattleEnums {
    static constexpr const char* kModulePath = "vestrano/battle/enums";
    static void load() {}  // compile-time tables only
};

}  // namespace vestrano
