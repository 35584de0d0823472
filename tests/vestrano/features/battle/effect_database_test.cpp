/*
 * Loads small tab-separated tables through the battle fixture and reads them back through the
 * static getters of the effect and debuff databases. Effect rows are found by soldier kind and
 * skill together, debuff rows by their mask. Both tests load their table before the first lookup
 * and then compare single cells, including what a getter returns for an "NA" cell or a missing
 * row.
 */
#include "vestrano/features/battle/effect_database.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_fixture.h"
#include "vestrano/features/battle/debuff_database.h"

namespace vestrano {
namespace effect_database_test {

using Fx = BattleEffectDatabase;

// The 34 columns are two key cells, four groups of six (name, descr, sound, delay, x, y) and eight
// cells for the buffs and the text. Row strings must keep this order.
const char* kHeader =
    "Soldier\tSkill\tSelfEffect\tSelfDescr\tSelfSound\tSoundDelay\tSelfFixX\tSelfFixY\t"
    "HitEffect\tHitDescr\tHitSound\tSoundDelay2\tHitFixX\tHitFixY\t"
    "FootEffect\tFootDescr\tFootSound\tSoundDelay3\tFootFixX\tFootFixY\t"
    "EnemyFoot\tEnemyFootDescr\tEnemyFootSound\tSoundDelay4\tEnemyFootFixX\tEnemyFootFixY\t"
    "BuffEffect\tBuffFixX\tBuffFixY\tEnemyBuffEffect\tEnemyBuffFixX\tEnemyBuffFixY\tBuffDelay\tSkillText";

class EffectDatabaseTest : public testing::BattleTest {};

TEST_F(EffectDatabaseTest, RowsAreKeyedByKindAndSkillAndNAMeansNoElementExceptForTheHit) {
    table(Fx::kTable, kHeader,
          "3\t5\tself_fx\t1\tself.mp3\t2\t-10\t20\t"
          "hit_fx*0:3;4:6;\t0\tNA\t1\t5\t6\t"
          "NA\t1\t\t0\t0\t0\t"
          "under_fx\t1\tunder.mp3\t4\t1\t2\t"
          "buff\t7\t8\tenemy_buff\t-7\t-8\t12\tskill_text\n"
          "1\t0\tNA\t0\tNA\t0\t0\t0\tNA\t0\tNA\t0\t0\t0\tNA\t0\tNA\t0\t0\t0\tNA\t0\tNA\t0\t0\t0\t"
          "NA\t0\t0\tNA\t0\t0\t0\tNA\n");
    EXPECT_TRUE(Fx::sharedDb().count(773));  // 3 * 256 + 5

    auto self = Fx::getEffectSelf(3, 5);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->skinname, "self_fx");
    EXPECT_TRUE(self->descr);
    EXPECT_EQ(self->sound, "self.mp3");
    EXPECT_DOUBLE_EQ(self->soundDelay, 2);
    EXPECT_DOUBLE_EQ(self->fixX, -10);
    EXPECT_DOUBLE_EQ(self->fixY, 20);

    auto hit = Fx::getHit(3, 5);
    ASSERT_TRUE(hit);
    // The element keeps the whole cell in skin, while skinname is the part before the "*":
    // "hit_fx*0:3;4:6;" gives "hit_fx".
    EXPECT_EQ(hit->skin, "hit_fx*0:3;4:6;");
    EXPECT_EQ(hit->skinname, "hit_fx");
    EXPECT_FALSE(hit->descr);
    // FootDescr is 1 in this row, yet the "NA" in FootEffect alone is enough for no element.
    EXPECT_FALSE(Fx::getFoot(3, 5));
    ASSERT_TRUE(Fx::getOpFoot(3, 5));
    EXPECT_EQ(Fx::getOpFoot(3, 5)->skinname, "under_fx");
    EXPECT_EQ(Fx::getText(3, 5), "skill_text");
    EXPECT_EQ(Fx::getBuffActivator(3, 5), "buff");
    EXPECT_EQ(Fx::getBuffActivatorOffset(3, 5), (host::Point{7, 8}));
    EXPECT_EQ(Fx::getOpBuffActivator(3, 5), "enemy_buff");
    EXPECT_EQ(Fx::getOpBuffActivatorOffset(3, 5), (host::Point{-7, -8}));
    EXPECT_DOUBLE_EQ(Fx::getBuffActivatorDelay(3, 5), 12);

    // An all-"NA" row gives nothing but its hit element.
    EXPECT_FALSE(Fx::getEffectSelf(1, 0));
    ASSERT_TRUE(Fx::getHit(1, 0));
    EXPECT_EQ(Fx::getHit(1, 0)->skinname, "NA");
    EXPECT_FALSE(Fx::getOpFoot(1, 0));
    EXPECT_FALSE(Fx::getText(1, 0));
    EXPECT_FALSE(Fx::getBuffActivator(1, 0));
    EXPECT_FALSE(Fx::getOpBuffActivator(1, 0));

    // No row at all.
    EXPECT_FALSE(Fx::getHit(3, 6));
    EXPECT_FALSE(Fx::getEffectSelf(3, 6));
    // These two getters have no empty result, so a missing row reads as zeros, the same as a row
    // that holds zeros.
    EXPECT_EQ(Fx::getBuffActivatorOffset(3, 6), (host::Point{0, 0}));
    EXPECT_DOUBLE_EQ(Fx::getBuffActivatorDelay(3, 6), 0);
}

TEST_F(EffectDatabaseTest, DebuffRowsAreKeyedByTheirMask) {
    // The second row leaves its path and both offsets empty and must still load.
    table(DebuffDatabase::kTable,
          "DebffMask\tDebuffDescription\tDebuffresourcePath\tDebuffResourceType\tDebuffFixX\tDebuffFixY\tResource2\t"
          "ResText\tResTextColor",
          "8\tstunned\tstun_fx\t1\t3\t-4\ticon.png\tx2\tred\n"
          "16\tweak\t\t2\t\t\tweak.png\t-10%\tgreen\n");
    const DebuffElement* stun = DebuffDatabase::getDebuff(8);
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->path, "stun_fx");
    EXPECT_EQ(stun->resourceType, 1);
    EXPECT_DOUBLE_EQ(stun->fixX, 3);
    EXPECT_DOUBLE_EQ(stun->fixY, -4);
    EXPECT_EQ(stun->valueTextColor, "red");
    ASSERT_NE(DebuffDatabase::getDebuff(16), nullptr);
    EXPECT_EQ(DebuffDatabase::getDebuff(16)->resourceType, 2);
    EXPECT_EQ(DebuffDatabase::getDebuff(4), nullptr);
}

}  // namespace
}  // namespace vestrano
