/*
 * Opens the level-up panel, checks its empty notice and turning light, and closes it by either of
 * two widgets. Closing must also end the light's endless action, which would otherwise outlive the
 * panel.
 */
#include "vestrano/ui/level_up_popup.h"

#include <gtest/gtest.h>

#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace levelup_panel_test {

constexpr const char* kName = "level-up-panel";

class LevelUpPanelScreen : public testing::ScreenTest {
protected:
    LevelUpPanelScreen() : ScreenTest(LevelUpPanel::kModulePath) {}
};

TEST_F(LevelUpPanelScreen, ShowsAnEmptyNoticeUnderATurningLight) {
    LevelUpPanel::show();
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(text(kName, "level_up_bg_img/notice_tx"), "");
    // At an even speed, 90 degrees in 1.2 s makes a full turn in 4.8 s.
    host_.advance(1.2);
    EXPECT_NEAR(widget(kName, "light_img").getRotation(), 90, 1e-6);
    EXPECT_EQ(widget(kName, "light_img").getNumberOfRunningActions(), 1) << "it turns for ever";
    EXPECT_EQ(widget(kName, "know_btn").getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLOSE_EFFECT));
}

TEST_F(LevelUpPanelScreen, TheBackgroundOrTheButtonClosesItAndItsLightStops) {
    for (const char* closer : {"level_up_bg_img", "level_up_bg_img/know_btn"}) {
        LevelUpPanel::show();
        ASSERT_EQ(tap(kName, closer), "") << closer;
        EXPECT_FALSE(present(kName)) << closer;
        LevelUpPanel::update();  // none open: nothing to do
        host_.advance(0.1);
        // Counts the whole host's actions, so a light still turning after the close would show up
        // here.
        EXPECT_EQ(host_.actions().size(), 0u);
    }
}

}  // namespace
}  // namespace vestrano
