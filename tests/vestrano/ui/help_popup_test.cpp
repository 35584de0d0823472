/*
 * Opens the help panel by key and reads the text, layout and close button from the widgets the
 * host shows. One panel exists at a time: show does nothing while one is open, and either close()
 * or the button takes it away.
 */
#include "vestrano/ui/help_popup.h"

#include <gtest/gtest.h>

#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace help_panel_test {

constexpr const char* kName = "help-panel-in-vst";

class HelpPanelScreen : public testing::ScreenTest {
protected:
    HelpPanelScreen() : ScreenTest(HelpPanel::kModulePath) {}
};

TEST_F(HelpPanelScreen, ShowsTheKeysTextAtTheTopOfAVerticalScrollView) {
    HelpPanel::show("Shop");
    ASSERT_TRUE(present(kName));
    host::Widget view = widget(kName, "content_sv");
    EXPECT_EQ(view.getDirection(), host::ScrollDirection::Vertical);
    EXPECT_TRUE(view.isClippingEnabled());
    // at() throws when the scroll view is empty, so a label that was not moved in fails the test
    // here.
    host::Widget label = view.getChildren().at(0);
    EXPECT_EQ(label.getName(), "content_label");
    EXPECT_EQ(label.getText(), "The shop restocks every day at 05:00. Goods bought with gold are limited per day.");
    EXPECT_EQ(label.getTextAreaSize().width, 720);
    EXPECT_EQ(label.getTextAreaSize().height, 400);
    EXPECT_EQ(label.getAnchorPoint(), (host::Point{0, 1}));
    EXPECT_EQ(view.getChildrenCount(), 1) << "the label moved, it was not copied";
    // The grey backdrop has to span the window, whatever width the panel itself has.
    EXPECT_EQ(widget(kName, "grey_bg_img").getSize().width, host_.director().getWinSize().width);

    EXPECT_EQ(widget(kName, "close_btn").getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLOSE_EFFECT));
    EXPECT_EQ(tap(kName, "close_btn"), "");
    EXPECT_FALSE(present(kName));
}

TEST_F(HelpPanelScreen, AKeyWithoutARowShowsNothing) {
    HelpPanel::show("NoSuchFeature");
    EXPECT_FALSE(present(kName));
    // Checked besides the name, so that no other window is opened for an unknown key either.
    EXPECT_TRUE(host_.windows().shown().empty());
}

TEST_F(HelpPanelScreen, ASecondShowWhileOneIsOpenDoesNothingAndCloseHidesIt) {
    HelpPanel::show("Rank");
    HelpPanel::show("Hook");
    EXPECT_EQ(host_.windows().shown().size(), 1u);
    // The text is still that of "Rank": the second call neither stacks a panel nor swaps the text.
    EXPECT_EQ(widget(kName, "content_label").getText(), "Challenge players ranked above you. Each day brings five free challenges.");
    HelpPanel::close();
    EXPECT_FALSE(present(kName));
    HelpPanel::close();  // none open: nothing to do
}

}  // namespace
}  // namespace vestrano
