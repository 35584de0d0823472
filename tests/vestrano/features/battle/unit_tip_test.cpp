// The battlefield's hero tip: what it shows of a monster, its bars at and beyond their ends, and
// whose changes it follows.
#include "vestrano/features/battle/unit_tip.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battlefield_fixture.h"

namespace vestrano {
namespace hero_tip_test {

class HeroTipTest : public testing::SlayFieldTest {
protected:
    HeroTipTest() : SlayFieldTest(false) {}
    void SetUp() override {
        SlayFieldTest::SetUp();
        table("monsters.dat", "Id\tName\tLevel\tSoldier\tSkill\tURL",
              "20001\tBandit\t0\t2\t1\thero/abc_big.png\n20002\tChief\t30\t2\t1\t\n");
        table("skill.dat", "Soldier\tSkill\tSkillName", "2\t1\tWhirlwind\n");
    }
    std::string at(const HeroTip& tip, const char* name) { return host_.touch().find(tip.widget(), name).getText(); }
    double bar(const HeroTip& tip, const char* name) { return host_.touch().find(tip.widget(), name).getPercent(); }
};

TEST_F(HeroTipTest, AMonstersTipTakesItsRowsIconNameSkillAndLevel) {
    auto bandit = HeroTip::createTip(false, 20001, 2, 3, 9, 1000, 7, 4);
    ASSERT_NE(bandit, nullptr);
    EXPECT_EQ(host_.touch().find(bandit->widget(), "role_ico").getTexture(), "uires/ui_3rd/icon/hero/abc_icon.png");
    EXPECT_EQ(at(*bandit, "role_name_tx"), "Bandit");
    EXPECT_EQ(at(*bandit, "skill_name_tx"), "Whirlwind");  // from its own row, not the skill given
    EXPECT_EQ(at(*bandit, "lv_tx"), "7");                  // its row's level is 0
    EXPECT_EQ(at(*HeroTip::createTip(false, 20002, 2, 3, 9, 1000, 7, 4), "lv_tx"), "30");
    // Neither hero nor monster: the layout's look, the soldier icon; a soldier type outside 1..5
    // shows no icon.
    auto nobody = HeroTip::createTip(true, 555, 9, 3, 0, 1000, 7, 4);
    EXPECT_EQ(at(*nobody, "role_name_tx"), "");
    EXPECT_EQ(host_.touch().find(nobody->widget(), "soldiers_type_ico").getTexture(), "");
}

TEST_F(HeroTipTest, TheBarsShowTheirShareClampedAndTheTextsTheValueGiven) {
    struct Case {
        double total, health, power;
        std::string healthText, powerText;
        double healthBar, powerBar;
    };
    const std::vector<Case> cases = {
        {1000, 1200, 450, "1200/1000", "450/400", 100, 100},
        {1000, -5, -1, "-5/1000", "-1/400", 0, 0},
        {1000, 250, 100, "250/1000", "100/400", 25, 25},
        {0, 10, 0, "10/0", "0/400", 0, 0},  // no full health: an empty bar, no division
    };
    for (const auto& c : cases) {
        auto tip = HeroTip::createTip(true, 20001, 2, 3, 0, c.total, 1, 0);
        tip->updateHealth(c.health, false);
        tip->updatePower(c.power, false);
        EXPECT_EQ(at(*tip, "shibing_pt_tx"), c.healthText);
        EXPECT_EQ(at(*tip, "shiqi_pt_tx"), c.powerText);
        EXPECT_DOUBLE_EQ(bar(*tip, "shibing_exp_bar"), c.healthBar) << c.healthText;
        EXPECT_DOUBLE_EQ(bar(*tip, "shiqi_exp_bar"), c.powerBar) << c.powerText;
    }
    // Animated, the bar runs there in 0.3 s.
    auto tip = HeroTip::createTip(true, 20001, 2, 3, 0, 1000, 1, 0);
    tip->updateHealth(1000, false);
    host_.windows().AddToTopView(tip->widget());
    tip->updateHealth(500, true);
    host_.advance(0.31);
    EXPECT_DOUBLE_EQ(bar(*tip, "shibing_exp_bar"), 50);
    host::Widget(tip->widget()).removeFromParent();
}

TEST_F(HeroTipTest, ATipFollowsOnlyItsOwnUnit) {
    auto tip = HeroTip::createTip(false, 20001, 2, 3, 0, 1000, 1, 4);
    EXPECT_TRUE(tip->match(false, 20001, 4));
    EXPECT_FALSE(tip->match(false, 20001, 5)) << "the same monster in another slot";
    EXPECT_FALSE(tip->match(true, 20001, 4));
    EXPECT_FALSE(tip->match(false, 20002, 4));
}

}  // namespace
}  // namespace vestrano
