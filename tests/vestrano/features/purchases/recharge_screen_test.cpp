/*
 * Drives the recharge screen: the VIP progress at the top, the month card with its daily claim,
 * and the packs that open a payment. The screen draws from the player's values and from vip.dat
 * and recharge.dat, so the tests set these up before open() or have the screen redrawn after a
 * change. A claim goes to the server and follows its scripted reply, while a pack goes to the
 * host's purchase channel, which credits the cash once time advances. In both cases a second tap
 * while the first is out must have no effect of its own on the player.
 */
#include "vestrano/features/purchases/recharge_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace recharge_panel_test {

constexpr const char* kName = "recharge-panel";
// Path prefix of the month card's widgets. Below it, info_1_pl holds the offer for a player
// without a card and info_2_pl the state of a card that is running.
constexpr const char* kCard = "months_card_bg_img/";

// vip.dat's Cash: 0 60 300 800 1500 ... 400000 at VIP 15; pack 1 is 60 cash for 6.
class RechargePanelScreen : public testing::PurchaseTest {
protected:
    // ASSERT_TRUE needs a function that returns void, and its failure leaves only this helper: the
    // calling test goes on to its next line.
    void open() {
        RechargePanel::show();
        ASSERT_TRUE(present(kName));
    }
    std::string image(const std::string& path) { return widget(kName, path).getTexture(); }
    double bar() { return widget(kName, "vip_info_2_bg_img/pay_bar").getPercent(); }
    static std::string number(int level) { return vipNumberImage(level); }
};

TEST_F(RechargePanelScreen, TheTopShowsTheWayToTheNextVipLevel) {
    // VIP 2 starts at 300 cash, so 100 gives a bar of 33.3 percent and 200 still to go.
    values().cashAccumulated = 100;
    open();
    EXPECT_EQ(image("vip_info_1_bg_img/vip_lv_ico"), number(1));
    EXPECT_EQ(image("vip_info_2_bg_img/vip_lv_ico"), number(2));
    EXPECT_NEAR(bar(), 100.0 / 3, 1e-9);
    EXPECT_EQ(text(kName, "vip_info_2_bg_img/pay_num_tx"), "100/300");
    EXPECT_EQ(text(kName, "vip_info_2_bg_img/info_1_tx"), "Recharge 200 more cash for the next VIP level.");
}

TEST_F(RechargePanelScreen, AtTheHighestLevelBothImagesShowItAndTheBarIsHeldFull) {
    host_.player().setPlayerVIP(15);
    // With no level after 15, the progress is measured against that level's own 400000. 500000
    // would be 125 percent, which the bar holds at 100 while the text keeps the real figures.
    values().cashAccumulated = 500000;
    open();
    EXPECT_EQ(text(kName, "vip_info_2_bg_img/info_1_tx"), "You have reached the highest VIP level.");
    EXPECT_EQ(image("vip_info_1_bg_img/vip_lv_ico"), number(15));
    EXPECT_EQ(image("vip_info_2_bg_img/vip_lv_ico"), number(15));
    EXPECT_EQ(text(kName, "vip_info_2_bg_img/pay_num_tx"), "500000/400000");
    EXPECT_EQ(bar(), 100);
}

TEST_F(RechargePanelScreen, ProgressAndBonusTextsAtTheirEdges) {
    struct Case {
        std::int64_t owned, next;
        double percent;
        std::int64_t missing;
    };
    // Percent stays within 0 and 100, and a next of 0 or less counts as full, which avoids a
    // division by zero. Missing never drops below 0 but has no upper bound: -20 owned of 300
    // leaves 320.
    for (const Case& c : {Case{100, 300, 100.0 / 3, 200}, Case{500, 300, 100, 0}, Case{50, 0, 100, 0},
                          Case{50, -10, 100, 0}, Case{-20, 300, 0, 320}}) {
        const VipProgress p{1, 15, c.owned, c.next};
        EXPECT_NEAR(p.percent(), c.percent, 1e-9) << c.owned << "/" << c.next;
        EXPECT_EQ(p.missing(), c.missing) << c.owned << "/" << c.next;
    }
    // The first two pieces around '*' are joined and the rest is dropped. No bonus and an empty
    // bonus are different results: "*" gives nullopt but "**" an empty string, so a caller has to
    // test the optional before it looks at the text.
    EXPECT_EQ(packBonus("Extra*+60 cash*dropped"), "Extra+60 cash");
    EXPECT_EQ(packBonus("Plain bonus"), "Plain bonus") << "no '*': the one piece";
    EXPECT_EQ(packBonus("*"), std::nullopt);
    EXPECT_EQ(packBonus(""), std::nullopt);
    EXPECT_EQ(packBonus("**"), "");
}

