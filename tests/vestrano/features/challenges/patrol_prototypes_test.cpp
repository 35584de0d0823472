// The early patrol screens: none asks the server for anything.
#include "vestrano/features/challenges/patrol_prototypes.h"

#include <gtest/gtest.h>

#include "vestrano/features/challenges/patrol_fixture.h"

namespace vestrano {
namespace patrol_prototypes_test {

// Base of all the fixtures here. It compares the number of messages before and after each test, so
// every test also checks that its screen sent nothing, without saying so itself. A new screen test
// gets the check by deriving from this class.
class PatrolPrototypes : public testing::PatrolTest {
protected:
    void TearDown() override {
        // Runs ahead of the base TearDown, while the host is still up. A failure here counts
        // against the test that has just ended.
        EXPECT_EQ(host_.messages().total(), requestsBefore_) << "no request from an early patrol screen";
        testing::PatrolTest::TearDown();
    }
    void SetUp() override {
        testing::PatrolTest::SetUp();
        // Taken after the base SetUp, so that messages sent while logging in are not blamed on the
        // screen.
        requestsBefore_ = host_.messages().total();
    }
    std::size_t requestsBefore_ = 0;
};

class PatrolAddRolePanelScreen : public PatrolPrototypes {};

TEST_F(PatrolAddRolePanelScreen, ItsButtonPulsesAndOpensTheHeroListAboveIt) {
    requireModule(PatrolAddRolePanel::kModulePath);
    PatrolAddRolePanel::open(1);
    host_.advance(0.5);
    const char* add = PatrolAddRolePanel::kScreenName;
    ASSERT_TRUE(present(add));
    // Seven spaces and the seven letters of "Bandits" make the 14 characters compared: the indent
    // is part of the text.
    EXPECT_EQ(text(add, "right_bg_panel/info_label").substr(0, 14), "       Bandits");
    // Half a second after opening, the button has not reached its full opacity of 255. A longer
    // advance above could meet the pulse at another point.
    EXPECT_LT(widget(add, "add_btn").getOpacity(), 255) << "fading in";
    ASSERT_EQ(tap(add, "add_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(PatrolRoleListPanel::kScreenName));
    // Closing the list must take away only the list. The panel under it stays until its own close
    // is called.
    ASSERT_EQ(tap(PatrolRoleListPanel::kScreenName, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(PatrolRoleListPanel::kScreenName));
    EXPECT_TRUE(present(add));
    PatrolAddRolePanel::close();
    host_.advance(0.5);
    EXPECT_FALSE(present(add));
}

class PatrolChallengePanelScreen : public PatrolPrototypes {};

TEST_F(PatrolChallengePanelScreen, TheBossLinesStrengthAndTheFirstFourRewards) {
    requireModule(PatrolChallengePanel::kModulePath);
    PatrolChallengePanel::open(1);
    host_.advance(0.5);
    const char* s = PatrolChallengePanel::kScreenName;
    ASSERT_TRUE(present(s));
    EXPECT_EQ(widget(s, "role_img").getTexture(), "uires/ui_3rd/icon/monster/1003_big.png");
    EXPECT_EQ(text(s, "dialog_label"), "Who dares climb my tower?");
    EXPECT_EQ(text(s, "right_bg_panel/power_label"), "12000");
    // Builds the path of reward cell k, counted from 1: cell(2, "icon_img") is
    // "right_bg_panel/award_2_img/icon_img", and an empty part names the frame itself.
    const auto cell = [](int k, const std::string& part) {
        return "right_bg_panel/award_" + std::to_string(k) + "_img" + (part.empty() ? "" : "/" + part);
    };
    EXPECT_EQ(widget(s, cell(1, "")).getTexture(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_EQ(widget(s, cell(1, "icon_img")).getTexture(), "uires/ui_3rd/icon/res/gold.png");
    EXPECT_EQ(text(s, cell(1, "corner_label")), "500");
    EXPECT_EQ(widget(s, cell(2, "icon_img")).getTexture(), "uires/ui_3rd/icon/res/cash.png");
    EXPECT_EQ(text(s, cell(3, "name_label")), "<font color=\"#FFA500\">Moon Blade</font>") << "the god item in its quality's colour";
    // A material entry keeps the layout's content, visible.
    EXPECT_TRUE(visible(s, cell(4, "")));
    EXPECT_EQ(widget(s, cell(4, "icon_img")).getTexture(), "uires/ui_3rd/common/default_icon.png");
    // The corner stays empty too, so no count is written for this entry.
    EXPECT_EQ(text(s, cell(4, "corner_label")), "");
    // The button can be tapped but leaves the screen open, and the check in TearDown shows that it
    // asks the server for nothing.
    ASSERT_EQ(tap(s, "challenge_btn"), "");
    EXPECT_TRUE(present(s));

    // A place with one reward hides the other cells.
    PatrolChallengePanel::close();
    // Lets the first opening go before the second, so the cells checked next are those of place 2
    // and not of place 1.
    host_.advance(0.5);
    PatrolChallengePanel::open(2);
    host_.advance(0.5);
    EXPECT_TRUE(visible(s, cell(1, "")));
    EXPECT_FALSE(visible(s, cell(2, "")));
    EXPECT_FALSE(visible(s, cell(4, "")));
}

class PatrolHookPanelScreen : public PatrolPrototypes {};

TEST_F(PatrolHookPanelScreen, ThreeTapsShowThreeEqualSampleAwardsSideBySide) {
    requireModule(PatrolHookPanel::kModulePath);
    PatrolHookPanel::open();
    host_.advance(0.5);
    const char* s = PatrolHookPanel::kScreenName;
    ASSERT_TRUE(present(s));
    EXPECT_EQ(widget(s, "right_bg_panel/next_award_label").getChildren().size(), 1u);
    EXPECT_EQ(widget(s, "right_bg_panel/info_sv").getChildren().size(), 0u);
    // Each tap adds one award to the paper, so three taps leave three cells.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(tap(s, "get_btn"), "");
    ASSERT_EQ(widget(s, "paper_img/award_sv").getChildren().size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const std::string at = "paper_img/award_sv/#" + std::to_string(k);
        EXPECT_EQ(widget(s, at).getTexture(), "uires/ui_3rd/common/bg/frame_blue.png");
        EXPECT_EQ(text(s, at + "/corner_label"), "1");
        EXPECT_EQ(widget(s, at + "/icon_img").getTexture(), "uires/ui_3rd/icon/default_icon.png");
    }
    // The cells are equal in frame, count and icon; only their place tells them apart, and x grows
    // from the first to the second.
    EXPECT_LT(widget(s, "paper_img/award_sv/#1").getPosition().x, widget(s, "paper_img/award_sv/#2").getPosition().x);
}

class PatrolRoleListPanelScreen : public PatrolPrototypes {};

TEST_F(PatrolRoleListPanelScreen, OwnedHeroesStrongestFirstInTwoColumns) {
    requireModule(PatrolRoleListPanel::kModulePath);
    PatrolRoleListPanel::open();
    host_.advance(0.5);
    const char* s = PatrolRoleListPanel::kScreenName;
    ASSERT_TRUE(present(s));
    // Only the three owned heroes are listed. Heroes 4 and 18, held as cards, are missing here
    // although the map's own picker offers them.
    ASSERT_EQ(widget(s, "role_sv").getChildren().size(), 3u);
    const host::Point first = widget(s, "role_sv/#1").getPosition();
    // The columns stand at x 190 and 558. The third hero starts the second row at y 232, which is
    // 140 below the first row's 372.
    EXPECT_EQ(first.x, 190);
    EXPECT_EQ(first.y, 372);
    EXPECT_EQ(widget(s, "role_sv/#2").getPosition().x, 558);
    EXPECT_EQ(widget(s, "role_sv/#3").getPosition().y, 232);
    EXPECT_EQ(text(s, "role_sv/#1/name_bg_img/name_label"), "<font color=\"#1BA6DA\">Crimson Archer</font>");
    EXPECT_TRUE(visible(s, "role_sv/#1/icon_img"));
    EXPECT_FALSE(visible(s, "role_sv/#1/use_img"));
    // A tap on a hero's icon goes through and leaves the list open, since the close button can
    // still be tapped after it.
    ASSERT_EQ(tap(s, "role_sv/#1/icon_img"), "");
    ASSERT_EQ(tap(s, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(s));
}

class PatrolSelectPanelScreen : public PatrolPrototypes {};

TEST_F(PatrolSelectPanelScreen, TheDifficultiesChooseNothingAndConfirmCloses) {
    requireModule(PatrolSelectPanel::kModulePath);
    const char* s = PatrolSelectPanel::kScreenName;
    // Both buttons must close the screen, so it is opened anew for each of them.
    for (const char* closer : {"confirm_btn", "close_btn"}) {
        PatrolSelectPanel::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(s));
        // None of the three may close the screen, which is checked before the closing button is
        // tapped.
        for (const char* b : {"putong_btn", "zhongji_btn", "gaoji_btn"}) ASSERT_EQ(tap(s, b), "");
        EXPECT_TRUE(present(s));
        ASSERT_EQ(tap(s, closer), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(s)) << closer;
    }
}

}  // namespace patrol_prototypes_test
}  // namespace vestrano
