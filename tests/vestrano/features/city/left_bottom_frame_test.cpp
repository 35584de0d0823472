/*
 * Checks the left-bottom tray and the column above it: button places, the timed slide, the red
 * dots and the screens behind the buttons. SetUp opens a scene with the tray open and remembers
 * the arrow's x, from which the row is measured. Cases then shut or open the tray through an arrow
 * tap, which takes time, or through the free functions, and set red dots through the flag
 * functions. Results are read from the widgets by name after the clock has moved, so the amounts
 * advanced belong to the expectation.
 */
#include "vestrano/features/city/left_bottom_frame.h"

#include <gtest/gtest.h>

#include "vestrano/features/city/status_checks.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/city/frame_fixture.h"

namespace vestrano {
namespace leftbottomframe_test {

// Ordered outwards from the arrow: entry k - 1 sits at arrowX - 110 * k, so hero_btn is at -110
// and yuanfen_btn at -660. Reordering this list breaks the position checks.
constexpr const char* kTray[] = {"hero_btn", "bag_btn", "dragon_btn", "hook_btn", "gift_btn", "yuanfen_btn"};

class LeftBottomFrameTest : public testing::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        openHost("leftbottomframe");
        // Read once the scene is open, since the widget must exist.
        arrowX = w("arrow_btn").getPositionX();
    }
    host::Point at(const char* name) { return w(name).getPosition(); }
    bool lit(const std::string& button) { return w(button + "/new_ico").isVisible(); }
    // Needs both marks, so a false result also covers an arrow with just one of them showing.
    bool arrowLit() { return w("arrow_btn/new_ico").isVisible() && w("arrow_btn/light_ico").isVisible(); }
    double arrowX = 0;
};

TEST_F(LeftBottomFrameTest, AfterCreationTheTrayIsOpenWithItsButtonsInARow) {
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(at(kTray[k - 1]).x, arrowX - 110 * k) << kTray[k - 1];
        EXPECT_EQ(at(kTray[k - 1]).y, 60) << kTray[k - 1];
    }
    EXPECT_EQ(w("left_bg_img").getPositionX(), 0);
    EXPECT_EQ(w("arrow_btn").getTextureNormal(), LeftBottomFrame::kMinusImage);
    // The right column, bottom up.
    EXPECT_EQ(at("godrole_btn").y, 180);
    // The column steps by 107: 180, 287, 394.
    EXPECT_EQ(at("notice_btn").y, 287);
    EXPECT_EQ(at("charge_btn").y, 394);
    EXPECT_EQ(at("charge_btn").x, 745);
    host::Widget frame = w(LeftBottomFrame::kFrameName);
    // The frame ends flush with the right edge of a scene 960 wide.
    EXPECT_EQ(frame.getPositionX(), 960 - frame.getSize().width);
}

TEST_F(LeftBottomFrameTest, ShuttingDropsTheFarthestButtonFirstAndFreesTheArrowWhenTheSlideEnds) {
    // The slide runs at 1000 units a second, so its length follows from this width; a background
    // 700 wide would take 0.7 s.
    const double width = w("left_bg_img").getSize().width;
    EXPECT_EQ(tap(screen_, "arrow_btn"), "");
    // Locked for the length of the slide, so a second tap cannot turn it round halfway.
    EXPECT_FALSE(w("arrow_btn").isTouchEnabled());
    host_.advance(0.15);
    EXPECT_LT(at("yuanfen_btn").y, 60) << "the leftmost drops at once";
    EXPECT_EQ(at("hero_btn").y, 60) << "the one next to the arrow waits 0.5 s";
    host_.advance(0.4);
    EXPECT_LT(w("hero_btn").getScaleX(), 1) << "its wait is over: it squeezes before the drop";
    // 0.15 + 0.4 = 0.55 s have passed already, so this stops 0.05 s short of the slide's end; the
    // next 0.1 s goes 0.05 s beyond it.
    host_.advance(width / 1000 - 0.55 - 0.05);
    EXPECT_FALSE(w("arrow_btn").isTouchEnabled()) << "the slide still runs";
    host_.advance(0.1);
    EXPECT_TRUE(w("arrow_btn").isTouchEnabled());
    // The buttons' own drops may outlast the slide, so they get another second before the resting
    // places are read.
    host_.advance(1);
    EXPECT_EQ(w("left_bg_img").getPositionX(), width);
    EXPECT_EQ(w("arrow_btn").getTextureNormal(), LeftBottomFrame::kPlusImage);
    for (const char* name : kTray) EXPECT_EQ(at(name).y, -75) << name;

    // Opening again: every button jumps back into the row.
    EXPECT_EQ(tap(screen_, "arrow_btn"), "");
    host_.advance(2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(kTray[k - 1]), (host::Point{arrowX - 110 * k, 60})) << kTray[k - 1];
    EXPECT_EQ(w("left_bg_img").getPositionX(), 0);
    EXPECT_EQ(w("arrow_btn").getTextureNormal(), LeftBottomFrame::kMinusImage);
}

