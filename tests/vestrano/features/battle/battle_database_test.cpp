/*
 * Checks that BattleDatabase finds the timing row of a unit and turns its cells into times, flags
 * and animation names. A test writes rows, describes a unit as a UnitAction and asks the getters
 * about it. The unit's god flag, kind, level and id pick the row, and its skill picks one of four
 * column groups in it. The rows are parsed once into a shared map, so a changed table shows only
 * after a purge, while the play speed is applied at the time of the call.
 */
#include "vestrano/features/battle/battle_database.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"
#include "vestrano/features/battle/battle_enums.h"

namespace vestrano {
namespace battle_database_test {

using DB = BattleDatabase;

// Each of the four groups has eight columns. The normal attack's group mixes names ending in sk0
// with names that carry no number, unlike the groups for 1, 3 and 5.
const char* kHeader =
    "god\tsoldier\tlevel\tforward\topposite\tattacksk0\teffectsk0\tsoundsk0\thurtsk0\tpostAttackDelay\tattackName\t"
    "forward1\topposite1\tattacksk1\teffectsk1\tsoundsk1\thurtsk1\tpostAttackDelay1\tskillName1\t"
    "forward3\topposite3\tattacksk3\teffectsk3\tsoundsk3\thurtsk3\tpostAttackDelay3\tskillName3\t"
    "forward5\topposite5\tattacksk5\teffectsk5\tsoundsk5\thurtsk5\tpostAttackDelay5\tskillName5";

class BattleDatabaseTest : public testing::BattleTest {
protected:
    void rows(const std::string& text) { table(DB::kTable, kHeader, text); }
    // Takes kind before level, while UnitAction stores level before kind. The id 7 is arbitrary,
    // since a troop's row is found without it.
    static UnitAction troop(std::int64_t kind, std::int64_t level, std::int64_t skill) {
        return {0, 7, level, kind, skill};
    }
};

// A row: god, soldier, level, then four slots of (forward, opposite, attack, effect, sound,
// hurt, post, name).
std::string row(int god, int soldier, int level, const std::string& s0, const std::string& s1,
                const std::string& s3, const std::string& s5) {
    // A slot string must bring eight cells, so seven tabs, or the later slots shift into the wrong
    // columns.
    return std::to_string(god) + "\t" + std::to_string(soldier) + "\t" + std::to_string(level) + "\t" + s0 + "\t" +
           s1 + "\t" + s3 + "\t" + s5 + "\n";
}

TEST_F(BattleDatabaseTest, KeysPickTroopRowsByKindAndLevelAndHeroRowsById) {
    rows(row(0, 2, 3, "2\t1\t3\t4\t5\t6\t7\tatk", "0\t0\t1\t1\t1\t1\t1\ts1", "8\t0\t9\t9\t9\t9\t9\ts3", "0\t1\t0\t0\t0\t0\t0\ts5") +
         row(1, 40, 9, "1\t0\t0\t0\t0\t10\t0\thero_atk", "0\t0\t0\t0\t0\t0\t0\th1", "0\t0\t0\t0\t0\t0\t0\th3",
             "0\t0\t0\t0\t0\t0\t0\th5"));
    EXPECT_TRUE(DB::sharedDb().count(515));     // 2 * 256 + 3
    EXPECT_TRUE(DB::sharedDb().count(100040));  // 100000 + 40

    const UnitAction normal = troop(2, 3, 0);
    // One unit is 0.1 until a test changes the speed mode, so the cell 2 reads 0.2.
    EXPECT_DOUBLE_EQ(DB::getForward(normal), 0.2);
    EXPECT_TRUE(DB::isForOpposite(normal));
    EXPECT_DOUBLE_EQ(DB::getAttackDelay(normal), 0.3);
    EXPECT_DOUBLE_EQ(DB::getAttackEffectDelay(normal), 0.4);
    EXPECT_DOUBLE_EQ(DB::getAttackSoundDelay(normal), 0.5);
    EXPECT_DOUBLE_EQ(DB::getHitDelay(normal), 0.6);
    EXPECT_DOUBLE_EQ(DB::getAttackPostDelay(normal), 0.7);
    EXPECT_EQ(DB::getSkillPathName(normal), "atk");
    // Skill ids 3 and 4 share the skill-3 columns; 1 and 2 the skill-1 ones; 5 and 6 skill 5.
    EXPECT_EQ(DB::getSkillPathName(troop(2, 3, 4)), "s3");
    EXPECT_DOUBLE_EQ(DB::getForward(troop(2, 3, 3)), 0.8);
    EXPECT_EQ(DB::getSkillPathName(troop(2, 3, 2)), "s1");
    EXPECT_FALSE(DB::isForOpposite(troop(2, 3, 1)));
    EXPECT_EQ(DB::getSkillPathName(troop(2, 3, 6)), "s5");
    EXPECT_TRUE(DB::isForOpposite(troop(2, 3, 5)));

    // A hero in person is keyed by its id whatever its troop level and kind.
    const UnitAction hero{1, 40, 5, 3, 0};
    EXPECT_EQ(DB::getSkillPathName(hero), "hero_atk");
    EXPECT_DOUBLE_EQ(DB::getHitDelay(hero), 1.0);
    // Any other god flag keys the troop kind as a hero id.
    EXPECT_EQ(DB::getSkillPathName({2, 1, 0, 40, 0}), "hero_atk");
}

TEST_F(BattleDatabaseTest, UnitsWithoutARowOrSkillsWithoutASlotGetTheFallbacksAtAnySpeed) {
    rows(row(0, 3, 1, "2\t1\t3\t4\t5\t6\t7\tatk", "0\t0\t0\t0\t0\t0\t0\ts1", "0\t0\t0\t0\t0\t0\t0\ts3",
             "0\t0\t0\t0\t0\t0\t0\ts5"));
    for (int mode : {0, 1}) {
        CoreBattle::setBattlePlaySpeedMode(mode);
        // The first unit has no row at level 2; the other two have one, but skills 7 and -1 belong
        // to no column group.
        for (const UnitAction& u : {troop(3, 2, 0), troop(3, 1, 7), troop(3, 1, -1)}) {
            // The fallbacks are not scaled: 0.15 and 0.5 stay the same in both speed modes.
            EXPECT_DOUBLE_EQ(DB::getForward(u), 0.15);
            EXPECT_DOUBLE_EQ(DB::getHitDelay(u), 0.5);
            EXPECT_DOUBLE_EQ(DB::getAttackSoundDelay(u), 0.1);
            EXPECT_DOUBLE_EQ(DB::getAttackEffectDelay(u), 0);
            EXPECT_DOUBLE_EQ(DB::getAttackDelay(u), 0);
            EXPECT_DOUBLE_EQ(DB::getAttackPostDelay(u), 0);
            EXPECT_TRUE(DB::isForOpposite(u));
            EXPECT_EQ(DB::getSkillPathName(u), "attack");
        }
        // These two kinds have no row either, but their forward fallback is 0 instead of 0.15.
        EXPECT_DOUBLE_EQ(DB::getForward(troop(static_cast<int>(SOLDIER_TYPE::COUNSELORS), 1, 0)), 0);
        EXPECT_DOUBLE_EQ(DB::getForward(troop(static_cast<int>(SOLDIER_TYPE::FEMALE), 1, 0)), 0);
    }
}

TEST_F(BattleDatabaseTest, TimesScaleWithTheUnitTimeInForceAtTheQuestion) {
    rows(row(0, 1, 1, "0\t0\t0\t0\t0\t5\t0\tatk", "0\t0\t0\t0\t0\t0\t0\ts1", "0\t0\t0\t0\t0\t0\t0\ts3",
             "0\t0\t0\t0\t0\t0\t0\ts5"));
    EXPECT_DOUBLE_EQ(DB::getHitDelay(troop(1, 1, 0)), 0.5);
    // No purge is needed: the same cell 5 gives 5 x 0.1 and then 5 x 0.04, so the map has to keep
    // unscaled numbers.
    CoreBattle::setBattlePlaySpeedMode(1);
    EXPECT_DOUBLE_EQ(DB::getHitDelay(troop(1, 1, 0)), 0.2);
}

TEST_F(BattleDatabaseTest, EmptyOrBadCellsReadAsZeroTheLaterRowWinsAndPurgeRereads) {
    rows(row(0, 1, 1, "\tx\t\t\t\t9\t\tfirst", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t") +
         row(0, 1, 1, "\tx\t\tno\t\t\t\tsecond", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t"));
    const UnitAction u = troop(1, 1, 0);
    EXPECT_EQ(DB::getSkillPathName(u), "second");
    // The second row replaces the first one whole, so the 9 in the first row's hurt cell is lost.
    EXPECT_DOUBLE_EQ(DB::getHitDelay(u), 0);
    EXPECT_DOUBLE_EQ(DB::getAttackEffectDelay(u), 0);
    EXPECT_FALSE(DB::isForOpposite(u));
    // The slot exists, so its empty name is returned as it is; the attack fallback is for missing
    // rows or slots.
    EXPECT_EQ(DB::getSkillPathName(troop(1, 1, 1)), "");

    rows(row(0, 1, 1, "0\t0\t0\t0\t0\t0\t0\tthird", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t", "\t\t\t\t\t\t\t"));
    EXPECT_EQ(DB::getSkillPathName(u), "second");  // built once
    // GameData is cleared before the map, so that the rebuild on the next question starts from the
    // new table text.
    GameData::instance().purge();
    DB::purge();
    EXPECT_EQ(DB::getSkillPathName(u), "third");
}

}  // namespace
}  // namespace vestrano
