/*
 * Opens the small formation menu once per button, taps it, and checks which choice reaches the
 * callback and that the menu closes afterwards.
 */
#include "vestrano/features/formation/formation_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace embattle_btn_panel_test {

constexpr const char* kName = "embattle-btn-panel";

class EmBattleBtnPanelScreen : public testing::ScreenTest {
protected:
    EmBattleBtnPanelScreen() : ScreenTest(EmBattleBtnPanel::kModulePath) {}
    void open() {
        EmBattleBtnPanel::show([this](const std::string& choice) { choices_.push_back(choice); });
        host_.advance(0.5);
        ASSERT_TRUE(present(kName));
    }
    std::vector<std::string> choices_;
};

TEST_F(EmBattleBtnPanelScreen, EachButtonReportsItsChoiceAndTheBackgroundNone) {
    // Each case pairs a widget with the full list of choices expected. An empty list means the
    // callback must not run at all, so a background tap only closes the menu.
    const struct {
        const char* widget;
        std::vector<std::string> choices;
    } cases[] = {
        {"embattle_bg_img/exchange_btn", {"exchange"}},
        {"embattle_bg_img/fire_btn", {"putdown"}},
        {"embattle_bg_img", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        // The fixture lives through all the cases, so the last case's choice has to be dropped
        // first.
        choices_.clear();
        open();
        ASSERT_EQ(tap(kName, c.widget), "");
        host_.advance(0.5);
        EXPECT_EQ(choices_, c.choices);
        EXPECT_FALSE(present(kName));
    }
    EmBattleBtnPanel::show();  // no callback: the choice goes nowhere
    host_.advance(0.5);
    ASSERT_EQ(tap(kName, "embattle_bg_img/fire_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
}

}  // namespace
}  // namespace vestrano