TEST_F(LeftBottomFrameTest, PushingDuringASlideLaysTheTrayOutAtOnceAndForGood) {
    tap(screen_, "arrow_btn");  // shutting
    // Well inside the slide, with some buttons dropping and others still waiting.
    host_.advance(0.3);
    genLeftBottomFuncBtnPush();
    EXPECT_TRUE(w("arrow_btn").isTouchEnabled());
    // Waiting on after the push shows that no drop or slide left over from the shutting moves the
    // tray again.
    host_.advance(2);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(kTray[k - 1]), (host::Point{arrowX - 110 * k, 60})) << kTray[k - 1];
    EXPECT_EQ(w("left_bg_img").getPositionX(), 0);
    EXPECT_EQ(w("arrow_btn").getTextureNormal(), LeftBottomFrame::kMinusImage);
    // An animation cut short could leave the arrow part-scaled, so its scale is checked as well.
    EXPECT_DOUBLE_EQ(w("arrow_btn").getScaleX(), 1);
}

// The wait is (6 - place) * 0.1 s, with the place counted from the arrow in the full tray:
// hero_btn waits 0.5 s and bag_btn 0.4 s even when nothing farther out is left.
TEST_F(LeftBottomFrameTest, WithTwoButtonsLeftTheyWaitByTheirPlaceInTheFullTray) {
    for (auto hide : {genLeftBottomFuncHideDragonBtn, genLeftBottomFuncHideHookBtn, genLeftBottomFuncHideGiftBtn,
                      genLeftBottomFuncHideYuanFenBtn})
        hide();
    // Four hidden buttons at 110 each move the background 440 to the right.
    EXPECT_EQ(w("left_bg_img").getPositionX(), 440);
    tap(screen_, "arrow_btn");
    // The three readings fall at 0.38, 0.45 and 0.55 s, on either side of both waits.
    host_.advance(0.38);
    EXPECT_EQ(w("bag_btn").getScaleX(), 1) << "second place waits 0.4 s";
    host_.advance(0.07);
    EXPECT_LT(w("bag_btn").getScaleX(), 1);
    EXPECT_EQ(w("hero_btn").getScaleX(), 1) << "first place waits 0.5 s";
    host_.advance(0.1);
    EXPECT_LT(w("hero_btn").getScaleX(), 1);
}

TEST_F(LeftBottomFrameTest, HidingAButtonMovesTheOthersTowardsTheArrow) {
    genLeftBottomFuncHideHeroBtn();
    EXPECT_FALSE(w("hero_btn").isVisible());
    // Takes the place hero_btn had; yuanfen_btn likewise moves in by one, from 660 to 550.
    EXPECT_EQ(at("bag_btn").x, arrowX - 110);
    EXPECT_EQ(at("yuanfen_btn").x, arrowX - 550);
    EXPECT_EQ(w("left_bg_img").getPositionX(), 110);
    genLeftBottomFuncShowHeroBtn();
    EXPECT_EQ(at("bag_btn").x, arrowX - 220);
    // The column closes up too.
    genLeftBottomFuncHideGodRoleBtn();
    EXPECT_EQ(at("notice_btn").y, 180);
    EXPECT_EQ(at("charge_btn").y, 287);
    // The message button is none of the pool's: both change nothing.
    genLeftBottomFuncHideMessageBtn();
    genLeftBottomFuncShowMessageBtn();
    EXPECT_EQ(at("charge_btn").y, 287);
}

