#include "vestrano/features/purchases/buy_gold_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/basic.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace buygold_panel_test {

constexpr const char* kSingle = "buygold-in-vst";
constexpr const char* kBulk = "buy-more-gold-vst";

// VIP 1 buys gold twice a day, VIP 5 ten times (and opens the bulk screen); the purchases cost
// 10 20 20 40 40 60 80 100 cash; at level 12 one gives 11000 gold.
class BuyGoldPanelScreen : public testing::PurchaseTest {
protected:
    void replyGold(std::int64_t cash) {
        host_.server().reply("user", "buy_gold", {{"code", 0}, {"data", {{"cash", cash}, {"gold", 11000}}}});
    }
    std::string caption() { return widget(kSingle, "buy_text_ico").getTexture(); }
    void press(int id, int times = 1) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(tap(kBulk, "fn_" + std::to_string(id) + "_btn"), "");
    }
    std::string n() { return text(kBulk, "number_tx"); }
};

TEST_F(BuyGoldPanelScreen, TheSingleScreenHasALevelGateTheBulkScreenNone) {
    values().level = 4;
    genBuyGoldPanel();
    EXPECT_FALSE(present(kSingle));
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Gold can be bought from level 5.");
    BuyMoreGoldPanel::open();
    EXPECT_TRUE(present(kBulk));
}

