/*
 * Covers the splash that announces a new function and sends its icon to the matching building. A
 * tap either starts the flight, when the function has a button on screen, or closes the splash at
 * once; both ways end by reporting the function id, which completes the step's OpenSystem action.
 * Opening again while the splash shows reuses it with another icon. The city must be built first
 * wherever a flight is expected, since its buttons are the targets.
 */
#include "vestrano/features/tutorial/new_function_popup.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/city_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace open_new_function_panel_test {

using P = PlayerGuideData;
constexpr const char* kName = OpenNewFunctionPanel::kScreenName;
constexpr double kArrived = OpenNewFunctionPanel::kFlightSeconds + 0.05;

class OpenNewFunctionPanelScreen : public testing::ScreenTest {
protected:
    OpenNewFunctionPanelScreen() : ScreenTest(OpenNewFunctionPanel::kModulePath) {}
    void buildCity() {
        host_.city().OpenMainCity();
        host_.advance(0.05);
    }
    host::Widget icon() { return widget(kName, "function_img"); }
    bool done(std::size_t i) { return P::getCurStepData()->actions.at(i).complete; }
};

TEST_F(OpenNewFunctionPanelScreen, TheIconFliesIntoItsBuildingAndItsArrivalReports) {
    // Function 4 flies to the tavern's button, which exists once the city is built; without it the
    // tap would close the splash.
    buildCity();
    testing::useGuide("1\t\tOpenSystem,4\t\t\t\t\t\t\n", 1);
    P::doActions();
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(icon().getTexture(), "uires/ui_3rd/common/function/open_new_function/tavern.png");
    EXPECT_EQ(widget(kName, "yellow_light_1_img").getNumberOfRunningActions(), 1);
    EXPECT_EQ(tap(kName, "bottom_bg_img"), "");
    EXPECT_EQ(tap(kName, "bottom_bg_img"), "");  // a second tap while it flies: one flight, one report
    EXPECT_FALSE(visible(kName, "title_img"));
    EXPECT_FALSE(visible(kName, "yellow_light_2_img"));
    // Read before the clock moves, so this is still the place the flight starts from although the
    // tap has been made.
    const host::Point home = icon().getPosition();
    host_.advance(OpenNewFunctionPanel::kFlightSeconds / 2);
    EXPECT_FALSE(done(0));  // reported on arrival only
    // Half way to the building's centre, shrinking towards a tenth of its size.
    const host::Widget tavern = getBuildBtn("tavern_btn");
    const host::Size size = tavern.getSize();
    // Both corners are converted to world space and averaged, which gives the button's centre
    // whatever its anchor or parent.
    const host::Point low = tavern.convertToWorldSpace({0, 0});
    const host::Point high = tavern.convertToWorldSpace({size.width, size.height});
    EXPECT_NEAR(icon().getPosition().x, (home.x + (low.x + high.x) / 2) / 2, 1);
    EXPECT_NEAR(icon().getPosition().y, (home.y + (low.y + high.y) / 2) / 2, 1);
    // Half way from full size to a tenth: (1 + 0.1) / 2 = 0.55.
    EXPECT_NEAR(icon().getScaleX(), 0.55, 0.01);
    // Together with the half already flown this comes to kArrived, the flight plus 0.05.
    host_.advance(kArrived - OpenNewFunctionPanel::kFlightSeconds / 2);
    EXPECT_FALSE(present(kName));
    EXPECT_TRUE(done(0));
    // The target position is logged once, which confirms that the second tap started no flight of
    // its own.
    EXPECT_EQ(linesHolding("pos_center = "), 1);
}

TEST_F(OpenNewFunctionPanelScreen, WithoutATargetButtonTheTapClosesAtOnce) {
    struct Case {
        int funcID;
        const char* icon;  // "" the layout's own
    };
    for (const Case& c : {Case{1, "uires/ui_3rd/common/function/open_new_function/duplicate.png"}, Case{11, ""}}) {
        SCOPED_TRACE(c.funcID);
        // A fresh table for each round makes the action incomplete again; otherwise the first
        // round's report could not be told from the second's.
        testing::useGuide("1\t\tOpenSystem," + std::to_string(c.funcID) + "\t\t\t\t\t\t\n", 1);
        OpenNewFunctionPanel::open(c.funcID);  // no city: no campaign button
        ASSERT_TRUE(present(kName));
        // An empty string in the case stands for a function without a picture of its own, which
        // shows the layout's function.png.
        EXPECT_EQ(icon().getTexture(), *c.icon ? c.icon : "uires/ui_3rd/common/function/open_new_function/function.png");
        EXPECT_EQ(tap(kName, "bottom_bg_img"), "");
        EXPECT_FALSE(present(kName));
        EXPECT_TRUE(done(0));
        host_.advance(0.1);
    }
    OpenNewFunctionPanel::open(3);  // the next open builds it again
    EXPECT_TRUE(present(kName));
}

TEST_F(OpenNewFunctionPanelScreen, AnOpenWhileShownLaysTheSameSplashOutAgain) {
    OpenNewFunctionPanel::open(3);
    // Function 6 takes over the window of function 3, so the list of shown windows holds the name
    // once and the icon is the later one.
    OpenNewFunctionPanel::open(6);
    int shown = 0;
    for (const auto& obj : host_.windows().shown()) shown += obj.name() == kName ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(icon().getTexture(), "uires/ui_3rd/common/function/open_new_function/smelt.png");
}

}  // namespace
}  // namespace vestrano
