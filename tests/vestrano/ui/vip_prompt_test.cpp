/*
 * Opens the VIP prompt dialog for its different kinds and checks the texts, the visible buttons,
 * the go caption and what a tap does. The fixture sets the player to VIP 3, and the expected
 * figures follow from that level in the sample data. Used-up counts come from the mark data a test
 * sets before opening, so the order of those two steps matters. A second open is ignored while a
 * dialog is shown, so tests that walk through several kinds close each dialog before the next.
 */
#include "vestrano/ui/vip_prompt.h"

#include <gtest/gtest.h>

#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace vip_prompt_panel_test {

using K = VIP_PROMPT_TYPE;
constexpr const char* kName = "vip-prompt-tips-vst";
constexpr const char* kGo = "go_btn";

// The sample vip.dat: levels 0..15.
class VipPromptPanelScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The expected offers start from this level: VIP 4 is the first candidate for a better
        // allowance.
        host_.player().setPlayerVIP(3);
    }
    // An empty onGo is the case of a caller without an action, where the go button just closes the
    // dialog.
    void open(K kind, std::function<void()> onGo = {}) { GameController::VipPromptTips(kind, std::move(onGo)); }
    std::string line(int n) { return text(kName, "info_bg_img/info_" + std::to_string(n) + "_tx"); }
    std::string caption() { return widget(kName, "go_btn/go_ico").getTexture(); }
    // Which of line 2, cancel, go, ok are visible.
    std::string shownParts() {
        // Names are joined by single spaces in the order of the array below, not in layout order,
        // so expected strings must list them in that same order. With only go and close visible
        // the result is "go_btn close_btn".
        std::string out;
        for (const char* part : {"info_2_tx", "cancel_btn", "go_btn", "ok_btn", "close_btn"})
            if (visible(kName, part)) out += std::string(out.empty() ? "" : " ") + part;
        return out;
    }
    // Hides the dialog and lets 0.1 s pass, so that the next open in the same test is not ignored
    // as a second one.
    void closeIt() {
        UiMan::hide(host_.windows().findShown(kName));
        host_.advance(0.1);
    }
};

constexpr const char* kOffer = "info_2_tx cancel_btn go_btn";
constexpr const char* kNothingMore = "ok_btn";

// Five kinds find more at VIP 4, the level right after the player's 3. The guild dungeon kind
// skips to VIP 6, which shows that the search goes on past levels that bring no increase instead
// of naming the next level blindly.
TEST_F(VipPromptPanelScreen, LevelKindsOfferTheNextVipLevelThatAllowsMore) {
    struct Case {
        K kind;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {K::ONE_RIDE, "No gauntlet resets left today.", "VIP 4 allows 2 paid gauntlet resets a day."},
        {K::HOOK, "No idle sweeps left today.", "VIP 4 allows 5 idle sweeps a day."},
        {K::RANK, "No arena challenges left to buy today.", "VIP 4 allows 9 arena challenges\nto be bought a day."},
        {K::REDBAG, "No red bags left to open today.", "VIP 4 allows 1 red bags to be opened a day."},
        {K::BUY_GOLD, "No more gold purchases today.", "VIP 4 allows 8 more gold purchases a day."},
        {K::LEGION_DUPLICATE, "No guild dungeon challenges left to buy today.",
         "VIP 6 allows 2 guild dungeon challenges to be bought a day."},
    };
    for (const Case& c : cases) {
        open(c.kind);
        // An assertion here stops the test before the reads below, which need the dialog's
        // widgets.
        ASSERT_TRUE(present(kName)) << c.line1;
        EXPECT_EQ(line(1), c.line1);
        EXPECT_EQ(line(2), c.line2);
        EXPECT_EQ(shownParts(), kOffer) << c.line1;
        EXPECT_EQ(caption(), VipPromptPanel::kRechargeCaption);
        closeIt();
    }
}

TEST_F(VipPromptPanelScreen, AtTheHighestVipLevelEveryLevelKindHasNothingMore) {
    // The sample levels end at 15, so there is no higher level to offer and only the ok button
    // remains.
    host_.player().setPlayerVIP(15);
    for (K kind : {K::ONE_RIDE, K::HOOK, K::RANK, K::REDBAG, K::BUY_GOLD, K::LEGION_DUPLICATE}) {
        open(kind);
        EXPECT_EQ(shownParts(), kNothingMore) << static_cast<int>(kind);
        closeIt();
    }
}

