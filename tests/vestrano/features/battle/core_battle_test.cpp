/*
 * Checks the battle clock and display switches that CoreBattle keeps as shared state: a stack of
 * unit times, one speed mode and one effects flag. The time in force is the top level's;
 * duplicating pushes a copy of it and popping returns to the one below. Setting a mode writes that
 * mode's time, from the globals or a fallback, into the top level. load() puts the time and the
 * flag back to their start values.
 */
#include "vestrano/features/battle/core_battle.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"

namespace vestrano {
namespace corebattle_test {

using Core = CoreBattle;
class CoreBattleTest : public testing::BattleTest {};

TEST_F(CoreBattleTest, StartsAtNormalSpeedWithEffectsShownAndLevelsStackTheUnitTime) {
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.1);
    EXPECT_EQ(Core::getBattlePlaySpeedMode(), 0);
    EXPECT_TRUE(Core::isFightEffectOn());

    // The fast time goes into the pushed copy, so popping brings 0.1 back. The mode is not stacked
    // and stays 1.
    Core::duplicateUnitTime();
    Core::setBattlePlaySpeedMode(1);  // PlaySpeedHi absent
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.04);
    Core::popUnitTime();
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.1);
    EXPECT_EQ(Core::getBattlePlaySpeedMode(), 1);

    // A flip is not simply 1 - mode: from 2 it goes to 0, and from 0 to 1.
    Core::setBattlePlaySpeedMode(2);
    Core::flipBattlePlaySpeedMode();
    EXPECT_EQ(Core::getBattlePlaySpeedMode(), 0);
    Core::flipBattlePlaySpeedMode();
    EXPECT_EQ(Core::getBattlePlaySpeedMode(), 1);
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.04);

    Core::flipFightEffectOn();
    EXPECT_FALSE(Core::isFightEffectOn());
    // A second start-up begins afresh.
    CoreBattle::load();
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.1);
    EXPECT_TRUE(Core::isFightEffectOn());
}

TEST_F(CoreBattleTest, TheStackStopsAt32LevelsAndAtLevel1) {
    Core::setUnitTime(0.3);
    for (int i = 0; i < 40; ++i) Core::duplicateUnitTime();
    EXPECT_EQ(Core::unitTimeTop(), 32);
    Core::setUnitTime(0.9);
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.9);
    for (int i = 0; i < 40; ++i) Core::popUnitTime();
    EXPECT_EQ(Core::unitTimeTop(), 1);
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.3);
    // The level below a full stack kept the time copied into it.
    for (int i = 0; i < 31; ++i) Core::duplicateUnitTime();
    // The 0.9 once written to level 32 is gone too, since each push copies the level below over
    // what was there.
    EXPECT_DOUBLE_EQ(Core::getUnitTime(), 0.3);
}

TEST_F(CoreBattleTest, SpeedsComeFromGlobalsAndFallBackWhenUnusable) {
    struct Case {
        const char* value;
        double normal;
    };
    // Text, nothing, zero and a negative number are all refused, since a unit time must be above
    // zero.
    for (const Case& c : {Case{"0.08", 0.08}, Case{"abc", 0.1}, Case{"", 0.1}, Case{"0", 0.1}, Case{"-0.2", 0.1}}) {
        globals(std::string("1\tPlaySpeed\t") + c.value + "\n2\tPlaySpeedHi\t" + c.value + "\n");
        GameData::instance().purge();
        Core::setBattlePlaySpeedMode(0);
        EXPECT_DOUBLE_EQ(Core::getUnitTime(), c.normal) << c.value;
        Core::setBattlePlaySpeedMode(1);
        // Both rows hold the same value, so a usable 0.08 serves for the fast mode as well;
        // otherwise its own fallback, 0.04, applies.
        EXPECT_DOUBLE_EQ(Core::getUnitTime(), c.normal == 0.1 ? 0.04 : c.normal) << c.value;
    }
}

TEST_F(CoreBattleTest, TheHostAsksTheUnitTimeOfThePlayerInUse) {
    // Two different times, so the result tells which player was asked: the host's 0.07 until
    // FROM_VST is 1, then CoreBattle's 0.2.
    host_.battle().setUnitTime(0.07);
    Core::setUnitTime(0.2);
    EXPECT_DOUBLE_EQ(getCoreBattleUnitTime(), 0.07);
    EXPECT_EQ(host_.callEntry("getCoreBattleUnitTime"), 0.07);
    BATTLE_MODE::instance().FROM_VST = 1;
    EXPECT_DOUBLE_EQ(getCoreBattleUnitTime(), 0.2);
    EXPECT_EQ(host_.callEntry("getCoreBattleUnitTime"), 0.2);
}

}  // namespace
}  // namespace vestrano