TEST_F(RechargePanelScreen, TheMonthCardOfferHolderAndClaimedStates) {
    open();
    EXPECT_TRUE(visible(kName, std::string(kCard) + "info_1_pl"));
    EXPECT_FALSE(visible(kName, std::string(kCard) + "info_2_pl"));
    EXPECT_EQ(text(kName, std::string(kCard) + "info_1_pl/info_desc_tx"), "Cash every day for 30 days");
    EXPECT_EQ(text(kName, std::string(kCard) + "info_1_pl/get_num_everyday_tx"), "100 cash a day");
    EXPECT_EQ(text(kName, std::string(kCard) + "info_1_pl/get_at_once_tx"), "300 cash at once");
    closeScreen(kName);
    for (bool claimed : {false, true}) {
        // Days left on the card switch the screen to info_2_pl; the claimed flag then picks either
        // the claim button or geted_img, so exactly one of them shows.
        values().monthCardDays = 12;
        values().monthCardClaimed = claimed;
        open();
        EXPECT_TRUE(visible(kName, std::string(kCard) + "info_2_pl"));
        EXPECT_EQ(text(kName, std::string(kCard) + "info_2_pl/left_days_tx"), "Month card: 12 days left");
        EXPECT_EQ(visible(kName, std::string(kCard) + "info_2_pl/get_cash_btn"), !claimed);
        EXPECT_EQ(visible(kName, std::string(kCard) + "info_2_pl/geted_img"), claimed);
        closeScreen(kName);
    }
}

TEST_F(RechargePanelScreen, TheDailyClaimGoesOnceAndAFailureShowsNothing) {
    values().monthCardDays = 12;
    values().cash = 0;
    open();
    const std::string claim = std::string(kCard) + "info_2_pl/get_cash_btn";
    host_.server().fail("activity", "get_month_card_reward", 1, "not today");
    ASSERT_EQ(tap(kName, claim), "");
    tap(kName, claim);
    EXPECT_EQ(sent("activity", "get_month_card_reward"), 1u);
    host_.advance(0.5);
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(linesHolding("month card claim failed"), 1);
    EXPECT_FALSE(values().monthCardClaimed);
    // The reply states the days left itself, and the label must show that 11. The cash comes from
    // the awards list, 0 + 100.
    host_.server().reply("activity", "get_month_card_reward",
                         {{"code", 0},
                          {"data", {{"month_card", {{"days", 11}, {"claimed", 1}}}, {"awards", Json::array({Json::array({"user", "cash", 100})})}}}});
    // This tap can go out only because the failed claim before it gave up its hold.
    ASSERT_EQ(tap(kName, claim), "");
    host_.advance(0.5);
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Today's month-card cash is yours.");
    EXPECT_EQ(values().cash, 100);
    EXPECT_EQ(text(kName, std::string(kCard) + "info_2_pl/left_days_tx"), "Month card: 11 days left");
    EXPECT_TRUE(visible(kName, std::string(kCard) + "info_2_pl/geted_img"));
}