TEST_F(VipPromptPanelScreen, GoldAndFoodCountTodaysPurchasesLeft) {
    // Gold: MaxBuyGoldTimes 10 plus AddBuyGold 6 at VIP 3; food: BuyFood 5 at VIP 3.
    UserData::setVstMarkData(R"({"gold": 16})");
    // 16 purchases used out of 10 + 6 leaves none, so there is no second line and no go button.
    open(K::GOLD);
    EXPECT_EQ(line(1), "Not enough gold.");
    EXPECT_EQ(shownParts(), kNothingMore);
    closeIt();
    // One purchase fewer, 16 - 15 = 1, is enough to bring back the offer, now with the buy caption
    // instead of the recharge one.
    UserData::setVstMarkData(R"({"gold": 15})");
    open(K::GOLD);
    EXPECT_EQ(line(2), "You can still buy gold 1 times today.");
    EXPECT_EQ(shownParts(), kOffer);
    EXPECT_EQ(caption(), VipPromptPanel::kBuyCaption);
    closeIt();

    // Food takes its used count from a different record than gold does: setMarkData here,
    // setVstMarkData above. With 5 of 5 used nothing is left.
    UserData::setMarkData({{"food", 5}});
    open(K::FOOD);
    EXPECT_EQ(line(1), "Not enough food.");
    EXPECT_EQ(shownParts(), kNothingMore);
    closeIt();
    // 5 allowed minus 3 used gives the 2 in the text.
    UserData::setMarkData({{"food", 3}});
    open(K::FOOD);
    EXPECT_EQ(line(2), "You can still buy food 2 times today.");
    EXPECT_EQ(caption(), VipPromptPanel::kBuyCaption);
}

// These kinds show set texts without any count or level in them. They differ in which parts are
// visible and in the go caption.
TEST_F(VipPromptPanelScreen, FixedKinds) {
    open(K::CASH);
    EXPECT_EQ(line(1), "Not enough cash. Recharge now?");
    // The question fits in the first line, so the second one stays hidden while cancel and go are
    // both offered.
    EXPECT_EQ(shownParts(), "cancel_btn go_btn");
    EXPECT_EQ(caption(), VipPromptPanel::kRechargeCaption);
    closeIt();

    open(K::STRENGTHEN);
    EXPECT_EQ(line(2), "Win campaign battles to gather strengthening materials.");
    EXPECT_EQ(shownParts(), kOffer);
    EXPECT_EQ(caption(), VipPromptPanel::kCampaignCaption);
    closeIt();

    open(K::BINGFU_ROAD);
    EXPECT_EQ(line(1), "<br/><br/>Not enough war tallies.");
    EXPECT_EQ(shownParts(), "go_btn close_btn") << "go and ok keep the layout's visibility";
    EXPECT_EQ(caption(), VipPromptPanel::kWhereToGetCaption);
    EXPECT_EQ(widget(kName, kGo).getPosition(), (host::Point{0, -69}));
}

// The counter tells running the action apart from merely closing: it must rise once for go and
// stay put for the other three buttons.
TEST_F(VipPromptPanelScreen, GoRunsTheCallersActionThenClosesTheOthersOnlyClose) {
    int went = 0;
    open(K::CASH, [&] { ++went; });
    EXPECT_EQ(widget(kName, kGo).getButtonSound(), 0);
    ASSERT_EQ(tap(kName, kGo), "");
    EXPECT_EQ(went, 1);
    EXPECT_FALSE(present(kName));

    open(K::CASH);  // no action: go only closes
    ASSERT_EQ(tap(kName, kGo), "");
    EXPECT_FALSE(present(kName));

    for (const char* closer : {"cancel_btn", "ok_btn", "close_btn"}) {
        host_.advance(0.1);
        open(K::BINGFU_ROAD, [&] { ++went; });
        host::Widget button = widget(kName, closer);
        // This kind shows only go and close, so cancel and ok are made visible by hand to let the
        // tap reach them.
        button.setVisible(true);
        EXPECT_EQ(button.getButtonSound(), static_cast<int>(BUTTON_SOUND_TYPE::CLOSE_EFFECT)) << closer;
        ASSERT_EQ(tap(kName, closer), "") << closer;
        EXPECT_FALSE(present(kName)) << closer;
    }
    // Still 1 after three more dialogs that each carried an action, so none of the closers ran it.
    EXPECT_EQ(went, 1);
}

// The later request is dropped, not queued or swapped in: one window remains and it keeps the text
// of the cash prompt.
TEST_F(VipPromptPanelScreen, ASecondOpenWhileOneIsShownDoesNothing) {
    open(K::CASH);
    open(K::GOLD);
    EXPECT_EQ(host_.windows().shown().size(), 1u);
    EXPECT_EQ(line(1), "Not enough cash. Recharge now?");
}

TEST_F(VipPromptPanelScreen, AfterItsModuleReloadsTheOpenDialogRunsNothingOfTheOldLoad) {
    int went = 0;
    open(K::CASH, [&] { ++went; });
    // The module is reloaded while the dialog is open, so its go button still belongs to the
    // earlier load. Tapping it must not run the caller's action, yet it must still take the dialog
    // off the screen.
    host_.callEntry("redo_module", Json::array({VipPromptPanel::kModulePath}));
    ASSERT_EQ(tap(kName, kGo), "");
    EXPECT_EQ(went, 0);
    EXPECT_FALSE(present(kName)) << "the stale dialog closed itself";
    open(K::CASH, [&] { ++went; });  // the new load works as before
    ASSERT_EQ(tap(kName, kGo), "");
    EXPECT_EQ(went, 1);
}

}  // namespace
}  // namespace vestrano
