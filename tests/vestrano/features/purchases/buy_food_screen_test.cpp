/*
 * Drives the food purchase screen from the tap to the server's reply and checks what the player
 * holds afterwards. A reply is scripted first, the tap sends battle/buy_food, and cash, food and
 * the day's mark move when host_.advance lets the reply in. The fixture starts at level 12, VIP 1,
 * 1000 cash and a food mark of 0, and the expected numbers count from there.
 */
#include "vestrano/features/purchases/buy_food_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace buyfood_panel_test {

constexpr const char* kName = "buyfood-in-vst";

// VIP 1 buys food 3 times a day at 50, 50, 100 cash; each purchase gives 60 food.
class BuyFoodPanelScreen : public testing::PurchaseTest {
protected:
    std::string times() { return text(kName, "right_img/times_tx"); }
    std::string cost() { return text(kName, "right_img/cost_cash_tx"); }
    // The reply carries deltas, not totals: from 1000 cash and 10 food it leaves 950 and 70. One
    // script answers one request, so a second purchase needs its own.
    void replyOk() { host_.server().reply("battle", "buy_food", {{"code", 0}, {"data", {{"cash", -50}, {"food", 60}}}}); }
};

TEST_F(BuyFoodPanelScreen, BelowTheLevelOnlyTheMessageBoxOpens) {
    values().level = 9;
    BuyFoodPanel::show();
    EXPECT_FALSE(present(kName));
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Food can be bought from level 10.");
}

TEST_F(BuyFoodPanelScreen, APurchaseAppliesTheDeltasRaisesTheMarkAndRedraws) {
    int called = 0;
    values().food = 10;
    BuyFoodPanel::show([&] { ++called; });
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(times(), "Purchases left today: 3");
    EXPECT_EQ(cost(), "50");
    EXPECT_EQ(text(kName, "right_img/food_num_tx"), "60");
    replyOk();
    ASSERT_EQ(tap(kName, "buy_btn"), "");
    EXPECT_EQ(tap(kName, "buy_btn"), "") << "a second tap while the first is out";
    EXPECT_EQ(sent("battle", "buy_food"), 1u) << "sends nothing more";
    EXPECT_EQ(host_.messages().last("battle", "buy_food")->args, Json::object());
    EXPECT_EQ(values().cash, 1000) << "nothing changes before the reply";
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 950);
    EXPECT_EQ(values().food, 70);
    EXPECT_EQ(foodMark(), 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(times(), "Purchases left today: 2");
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
    // The third purchase costs the column's third price.
    replyOk();
    tap(kName, "buy_btn");
    host_.advance(0.5);
    EXPECT_EQ(cost(), "100");
}

TEST_F(BuyFoodPanelScreen, ASecondShowWithoutACallbackLeavesNone) {
    int called = 0;
    BuyFoodPanel::show([&] { ++called; });
    // The screen is already open here, yet the call still replaces the callback of the first show;
    // with none given, the purchase raises the mark and called stays 0.
    BuyFoodPanel::show();
    replyOk();
    tap(kName, "buy_btn");
    host_.advance(0.5);
    EXPECT_EQ(foodMark(), 1);
    EXPECT_EQ(called, 0);
}

TEST_F(BuyFoodPanelScreen, RefusalsSendNothing) {
    struct Case {
        std::int64_t cash, mark;
        const char* prompt;
    };
    // Each case breaks one rule alone: a mark of 3 is VIP 1's daily limit with cash to spare, and
    // 49 is one short of the first price, 50.
    const Case cases[] = {
        {1000, 3, "No food purchases left today."},
        {49, 0, "Not enough cash."},
    };
    for (const Case& c : cases) {
        values().cash = c.cash;
        UserData::setMarkData(Json{{"food", c.mark}});
        BuyFoodPanel::show();
        ASSERT_EQ(tap(kName, "buy_btn"), "");
        EXPECT_EQ(lastPrompt(), c.prompt);
        EXPECT_EQ(sent("battle", "buy_food"), 0u) << c.prompt;
        closeScreen(kName);
    }
}

// The server has charged: a success after the screen closed still applies and counts, and
// neither prompts nor calls back; a reopened screen cannot send a second while it is out.
TEST_F(BuyFoodPanelScreen, ASuccessAfterTheScreenClosedAppliesAndDrawsNothing) {
    int called = 0;
    // Two closeScreen calls advance the host by 0.5 each, so a latency of 2 keeps the reply out
    // until the last advance, when no screen is open.
    host_.messages().setLatency(2);
    BuyFoodPanel::show([&] { ++called; });
    replyOk();
    tap(kName, "buy_btn");
    closeScreen(kName);
    BuyFoodPanel::show();
    ASSERT_TRUE(present(kName));
    tap(kName, "buy_btn");
    EXPECT_EQ(sent("battle", "buy_food"), 1u) << "the first is still out";
    closeScreen(kName);
    host_.advance(2);
    EXPECT_EQ(values().cash, 950);
    EXPECT_EQ(foodMark(), 1);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(prompts().empty());
}

TEST_F(BuyFoodPanelScreen, AFailedOrTimedOutReplyChangesNothingAndFreesTheButton) {
    BuyFoodPanel::show();
    host_.server().fail("battle", "buy_food", 3, "not enough cash");
    tap(kName, "buy_btn");
    host_.advance(0.5);
    tap(kName, "buy_btn");  // nothing scripted: the channel's own failure
    host_.advance(0.5);
    // The count shows that the first failure released the button: with the request still held, the
    // second tap would have sent nothing and this would be 1.
    EXPECT_EQ(sent("battle", "buy_food"), 2u);
    EXPECT_EQ(values().cash, 1000);
    EXPECT_EQ(foodMark(), 0);
    EXPECT_EQ(times(), "Purchases left today: 3");
    EXPECT_EQ(linesHolding("request error : not enough cash"), 1);
}

}  // namespace
}  // namespace vestrano
