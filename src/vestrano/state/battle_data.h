#pragma once
// The result record of the fight about to be replayed, kept for the victory and defeat screens,
// the growth advice of the last fight, and the star count of the last campaign fight. Registers the host entry isDuplicateFirstKill.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class BattleData {
public:
    static constexpr const char* kModulePath = "vestrano/data/battle_data";
    static void load();
    static void destroy();

    // Keeps the record itself: a later change through getBattleData is seen by every reader.
    static void saveBattleData(Json record);
    // The kept record; an empty record before any save and after a clear.
    static Json& getBattleData();
    static void clearBattleData();
    static void setLastBattleGainStar(const Json& stars);
    // 0 when never set (or set to something that is not a number).
    static double getLastBattleGainStar();
    // The growth advice a fight's reply gave (`be_strong`), for the defeat screen; null without.
    static void setBeStrongData(const Json& advice);
    static const Json& getBeStrongData();
};

// 1 when the kept record's `first_kill` is present and not false (nor null), else 0.
int isDuplicateFirstKill();

}  // namespace vestrano
