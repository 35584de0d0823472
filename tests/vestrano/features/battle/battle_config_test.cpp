/*
 * Checks how BattleConfig turns ids into names and paths by joining small in-memory tables. SetUp
 * writes monster, skill and soldier rows before each test; a monster row then leads to its skill
 * name or title through the soldier kind it names. Action names take another route, through the
 * timing table that BattleDatabase reads, which the second test fills itself.
 */
#include "vestrano/features/battle/battle_config.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"

namespace vestrano {
namespace battle_config_test {

class BattleConfigTest : public testing::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        table("monsters.dat", "Id\tName\tSoldier\tSoldierLevel\tSkill\tURL",
              "1001\tWolf\t2\t3\t4\thero/wolf_big.png\n"
              "1002\tGhost\t5\t1\t9\tmonster/hero/ghost.png\n");
        // Monster 1001 has soldier 2 and skill 4, so row 1 fails on the skill, row 2 gives Howl,
        // and row 3 shows that the first match wins.
        table("skill.dat", "Id\tSoldier\tSkill\tSkillName", "1\t2\t3\tWrong\n2\t2\t4\tHowl\n3\t2\t4\tLater\n");
        table("soldier.dat", "Id\tSoldier\tLevel\tTitle", "1\t2\t3\tPack leader\n");
    }
};

TEST_F(BattleConfigTest, MonsterLookupsReadTheirRowsAtEveryCall) {
    EXPECT_EQ(BattleConfig::getMonsterRes(1001, 0), "uires/ui_3rd/icon/hero/wolf_icon.png");
    EXPECT_EQ(BattleConfig::getMonsterRes(1001, 1), "hero/wolf_big.png");
    // Without a _big.png ending nothing is cut off: _icon.png goes after the whole name, .png
    // included.
    EXPECT_EQ(BattleConfig::getMonsterRes(1002, 0), "uires/ui_3rd/icon/hero/monster/ghost.png_icon.png");
    EXPECT_EQ(BattleConfig::getMonsterRes(1009, 0), "");
    ASSERT_NE(BattleConfig::getMonsterCfgByID(1001), nullptr);
    EXPECT_EQ(BattleConfig::getMonsterCfgByID(1001)->get("Name"), "Wolf");
    EXPECT_EQ(BattleConfig::getMonsterCfgByID(7), nullptr);

    EXPECT_EQ(BattleConfig::getMonsterSkillName(1001), "Howl");
    EXPECT_EQ(BattleConfig::getMonsterSkillName(1002), "");
    EXPECT_EQ(BattleConfig::getMonsterSkillName(1009), "");
    EXPECT_EQ(BattleConfig::getMosterSoldierTitle(1001), "Pack leader");
    EXPECT_EQ(BattleConfig::getMosterSoldierTitle(1002), "");
}

TEST_F(BattleConfigTest, ActionNamesComeFromTheTimingTableForTheThreeSkills) {
    table(BattleDatabase::kTable,
          "god\tsoldier\tlevel\tattackName\tskillName1\tskillName3\tskillName5", "0\t2\t3\tswing\tspin\tcharge\tstorm\n");
    // The level 3 comes before the kind 2 here, the reverse of the table's columns.
    auto name = [](ACTION_DATA a) { return BattleConfig::getActionNameFromTable(0, 11, 3, 2, a); };
    // The row's attackName, swing, is not used for a plain attack.
    EXPECT_EQ(name(ACTION_DATA::ATTACK), "attack");
    EXPECT_EQ(name(ACTION_DATA::STAND), "stand");
    EXPECT_EQ(name(ACTION_DATA::HURT), "stand");
    EXPECT_EQ(name(ACTION_DATA::DEAD), "stand");
    EXPECT_EQ(name(ACTION_DATA::SKILL1), "spin");
    EXPECT_EQ(name(ACTION_DATA::SKILL3), "charge");
    EXPECT_EQ(name(ACTION_DATA::SKILL5), "storm");
    EXPECT_EQ(BattleConfig::getActionNameFromTable(0, 11, 4, 2, ACTION_DATA::SKILL3), "attack");
}

}  // namespace
}  // namespace vestrano