TEST_F(BuyGoldPanelScreen, TheSingleScreenBuysOneAndCountsIt) {
    int called = 0;
    values().gold = 100;
    genBuyGoldPanel([&] { ++called; });
    ASSERT_TRUE(present(kSingle));
    EXPECT_EQ(text(kSingle, "times_tx"), "Purchases left today: 2");
    EXPECT_EQ(caption(), BuyGoldPanel::kBuyCaption);
    EXPECT_EQ(text(kSingle, "right_img/cost_cash_tx"), "10");
    EXPECT_EQ(text(kSingle, "gold_num_tx"), toWordsNumber(11000));
    replyGold(-10);
    ASSERT_EQ(tap(kSingle, "buy_btn"), "");
    tap(kSingle, "buy_btn");
    EXPECT_EQ(sent("user", "buy_gold"), 1u);
    EXPECT_EQ(host_.messages().last("user", "buy_gold")->args, (Json{{"num", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 990);
    EXPECT_EQ(values().gold, 11100);
    EXPECT_EQ(goldMark(), 1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(text(kSingle, "times_tx"), "Purchases left today: 1");
    EXPECT_EQ(text(kSingle, "right_img/cost_cash_tx"), "20");
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
}

// Used up (a VIP limit of 0 included): the caption says so, the price is the last allowed
// purchase's, and a tap offers the recharge screen instead of buying.
TEST_F(BuyGoldPanelScreen, WithThePurchasesUsedUpATapLeadsToTheRechargeScreen) {
    struct Case {
        std::int64_t vip, used;
        const char* cost;
    };
    for (const Case& c : {Case{1, 2, "20"}, Case{1, 3, "20"}, Case{0, 0, "10"}}) {
        SCOPED_TRACE(c.vip * 10 + c.used);
        host_.player().setPlayerVIP(c.vip);
        UserData::getVstMarkData()["gold"] = c.used;
        genBuyGoldPanel();
        EXPECT_EQ(caption(), BuyGoldPanel::kUsedUpCaption);
        EXPECT_EQ(text(kSingle, "right_img/cost_cash_tx"), c.cost);
        ASSERT_EQ(tap(kSingle, "buy_btn"), "");
        host_.advance(0.1);
        ASSERT_TRUE(present("vip-prompt-tips-vst"));
        ASSERT_EQ(tap("vip-prompt-tips-vst", "go_btn"), "");
        host_.advance(0.5);
        EXPECT_TRUE(present("recharge-panel"));
        EXPECT_EQ(sent("user", "buy_gold"), 0u);
        closeScreen("recharge-panel");
        closeScreen(kSingle);
    }
}

TEST_F(BuyGoldPanelScreen, TheStepButtonsKeepTheChoiceWithinOneAndTheRoom) {
    struct Case {
        std::int64_t n;
        int id;
        std::int64_t room, out;
    };
    const Case cases[] = {
        {5, 4, 8, 8}, {8, 1, 8, 1}, {1, 2, 8, 1}, {1, 3, 1, 1}, {1, 4, 1, 1}, {3, 3, 8, 4}, {3, 2, 8, 2}, {4, 9, 8, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyMoreGoldPanel::stepped(c.n, c.id, c.room), c.out) << c.n << " " << c.id << " " << c.room;
}

TEST_F(BuyGoldPanelScreen, TheBulkScreenBuysTheChosenNumberAndStartsAgainAtOne) {
    host_.player().setPlayerVIP(5);
    UserData::getVstMarkData()["gold"] = 2;
    BuyMoreGoldPanel::open();
    EXPECT_EQ(text(kBulk, "info_tx"), "Purchases left today: 8");
    EXPECT_EQ(text(kBulk, "cash_num_tx"), "20");
    press(3, 4);
    EXPECT_EQ(n(), "5");
    press(4);
    EXPECT_EQ(n(), "8") << "plus ten stops at the room";
    press(1);
    EXPECT_EQ(n(), "1");
    press(3);
    EXPECT_EQ(text(kBulk, "cash_num_tx"), "60") << "purchases 3 and 4";
    EXPECT_EQ(text(kBulk, "gold_num_tx"), "22000");
    values().cash = 59;
    ASSERT_EQ(tap(kBulk, "buy_btn"), "");
    EXPECT_EQ(lastPrompt(), "Not enough cash.");
    EXPECT_EQ(sent("user", "buy_gold"), 0u);
    values().cash = 60;  // exactly the total
    replyGold(-60);
    ASSERT_EQ(tap(kBulk, "buy_btn"), "");
    EXPECT_EQ(host_.messages().last("user", "buy_gold")->args, (Json{{"num", 2}}));
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 0);
    EXPECT_EQ(goldMark(), 4);
    EXPECT_EQ(n(), "1");
    EXPECT_EQ(text(kBulk, "info_tx"), "Purchases left today: 6");
    EXPECT_EQ(text(kBulk, "cash_num_tx"), "40");
}

TEST_F(BuyGoldPanelScreen, OneGoldPurchaseAtATimeAcrossBothScreens) {
    host_.player().setPlayerVIP(5);
    host_.messages().setLatency(1);
    BuyMoreGoldPanel::open();
    replyGold(-10);
    tap(kBulk, "buy_btn");
    closeScreen(kBulk);
    genBuyGoldPanel();
    tap(kSingle, "buy_btn");
    BuyMoreGoldPanel::open();
    tap(kBulk, "buy_btn");
    EXPECT_EQ(sent("user", "buy_gold"), 1u);
    host_.advance(1);
    EXPECT_EQ(goldMark(), 1);
    EXPECT_EQ(values().cash, 990);
}

// The server charged, but its reply comes after the time-out: the player is told of the
// time-out, no second purchase goes out meanwhile, and the reply is applied once when it comes.
TEST_F(BuyGoldPanelScreen, AReplyAfterTheTimeOutIsAppliedOnceAndNoSecondPurchaseGoesOut) {
    values().gold = 100;
    genBuyGoldPanel();
    host_.server().reply("user", "buy_gold", {{"code", 0}, {"data", {{"cash", -10}, {"gold", 11000}}}}).latency = 14;
    tap(kSingle, "buy_btn");
    host_.advance(10.5);
    EXPECT_EQ(linesHolding("request error : timeout"), 1);
    EXPECT_EQ(values().cash, 1000);
    tap(kSingle, "buy_btn");
    EXPECT_EQ(sent("user", "buy_gold"), 1u);
    host_.advance(4);
    EXPECT_EQ(values().cash, 990);
    EXPECT_EQ(values().gold, 11100);
    EXPECT_EQ(goldMark(), 1);
    EXPECT_EQ(text(kSingle, "times_tx"), "Purchases left today: 1");
    host_.advance(20);
    EXPECT_EQ(values().cash, 990);
    // The key is free again: the next purchase goes out.
    replyGold(-20);
    tap(kSingle, "buy_btn");
    EXPECT_EQ(sent("user", "buy_gold"), 2u);
}

// The other order: the late reply never came before the player logged in again. The login
// refresh holds what the server did, so the held key is free (a second purchase goes out), and
// the first purchase's reply, coming after all, is dropped: it must neither count twice nor
// free the key of the purchase now out.
TEST_F(BuyGoldPanelScreen, ALoginRefreshFreesAHeldPurchaseAndItsLateReplyIsDropped) {
    genBuyGoldPanel();
    host_.server().reply("user", "buy_gold", {{"code", 0}, {"data", {{"cash", -10}, {"gold", 11000}}}}).latency = 14;
    tap(kSingle, "buy_btn");
    host_.advance(10.5);
    tap(kSingle, "buy_btn");
    EXPECT_EQ(sent("user", "buy_gold"), 1u);

    Json refreshed = readPack("server/login.json");
    refreshed["user"]["cash"] = 990;  // the server charged the first purchase
    refreshed["mark"]["gold"] = 1;
    host_.login().setLoginData(refreshed);
    host_.login().StartEnteringGame();
    host_.advance(0.1);
    EXPECT_EQ(linesHolding("request key buy_gold freed by the login refresh"), 1);
    EXPECT_EQ(values().cash, 990);

    host_.server().reply("user", "buy_gold", {{"code", 0}, {"data", {{"cash", -20}, {"gold", 11000}}}}).latency = 6;
    ASSERT_EQ(tap(kSingle, "buy_btn"), "");
    EXPECT_EQ(sent("user", "buy_gold"), 2u);
    host_.advance(4);  // the first purchase's reply comes now
    EXPECT_EQ(linesHolding("reply of user/buy_gold after its time-out, dropped: a login refresh since holds its effect"), 1);
    EXPECT_EQ(values().cash, 990);
    EXPECT_EQ(goldMark(), 1);
    tap(kSingle, "buy_btn");  // the second is still out
    EXPECT_EQ(sent("user", "buy_gold"), 2u);
    host_.advance(3);
    EXPECT_EQ(values().cash, 970);
    EXPECT_EQ(goldMark(), 2);
}

TEST_F(BuyGoldPanelScreen, AFailedReplyChangesNothing) {
    genBuyGoldPanel();
    host_.server().fail("user", "buy_gold", 2, "sold out");
    tap(kSingle, "buy_btn");
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 1000);
    EXPECT_EQ(goldMark(), 0);
    EXPECT_EQ(text(kSingle, "times_tx"), "Purchases left today: 2");
    EXPECT_EQ(linesHolding("request error : sold out"), 1);
}

}  // namespace
}  // namespace vestrano
