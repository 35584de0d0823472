/*
 * Checks the three award panels through the widgets a player sees: the one-award panel, the
 * preview with two choices, and the total. Each test opens a panel with its gen function, reads
 * texts, positions and cells by widget path, then taps and looks at whether the panel is still
 * there. The panels go through the shared host, so a test that opens several in a row closes each
 * before the next. Tap helpers return an empty string when the tap lands, which is why taps are
 * compared with "".
 */
#include "vestrano/ui/award_popup.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace award_panel_test {

constexpr const char* kOne = "gain-one-res-panel";
constexpr const char* kPreview = "show-award-panel";
constexpr const char* kTotal = "show-award-total-panel";

class AwardPanelScreen : public testing::ScreenTest {
protected:
    host::Point listAt(const char* screen) { return widget(screen, "gain_res_img/award_sv").getPosition(); }
    // Hides the screen through the manager, then runs the host for 0.1 seconds so that the hide is
    // over before the test goes on.
    void closeIt(const char* screen) {
        UiMan::hide(host_.windows().findShown(screen));
        host_.advance(0.1);
    }
};

TEST_F(AwardPanelScreen, OneAwardShowsItsCountPlainAndRunsTheCallbackAfterTheHide) {
    // Starts as true so that a callback which does not run fails the check below, just as one that
    // runs before the hide does.
    bool stillShown = true;
    int runs = 0;
    genOneAwardPanel(UserData::getAward("user.cash:1000000"), [&] {
        stillShown = present(kOne);
        ++runs;
    });
    EXPECT_EQ(text(kOne, "res_photo_ico/res_num_tx"), "1000000");
    EXPECT_EQ(text(kOne, "desc_tx"), "Congratulations! You gained Cash");
    EXPECT_EQ(widget(kOne, "res_photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_EQ(tap(kOne, "know_btn"), "");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(stillShown);

    // The same panel without a callback: the button still has to close it.
    genOneAwardPanel(UserData::getAward("user.gold:5"));
    EXPECT_EQ(tap(kOne, "know_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kOne));
}

TEST_F(AwardPanelScreen, ATapOnTheFrameOpensTheItemTipWhereTheAwardHasOne) {
    genOneAwardPanel(UserData::getAward("rank.xp:30"));
    EXPECT_EQ(tap(kOne, "res_photo_ico"), "");
    EXPECT_TRUE(present("material-tips-vst"));
    closeIt("material-tips-vst");
    closeIt(kOne);
    genOneAwardPanel(UserData::getAward("user.gold:30"));
    EXPECT_EQ(tap(kOne, "res_photo_ico"), "");
    EXPECT_FALSE(present("material-tips-vst"));
}

TEST_F(AwardPanelScreen, ThePreviewPlacesItsListByTheNumberOfAwards) {
    struct Case {
        std::vector<std::string> awards;
        bool onlyConfirm;
        host::Point at;
    };
    // With both buttons the place depends on the count: one award at x 140, two at 75, three at
    // 20. With the confirm button alone, one and three awards share {51, 170}.
    const Case cases[] = {
        {{"user.gold:1"}, false, {140, 150}},
        {{"user.gold:1", "user.cash:2"}, false, {75, 150}},
        {{"user.gold:1", "user.cash:2", "user.food:3"}, false, {20, 110}},  // the layout's place
        {{"user.gold:1"}, true, {51, 170}},
        {{"user.gold:1", "user.cash:2", "user.food:3"}, true, {51, 170}},
    };
    for (const Case& c : cases) {
        genShowAwardsPanel(c.awards, "Take", "Leave", "Pick one", c.onlyConfirm);
        EXPECT_EQ(listAt(kPreview), c.at) << c.awards.size() << c.onlyConfirm;
        EXPECT_EQ(widget(kPreview, "gain_res_img/award_sv").getItems().size(), c.awards.size());
        EXPECT_EQ(visible(kPreview, "gain_res_img/info_tx"), !c.onlyConfirm);
        // A hidden cancel button gives a non-empty tap result, so in the confirm-only cases the
        // panel stays open and is closed by hand below.
        EXPECT_EQ(tap(kPreview, "gain_res_img/cancel_btn") == "", !c.onlyConfirm);
        host_.advance(0.1);
        if (present(kPreview)) closeIt(kPreview);
    }
}

TEST_F(AwardPanelScreen, ThePreviewConfirmRunsTheCallbackAndACellIconOpensTheHostTip) {
    int confirmed = 0;
    genShowAwardsPanel({"material.1001:3", "user.gold:500"}, "Take", "Leave", "Pick", false, [&] { ++confirmed; });
    EXPECT_EQ(widget(kPreview, "gain_res_img/confirm_btn").getTitleText(), "Take");
    // Items count from 0, so this is the second award, the 500 gold.
    const host::Widget cell = widget(kPreview, "gain_res_img/award_sv").getItems()[1];
    EXPECT_EQ(cell.requireChild("res_num_tx").getText(), "500");
    EXPECT_EQ(host_.touch().tap(cell.requireChild("res_photo_ico").requireChild("res_ico")), "");
    ASSERT_FALSE(host_.uiSvr().awardTips().empty());
    EXPECT_EQ(host_.uiSvr().awardTips().back().award, "user.gold:500");
    EXPECT_EQ(tap(kPreview, "gain_res_img/confirm_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(present(kPreview));

    // A tap on the background closes the preview without confirming, so the count stays at 1.
    genShowAwardsPanel({"user.gold:1"}, "Take", "Leave", "", false, [&] { ++confirmed; });
    EXPECT_EQ(tap(kPreview, "gain_res_bg_img"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kPreview));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AwardPanelScreen, TheTotalWritesLargeCountsInWords) {
    genShowTotalAwardsPanel({"user.gold:1000000", "user.cash:20"}, "Floor 10 cleared");
    const auto cells = widget(kTotal, "gain_res_img/award_sv").getItems();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].requireChild("res_num_tx").getText(), toWordsNumber(1000000));
    // The expected text comes from the same formatter the panel may use, so this makes sure that
    // it really differs from the plain digits.
    EXPECT_NE(cells[0].requireChild("res_num_tx").getText(), "1000000");
    EXPECT_EQ(cells[1].requireChild("res_num_tx").getText(), "20");
    EXPECT_EQ(text(kTotal, "gain_res_img/info_tx"), "Floor 10 cleared");
    EXPECT_EQ(tap(kTotal, "gain_res_img/know_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kTotal));
}

}  // namespace
}  // namespace vestrano
