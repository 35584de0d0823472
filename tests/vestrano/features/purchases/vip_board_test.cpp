/*
 * Opens the VIP board on a headless host, taps its widgets by name and reads back texts, pictures
 * and page state. Tests set the VIP level and the cash first and then open, because the board is
 * checked as it stands after opening. The fixture's page helpers look the screen up by name at
 * each call, so they need it open. Page counts, privilege lines and the pack reply are also
 * checked by calling the static functions directly.
 */
#include "vestrano/features/purchases/vip_board.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/purchases/vip_tips.h"

namespace vestrano {
namespace vipboard_test {

constexpr const char* kName = "vipboard-in-vst";

class VipBoardScreen : public testing::PurchaseTest {
protected:
    // A failed ASSERT leaves just this helper, not the test that called it, so the lines after
    // open() still run on a missing board.
    void open() {
        genVipboard();
        ASSERT_TRUE(present(kName));
    }
    host::Widget pages() { return widget(kName, "vip_pages_pv"); }
    int current() { return pages().getCurPageIndex(); }
    // The built content of page `n` (from 1), or a dead handle while it is not built.
    host::Widget page(int n) {
        // Pages count from 1 here but from 0 in current(): page(6) is the page shown when
        // current() is 5.
        return pages().getPages().at(static_cast<std::size_t>(n - 1)).getChildByName("vip_fuli_root");
    }
    // Unbuilt pages are already in the view as empty widgets, so the size of getPages() says
    // nothing about building; having children does.
    int builtPages() {
        int n = 0;
        for (const host::Widget& p : pages().getPages()) n += p.getChildrenCount() > 0 ? 1 : 0;
        return n;
    }
};

TEST_F(VipBoardScreen, PagesAndTheStartingPageFollowTheVipLevel) {
    struct Case {
        std::int64_t vip;
        int pages, start;
    };
    // The board starts on the page of the player's own level, index vip - 1: level 5 starts at 4
    // and level 15 at 14. Level 0 would give -1 and is held at 0.
    for (const Case& c : {Case{0, 6, 0}, Case{1, 6, 0}, Case{5, 6, 4}, Case{6, 15, 5}, Case{15, 15, 14}}) {
        SCOPED_TRACE(c.vip);
        host_.player().setPlayerVIP(c.vip);
        open();
        EXPECT_EQ(static_cast<int>(pages().getPages().size()), c.pages);
        EXPECT_EQ(current(), c.start);
        EXPECT_EQ(builtPages(), 1) << "only the page looked at is built";
        // Opening does nothing while a board is up, so without this close the next case would read
        // the board of the previous level.
        closeScreen(kName);
    }
    // The second argument is the number of levels in the table and caps the result: level 0 has 6
    // pages in the cases above, but 3 with three levels.
    EXPECT_EQ(VipBoard::pageCount(0, 3), 3) << "a short vip.dat: pages only for its levels";
    EXPECT_EQ(VipBoard::pageCount(8, 3), 3);
    EXPECT_EQ(VipBoard::pageCount(0, 0), 0);
}

TEST_F(VipBoardScreen, TheHeaderShowsTheCashStillMissing) {
    // The first level needs 60 cash, so 20 held leaves 60 - 20 = 40 missing and fills the bar to
    // 20 / 60, a third.
    values().cashAccumulated = 20;
    host_.player().setPlayerVIP(0);
    open();
    EXPECT_EQ(text(kName, "info_tx"), "40 more cash to the next VIP level.");
    EXPECT_EQ(text(kName, "percent_tx"), "20/60");
    EXPECT_NEAR(widget(kName, "exp_bar").getPercent(), 100.0 / 3, 1e-9);
    EXPECT_EQ(widget(kName, "vip_lv_1_ico").getTexture(), vipNumberImage(0));
    EXPECT_EQ(widget(kName, "vip_lv_2_ico").getTexture(), vipNumberImage(1));
    closeScreen(kName);
    // The missing cash stops at zero: 60 - 100 must not show as -40. The level stays 0 because the
    // test sets it apart from the cash.
    values().cashAccumulated = 100;  // above the next level's need
    open();
    EXPECT_EQ(text(kName, "info_tx"), "0 more cash to the next VIP level.");
    closeScreen(kName);
    // Level 15 has no next level, so the bar is full, both halves of the count are the same and
    // the second icon repeats 15.
    host_.player().setPlayerVIP(15);
    values().cashAccumulated = 400000;
    open();
    EXPECT_EQ(text(kName, "info_tx"), "You have reached the highest VIP level.");
    EXPECT_EQ(widget(kName, "exp_bar").getPercent(), 100);
    EXPECT_EQ(text(kName, "percent_tx"), "400000/400000");
    EXPECT_EQ(widget(kName, "vip_lv_2_ico").getTexture(), vipNumberImage(15));
}

TEST_F(VipBoardScreen, APageShowsItsCashAndUpToFourteenPrivilegeLines) {
    open();
    const host::Widget first = page(1);
    // page() can give a dead handle, so the test stops here before reading children from it.
    ASSERT_TRUE(first.alive());
    EXPECT_EQ(first.getChildByName("vip_pay_cash_tx").getText(), "Recharge 60 cash in all");
    EXPECT_EQ(first.getChildByName("vip_lv_ico").getTexture(), vipNumberImage(1));
    EXPECT_EQ(first.getChildByName("privilege_info_1_tx").getText(), "Buy food 2 times a day");
    EXPECT_EQ(first.getChildByName("privilege_info_2_tx").getText(), "Sweep stages");
    // A page with two privileges hides its remaining line widgets instead of leaving them blank.
    EXPECT_FALSE(first.getChildByName("privilege_info_3_tx").isVisible());
    // Empty pieces count; pieces past the fourteenth are not shown.
    EXPECT_EQ(VipBoard::privilegeLines(1).size(), 2u);
}

TEST_F(VipBoardScreen, TheArrowsBuildTheirPageFirstAndGoRoundAtTheEnds) {
    open();
    ASSERT_EQ(current(), 0);
    // tap() gives an empty string when the tap went through, and some other text when the widget
    // took none.
    ASSERT_EQ(tap(kName, "left_arrows_btn"), "");
    EXPECT_EQ(current(), 5) << "left from the first page: the last";
    EXPECT_TRUE(page(6).alive());
    ASSERT_EQ(tap(kName, "right_arrows_btn"), "");
    EXPECT_EQ(current(), 0) << "right from the last page: the first";
    ASSERT_EQ(tap(kName, "right_arrows_btn"), "");
    EXPECT_TRUE(page(2).alive());
    // Pages 1, 6 and 2 are built by now. Coming back to page 1 built nothing new, so the count is
    // 3 after three turns.
    EXPECT_EQ(builtPages(), 3);
    // A swipe builds the page it turns to once the view settles.
    ASSERT_EQ(host_.touch().swipePage(pages(), true), "");
    // The swiped page is built on settling, so time has to run before it is looked at.
    host_.advance(1);
    EXPECT_EQ(current(), 2);
    EXPECT_TRUE(page(3).alive());
}

TEST_F(VipBoardScreen, TheRechargeButtonOpensTheRechargeScreenWhenItIsNotThere) {
    open();
    ASSERT_EQ(tap(kName, "buy_cash_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kName));
    EXPECT_TRUE(present("recharge-panel"));
    genVipboard();
    genVipboard();
    int boards = 0;
    // present() could not tell one board from two, so the windows are counted by name.
    for (const host::SceneObject& o : host_.windows().stack(0)) boards += o.name() == kName ? 1 : 0;
    EXPECT_EQ(boards, 1) << "a second open does nothing";
}

TEST_F(VipBoardScreen, ThePackReplyHandlerAndTheTipsPopupWorkThoughNothingCallsThem) {
    values().cash = 500;
    int then = 0;
    // The arguments after the reply are the level, the price and a callback. On code 0 the price
    // is taken, 500 - 200 = 300, level 2 is marked as bought and the callback runs.
    VipBoard::onPackBought(R"({"code": 0, "data": {"awards": [["user", "gold", 50000]]}})", 2, 200, [&] { ++then; });
    EXPECT_EQ(values().cash, 300);
    EXPECT_EQ(lastPrompt(), "Bought.");
    EXPECT_TRUE(host_.player().getVipBoughtForLevel(2));
    VipBoard::onPackBought(R"({"code": 4, "desc": "no"})", 3, 200, [&] { ++then; });
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "The purchase failed.");
    EXPECT_FALSE(host_.player().getVipBoughtForLevel(3));
    // Still 1: the refused reply did not run its callback.
    EXPECT_EQ(then, 1);
    // genTouchMatTips returns a callable and the second pair of parentheses runs it, which opens
    // the popup.
    genTouchMatTips(UserData::getAward("user.gold:50000"), 1, 1)();
    ASSERT_TRUE(present("VipSpecialTips"));
    ASSERT_EQ(tap("VipSpecialTips", "material_tips_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present("VipSpecialTips"));
}

}  // namespace
}  // namespace vestrano