TEST_F(LeftBottomFrameTest, ARedDotOnAShutTrayLightsTheArrowAndOpeningPutsItOut) {
    // No dot is lit yet, so shutting the tray alone leaves the arrow dark.
    genLeftBottomFuncBtnPullBack();
    EXPECT_FALSE(arrowLit());
    showBagFlag();
    EXPECT_TRUE(lit("bag_btn"));
    EXPECT_TRUE(w("bag_btn/light_ico").isVisible());
    EXPECT_TRUE(arrowLit());
    // The dot on the button stays; the arrow's marks stand for dots hidden in a shut tray, and
    // this one is in view again.
    genLeftBottomFuncBtnPush();
    EXPECT_FALSE(arrowLit());
    EXPECT_TRUE(lit("bag_btn"));
    EXPECT_TRUE(isLeftBottomFunBtnFlagVisible("bag_btn"));
    // Works as a switch: the tray was open, so it shuts, and the dot still on bag_btn lights the
    // arrow.
    genLeftBottomFuncBtnClick();
    EXPECT_TRUE(arrowLit());
    hideBagFlag();
    EXPECT_FALSE(lit("bag_btn"));
    // The last dot is gone, so the arrow goes dark although the tray is still shut.
    EXPECT_FALSE(arrowLit());
}

TEST_F(LeftBottomFrameTest, EachMessageWordReachesItsButtonAndEveryMessageSettlesTheArrow) {
    genLeftBottomFuncBtnPullBack();
    const std::pair<void (*)(), const char*> shows[] = {{showDragonFlag, "dragon_btn"},
                                                       {showHookFlag, "hook_btn"},
                                                       {showHeroFlag, "hero_btn"},
                                                       {showGiftFlag, "gift_btn"}};
    for (const auto& [show, button] : shows) {
        show();
        EXPECT_TRUE(lit(button)) << button;
    }
    // The arrow goes out by hand; a message that names no button settles it again.
    host::Widget(w("arrow_btn/new_ico")).setVisible(false);
    showNewMsg();
    EXPECT_TRUE(arrowLit());
    // A hidden button's red dot does not light the arrow.
    for (auto hide : {hideDragonFlag, hideHookFlag, hideGiftFlag}) hide();
    // The loop above left the dot on hero_btn as the last one, so hiding that button has to put
    // the arrow out.
    genLeftBottomFuncHideHeroBtn();
    EXPECT_FALSE(arrowLit());
    EXPECT_FALSE(isLeftBottomFunBtnFlagVisible("hero_btn"));
}

TEST_F(LeftBottomFrameTest, FlagQueriesSayWhyTheyFail) {
    // Three ways to get false, told apart by their log lines: a name the tray does not hold, a
    // button that is hidden, and a visible button without a dot.
    EXPECT_FALSE(isLeftBottomFunBtnFlagVisible("message_btn"));
    EXPECT_GT(linesHolding("no message_btn named btn"), 0);
    genLeftBottomFuncHideBagBtn();
    EXPECT_FALSE(isLeftBottomFunBtnFlagVisible("bag_btn"));
    EXPECT_GT(linesHolding("bag_btn parent is not visible"), 0);
    EXPECT_FALSE(isLeftBottomFunBtnFlagVisible("hook_btn"));
    EXPECT_GT(linesHolding("hook_btn flag is not visible"), 0);
}

