#pragma once
// The playback clock of the battle player: the unit time (seconds per timing unit) on a
// stack of levels, the play-speed mode that picks it and the fight-effects switch.
// Registers the host entry getCoreBattleUnitTime.
#include <array>

namespace vestrano {

class CoreBattle {
public:
    static constexpr const char* kModulePath = "vestrano/battle/corebattle/corebattle";
    static constexpr int UT_MAX_DEPTH = 32;
    static constexpr double kNormalUnitTime = 0.1;
    static constexpr double kFastUnitTime = 0.04;

    static void load();
    static void destroy();

    static double getUnitTime();
    static void setUnitTime(double seconds);
    // Opens a level holding the unit time in force; nothing at 32 levels.
    static void duplicateUnitTime();
    // Closes a level; nothing at level 1.
    static void popUnitTime();
    [[nodiscard]] static int unitTimeTop();

    // Mode 0 sets the level in force to "PlaySpeed", any other to "PlaySpeedHi".
    static void setBattlePlaySpeedMode(int mode);
    static void flipBattlePlaySpeedMode();
    [[nodiscard]] static int getBattlePlaySpeedMode();

    static void flipFightEffectOn();
    [[nodiscard]] static bool isFightEffectOn();

    // The two speeds of global.dat, read at each use. A value that is absent, not a number
    // or not above 0 gives 0.1 and 0.04: a unit time of 0 or less would stall every wait.
    [[nodiscard]] static double normalSpeed();
    [[nodiscard]] static double fastSpeed();

    struct State {
        static constexpr const char* kModulePath = CoreBattle::kModulePath;
        std::array<double, UT_MAX_DEPTH> unitTimeStack{kNormalUnitTime};
        int unitTimeTop = 1;
        int battleSpeedMode = 0;
        bool fightEffectOn = true;
    };
};

// The unit time of the battle player in use: ours with FROM_VST set, else the host's.
double getCoreBattleUnitTime();

}  // namespace vestrano