TEST_F(RechargePanelScreen, APackIsOnePaymentAndTheHostsRedrawShowsItsFollowUpBonus) {
    open();
    EXPECT_EQ(text(kName, "pay_item_1_img/num_tx"), "60 cash");
    EXPECT_EQ(text(kName, "pay_item_1_img/money_num_tx"), "Price 6");
    EXPECT_EQ(text(kName, "pay_item_1_img/extra_give_num_tx"), "Double cash on the first purchase");
    EXPECT_TRUE(visible(kName, "pay_item_1_img/recommend_ico"));
    ASSERT_EQ(tap(kName, "pay_item_1_img"), "");
    ASSERT_EQ(tap(kName, "pay_item_1_img"), "");
    ASSERT_EQ(host_.purchases().calls().size(), 1u) << "a second tap while the payment is open pays nothing";
    EXPECT_EQ(host_.purchases().calls()[0].cash, 60);
    EXPECT_EQ(host_.purchases().calls()[0].price, 6);
    EXPECT_EQ(host_.purchases().calls()[0].label, "60 cash");
    // The line is logged at each tap, before the open payment turns the second one away, so it
    // appears twice for a single payment. Log lines therefore do not count payments.
    EXPECT_EQ(linesHolding("sent...>> 60 in cash"), 2);
    // The test plays the store's part here and must do so before the advance: that is when the
    // payment completes and the redraw picks the follow-up text for a pack already bought.
    values().payTimes[1] = 1;  // what the store credits besides the cash
    host_.advance(1);
    EXPECT_EQ(values().cash, 1060);
    EXPECT_EQ(text(kName, "vip_info_2_bg_img/pay_num_tx"), "60/300") << "the forced redraw";
    EXPECT_EQ(text(kName, "pay_item_1_img/extra_give_num_tx"), "Bonus cash with every purchase");
    // A bonus text of one character hides the label and the recommend image.
    GameData::instance().getMapData("recharge.dat").find("2")->set("FirstDescription", "x");
    // The row was changed in the table while the screen stood open, so a redraw has to be forced.
    // Pack 2 has not been bought here, which is why its FirstDescription is the text that counts.
    host_.windows().forceUpdate();
    EXPECT_FALSE(visible(kName, "pay_item_2_img/extra_give_num_tx"));
    EXPECT_FALSE(visible(kName, "pay_item_2_img/recommend_ico"));
    // The month card is a purchase of row 7.
    ASSERT_EQ(tap(kName, std::string(kCard) + "info_1_pl/buy_month_card_btn"), "");
    // The pack's payment ended with the advance above, so a new one can open; its 300 is the cash
    // the card gives at once.
    EXPECT_EQ(host_.purchases().calls().back().cash, 300);
    EXPECT_EQ(host_.purchases().calls().back().label, "Month card");
}

TEST_F(RechargePanelScreen, APackWithoutItsRowIsNotOffered) {
    // Rows 4 and 7 are left out: the first is pack 4, the second the month card, so both lose
    // their way to buy while pack 3 stays.
    overlay("recharge.dat",
            "packs\nId\tRmb\tCash\tUrl\tFirstDescription\tFollowDescription\n1\t6\t60\tp.png\tA\tB\n"
            "2\t30\t300\tp.png\tA\tB\n3\t98\t980\tp.png\tA\tB\n5\t328\t3280\tp.png\tA\tB\n6\t648\t6480\tp.png\tA\tB\n");
    open();
    EXPECT_FALSE(visible(kName, "pay_item_4_img"));
    EXPECT_TRUE(visible(kName, "pay_item_3_img"));
    EXPECT_FALSE(visible(kName, std::string(kCard) + "info_1_pl/buy_month_card_btn"));
    EXPECT_EQ(linesHolding("recharge.dat has no row 4: not offered"), 1);
}

TEST_F(RechargePanelScreen, ASecondShowChangesNothingAndTheVipBoardReturnsToIt) {
    open();
    RechargePanel::show();
    // present() would be true for two copies as well, so the windows with this name are counted in
    // the stack.
    int copies = 0;
    for (const host::SceneObject& o : host_.windows().stack(0)) copies += o.name() == kName ? 1 : 0;
    EXPECT_EQ(copies, 1);
    ASSERT_EQ(tap(kName, "bottom_bg/look_vip_btn"), "");
    ASSERT_TRUE(present("vipboard-in-vst"));
    // The board's cash button leads back to the recharge screen that is already open, so only the
    // board has to go away.
    ASSERT_EQ(tap("vipboard-in-vst", "buy_cash_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present("vipboard-in-vst"));
    EXPECT_TRUE(present(kName));
    EXPECT_TRUE(isRechargePanelPresent());
}

}  // namespace
}  // namespace vestrano