TEST_F(LeftBottomFrameTest, ButtonsOpenTheirScreens) {
    struct Tap {
        const char* button;
        std::vector<std::string> opens;  // the seams it reaches
        const char* screen = "";         // or the screen it opens
    };
    // An entry without a screen name checks that the tap reaches no seam; what it sends is counted
    // after the loop.
    const Tap taps[] = {
        {"hero_btn", {}, "role-list-panel"},
        {"bag_btn", {}, "bag-in-vst"},
        {"gift_btn", {}},  // the gift packs exist: they fetch their claim state
        {"yuanfen_btn", {}, "role-yuanfen-panel"},
        {"godrole_btn", {}},  // the hero gifts exist: they fetch the gift state first
        {"notice_btn", {}},  // the notice board exists: it fetches its notices itself
    };
    for (const auto& [button, opens, screen] : taps) {
        SCOPED_TRACE(button);
        // Clears the recorded calls so the comparison below sees this tap alone.
        seams::reset();
        // Sets the tutorial back to step 1 in every round; otherwise the step reached by hero_btn
        // would carry over to the buttons after it.
        testing::useGuide("1\t\t\t\tPoint,8\t2\t\t\t0\n", 1);
        EXPECT_EQ(tap(screen_, button), "");
        EXPECT_EQ(seams::calls(), opens);
        if (*screen != '\0') {
            EXPECT_TRUE(present(screen));
            // The opened screen goes away before the next round, which taps the host scene again.
            host_.windows().HideObject(host_.windows().findShown(screen), 0);
            host_.advance(0.1);
        }
        // Only the hero button reports its tap to the tutorial.
        EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(std::string_view(button) == "hero_btn" ? 2 : 1));
        EXPECT_EQ(w(button).getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLICK_EFFECT));
    }
    const auto& prompts = host_.prompts().shownTexts();
    const bool levelPrompt = !prompts.empty() && prompts.back().rfind("Opens at level", 0) == 0;
    // Request and level prompt are alternatives: 1 + 0 when the board is open to the player, 0 + 1
    // when it is not.
    EXPECT_EQ(host_.messages().find("user", "new_systemreward").size() + (levelPrompt ? 1u : 0u), 1u)
        << "the notice button asks the board, which fetches or says from which level it opens";
    EXPECT_EQ(host_.messages().find("gift", "get").size(), 1u);
    EXPECT_EQ(host_.messages().find("god", "get").size(), 1u);
    EXPECT_EQ(tap(screen_, "dragon_btn"), "");
    EXPECT_TRUE(present("dragon-main-panel-in-vst"));
    UiMan::hide(host_.windows().findShown("dragon-main-panel-in-vst"));
    host_.advance(0.5);
    EXPECT_EQ(tap(screen_, "charge_btn"), "");
    EXPECT_TRUE(present("recharge-panel"));
    // Last: the idle button asks the server whether idle rewards wait, and the reply is not scripted.
    UiMan::hide(host_.windows().findShown("recharge-panel"));
    host_.advance(0.5);
    EXPECT_EQ(tap(screen_, "hook_btn"), "");
    EXPECT_EQ(host_.messages().find("battle", "get_tribute").size(), 1u);
    // The getters must hand out the very widgets that a search by name finds.
    EXPECT_EQ(getLeftBottomHeroBtn(), w("hero_btn"));
    EXPECT_EQ(getLeftBottomHookBtn(), w("hook_btn"));
    EXPECT_EQ(getLeftBottomDragonBtn(), w("dragon_btn"));
    EXPECT_EQ(getLeftBottomGodRoleBtn(), w("godrole_btn"));
    EXPECT_EQ(getLeftBottomFuncBtn(), w("arrow_btn"));
}

TEST_F(LeftBottomFrameTest, ASecondBuildKeepsOneSubscriptionAndTheFrameTakesItAlongWhenItGoes) {
    // Later counts are compared with this one, so subscriptions held elsewhere do not matter.
    const std::size_t before = UiMan::liveSubscriptions();
    openHost("mainscene-frames");  // builds the tray again on a second scene
    // The second build must release the first one's subscription, or the count would rise by one.
    EXPECT_EQ(UiMan::liveSubscriptions(), before);
    showBagFlag();
    EXPECT_TRUE(lit("bag_btn"));
    // Closes the second scene, as openHost has stored its name in screen_; the getters follow the
    // latest build and so go dead.
    closeHost();
    EXPECT_FALSE(getLeftBottomHeroBtn().alive());
    EXPECT_FALSE(getLeftBottomFuncBtn().alive());
    EXPECT_EQ(UiMan::liveSubscriptions(), before - 1);
    // With the frame gone these calls must pass without effect, and the query answers false.
    genLeftBottomFuncBtnPullBack();
    genLeftBottomFuncHideBagBtn();
    showBagFlag();
    EXPECT_FALSE(isLeftBottomFunBtnFlagVisible("bag_btn"));
}

}  // namespace
}  // namespace vestrano
