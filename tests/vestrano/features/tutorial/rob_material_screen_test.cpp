/*
 * Shows the material robbing notice through a tutorial step and closes it with each of its two
 * buttons. Here the action is complete as soon as the notice shows, so the step does not wait for
 * a tap.
 */
#include "vestrano/features/tutorial/rob_material_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace rob_material_panel_test {

constexpr const char* kName = RobMaterialPanel::kScreenName;

class RobMaterialPanelScreen : public testing::ScreenTest {
protected:
    RobMaterialPanelScreen() : ScreenTest(RobMaterialPanel::kModulePath) {}
};

TEST_F(RobMaterialPanelScreen, ItsShowingCompletesTheActionAndEitherButtonCloses) {
    for (const char* button : {"experience_btn", "close_btn"}) {
        SCOPED_TRACE(button);
        // The table is loaded anew for each button, because the first round has already completed
        // its action and doActions would have nothing left to open.
        testing::useGuide("1\t\tOpenSystem,10\t\t\t\t\t\t\n", 1);
        PlayerGuideData::doActions();
        ASSERT_TRUE(present(kName));
        EXPECT_TRUE(PlayerGuideData::checkActions());  // before any tap
        EXPECT_EQ(text(kName, "info_1_tx"), "Materials can be robbed!");
        EXPECT_EQ(tap(kName, std::string("main_img/") + button), "");
        EXPECT_FALSE(present(kName));
        host_.advance(0.1);
    }
}

}  // namespace
}  // namespace vestrano
