/*
 * Checks the hero tip popup: where its figures come from, and that it opens and closes with or
 * without a record. roleTip turns a record into display texts, and the popup tests read the labels
 * after a short step of the host's clock.
 */
#include "vestrano/features/heroes/hero_tip_screen.h"

#include <gtest/gtest.h>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_tips_panel_test {

constexpr const char* kTip = RoleTipsPanel::kScreenName;

class RoleTipsPanelScreen : public testing::ScreenTest {
protected:
    RoleTipsPanelScreen() : ScreenTest(RoleTipsPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
    }
};

// Hero 2 is owned and hero 18 is not, yet both get a name from the id alone. The tap on the
// background is one of two ways to close.
TEST_F(RoleTipsPanelScreen, AHeroAMonsterAndAHeroNotOwned) {
    EXPECT_EQ(roleTip(Json{{"rid", 2}}).name, "Crimson Archer");
    const RoleTip monster = roleTip(Json{{"rid", 100001}, {"attack", 40}});
    EXPECT_EQ(monster.attack, "40") << "a monster's figures come from the record";
    EXPECT_EQ(roleTip(Json{{"rid", 18}}).name, "Scarlet General");
    RoleTipsPanel::show(Json{{"rid", 2}});
    host_.advance(0.1);
    ASSERT_TRUE(present(kTip));
    EXPECT_EQ(text(kTip, "tips_bg_img/tips_img/role_name_tx"), "Crimson Archer");
    EXPECT_NE(text(kTip, "tips_bg_img/tips_img/attack_num_tx"), "");
    ASSERT_EQ(tap(kTip, "tips_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kTip));
}

// A null record leaves a logged line and blank labels, but the close button must still work.
TEST_F(RoleTipsPanelScreen, WithoutARecordItOpensEmptyAndCloses) {
    RoleTipsPanel::show(Json());
    host_.advance(0.1);
    ASSERT_TRUE(present(kTip));
    EXPECT_EQ(text(kTip, "tips_bg_img/tips_img/role_name_tx"), "");
    EXPECT_GT(linesHolding("must be here ..."), 0);
    ASSERT_EQ(tap(kTip, "tips_bg_img/close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kTip));
}

}  // namespace
}  // namespace vestrano
