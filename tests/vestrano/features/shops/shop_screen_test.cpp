/*
 * Runs the shop screen against scripted shopsell replies and checks what is sent, what is drawn
 * and what the cache and the player hold afterwards. Opening the shop asks for goods when the
 * cached day is not today's, so most tests queue a reply, open, tap a cell and advance the clock
 * until the answer has arrived. Refusals show up as a red prompt or as the recharge prompt, with
 * the count of sent requests proving that the server was not asked. The cache outlives the window,
 * which is why some tests write it directly or read it after the screen has closed.
 */
#include "vestrano/features/shops/shop_screen.h"

#include <gtest/gtest.h>

#include "host/headless/objects.h"

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace shop_test {

constexpr const char* kShop = "shop-panel-in-vst";
// Midday keeps the few seconds a test advances within one date, and adding 86400 moves the date by
// exactly one day.
constexpr std::int64_t kMidday = 1767268800;  // 2026-01-01 12:00 UTC; the device's zone is UTC

// sale is the fraction of price that is paid: a price of 99 at 0.5 costs 49.5.
Json good(const char* type, int id, double price, const char* ptype, double sale = 1) {
    return {{"type", type}, {"id", id}, {"num", 2}, {"price", price}, {"ptype", ptype}, {"sale", sale}};
}
// date is a number written year, month, day, such as 20260101, and is compared with the local day
// to decide whether the cache still holds.
Json day(std::int64_t date, const Json& goods, int refresh = 0, int lucky = 7) {
    return {{"code", 0}, {"data", {{"shop", {{"day", date}, {"lucky", lucky}, {"refresh", refresh}, {"goods", goods}}}}}};
}

// The sample player (level 12, VIP 1, 1000 cash) at midday of 2026-01-01.
class ShopScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.userDataHost().setServerTime(kMidday);
        // Gold and bag room are ample by default, so a test about a refusal sets the shortage
        // itself.
        values().gold = 100000;
        values().equipMaxSize = 100;
        requireModule(Shop::kModulePath);
    }
    void openWith(const Json& goods, int refresh = 0) {
        host_.server().reply("shopsell", "get", day(20260101, goods, refresh));
        Shop::open();
        host_.advance(0.5);
        ASSERT_TRUE(present(kShop));
    }
    // n counts the drawn cells from 1, not the goods' positions: with goods at positions 1 and 4,
    // the good at 4 is in cell 2.
    static std::string cell(int n, const std::string& path) {
        return "card_sv/#" + std::to_string(n) + (path.empty() ? "" : "/" + path);
    }
    std::size_t boxes() { return host_.messageBoxes().boxes().size(); }
    std::string lastBox() { return host_.messageBoxes().boxes().empty() ? "" : host_.messageBoxes().boxes().back().text; }
    void confirm() { ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), ""); }
    // The same prompt serves a shortage of gold and one of cash, so a test that expects it twice
    // has to close it in between.
    bool vipPrompt() { return present("vip-prompt-tips-vst"); }
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(ShopScreen, TheFirstOpeningAsksOnceAndTheNextOpeningTheSameDayDrawsTheCache) {
    host_.server().reply("shopsell", "get", day(20260101, {{"2", good("gem", 1, 300, "cash", 0.8)}, {"1", good("equip", 2, 99, "gold", 0.5)}}))
        .latency = 3;
    Shop::open();
    host_.advance(0.1);
    EXPECT_EQ(text(kShop, "cur_lucky_label"), "-1");
    EXPECT_FALSE(widget(kShop, cell(1, "buy_textbutton")).alive()) << "no goods before the reply";
    // 2.6 seconds have passed and the reply takes 3, so a request repeated while waiting would
    // show here. The next second brings the answer.
    host_.advance(2.5);
    EXPECT_EQ(sent("shopsell", "get"), 1u) << "no second get while one is out";
    host_.advance(1);
    EXPECT_EQ(text(kShop, "cur_lucky_label"), "7");
    // Sorted by position; the VIP cell has its frame and "(vip)".
    EXPECT_NE(text(kShop, cell(1, "item_name_label")).find("Bronze Sword Lv5(vip)"), std::string::npos);
    // The label drops the fraction of 99 x 0.5 = 49.5; the check before a purchase does not.
    EXPECT_EQ(text(kShop, cell(1, "price_num_label")), "49");
    EXPECT_EQ(widget(kShop, cell(1, "")).getTexture(), "uires/ui_3rd/common/bg/frame_41.png");
    EXPECT_EQ(text(kShop, cell(2, "sale_img/sale_label")), "8/10");
    EXPECT_EQ(widget(kShop, cell(2, "sale_img")).getTexture(), "uires/ui_3rd/common/image/corner_blue_2.png");
    EXPECT_EQ(widget(kShop, cell(2, "price_unit_image")).getTexture(), "uires/ui_3rd/icon/res/cash.png");
    closeScreen(kShop);
    Shop::open();
    host_.advance(3);
    EXPECT_EQ(text(kShop, cell(1, "price_num_label")), "49");
    EXPECT_EQ(sent("shopsell", "get"), 1u) << "the same day: no request";
}

TEST_F(ShopScreen, AServerDayOtherThanTheLocalOneIsAskedAgainOnlyWhenTheLocalDayMoves) {
    // Each get is answered with the day before the local one. If the screen compared only the
    // reply's date with today's, it would ask again without end; five seconds are enough to show
    // that it does not.
    host_.server().reply("shopsell", "get", day(20251231, {{"1", good("gem", 1, 10, "cash")}})).repeat = true;
    Shop::open();
    host_.advance(5);
    EXPECT_EQ(sent("shopsell", "get"), 1u);
    // The window stays open here, so it is the running screen that notices the new date and asks.
    host_.userDataHost().setServerTime(kMidday + 86400);
    host_.advance(1.5);
    EXPECT_EQ(sent("shopsell", "get"), 2u) << "the local midnight passed";
    EXPECT_EQ(text(kShop, cell(1, "price_num_label")), "10") << "the earlier goods stay until the reply";
}

TEST_F(ShopScreen, BuyingTheLastGoodEmptiesTheCacheAndAsksForTheNext) {
    openWith({{"4", good("material", 6, 40, "cash")}});
    Json data = Json::object();
    data["awards"] = Json::array({Json::array({"material", 6, 2})});
    data["lucky"] = 9;
    // Two replies are used in turn: the purchase empties the cache, which sends the get by itself,
    // and the second half second below brings the new goods.
    host_.server().reply("shopsell", "buy", {{"code", 0}, {"data", data}});
    host_.server().reply("shopsell", "get", day(20260101, {{"5", good("gem", 1, 30, "gold")}}));
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    tap(kShop, cell(1, "buy_textbutton"));
    EXPECT_EQ(sent("shopsell", "buy"), 1u) << "one purchase in flight";
    EXPECT_EQ(host_.messages().last("shopsell", "buy")->args, (Json{{"pos", 4}}));
    // Read after the taps but before the clock moves, when the reply has not been applied yet.
    const std::int64_t pills = PlayerCoreData::getMaterialCount(6);
    host_.advance(0.5);
    EXPECT_EQ(sent("shopsell", "get"), 2u);
    EXPECT_EQ(PlayerCoreData::getMaterialCount(6), pills + 2);
    host_.advance(0.5);
    EXPECT_EQ(text(kShop, cell(1, "price_num_label")), "30");
    // The purchase set the luck to 9, and the get that followed replaced it with the 7 that day()
    // sends by default.
    EXPECT_EQ(Shop::instance().goods.lucky, 7) << "the new day's luck";
    EXPECT_TRUE(prompts().empty()) << "a single purchase shows no success prompt";
}

TEST_F(ShopScreen, TheExactPriceIsComparedBeforeAnythingIsSent) {
    // 49 gold equals the price the label shows but is below the exact 49.5, so a check against the
    // rounded figure would let the purchase through.
    values().gold = 49;
    values().cash = 10;
    openWith({{"1", good("equip", 2, 99, "gold", 0.5)}, {"4", good("gem", 1, 30, "cash")}});
    ASSERT_EQ(tap(kShop, cell(1, "buy_textbutton")), "");
    host_.advance(0.1);
    EXPECT_TRUE(vipPrompt()) << "49.5 gold is needed";
    closeScreen("vip-prompt-tips-vst");
    ASSERT_EQ(tap(kShop, cell(2, "buy_textbutton")), "");
    host_.advance(0.1);
    EXPECT_TRUE(vipPrompt());
    EXPECT_EQ(sent("shopsell", "buy"), 0u);
}

TEST_F(ShopScreen, AShortageReplyOffersTheCurrencyAndAnyOtherFailureStillCountsForTheTutorial) {
    // The guide stands at step 1 and goes to 2 when a purchase is counted, so the step id tells
    // which failures count.
    testing::useGuide("1\t\t\t\tBuyGood,1\t2\t\t\t0\n", 1);
    openWith({{"4", good("gem", 1, 30, "cash")}});
    const std::int64_t cash = values().cash;
    // The player holds more than the 30 cash of the gem, so the request does go out and the
    // shortage is known only from error code 3.
    host_.server().fail("shopsell", "buy", 3, "not enough cash");
    tap(kShop, cell(1, "buy_textbutton"));
    host_.advance(0.5);
    EXPECT_TRUE(vipPrompt());
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(1)) << "a shortage is no purchase";
    closeScreen("vip-prompt-tips-vst");
    host_.server().fail("shopsell", "buy", 5, "sold out");
    tap(kShop, cell(1, "buy_textbutton"));
    host_.advance(0.5);
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    EXPECT_EQ(values().cash, cash);
    EXPECT_EQ(Shop::instance().goods.objs.size(), 1u) << "a failure leaves the goods";
}

TEST_F(ShopScreen, BuyAllIsSentEvenWhenOneGoodIsTooDearAndDrawsWhatIsLeft) {
    values().gold = 100;
    openWith({{"1", good("gem", 1, 30, "cash")}, {"2", good("material", 6, 500, "gold")}});
    tap(kShop, "buy_all_textbutton");
    EXPECT_EQ(lastBox(), "Buy every good on sale today?");
    // The null holds the place of the sold good. Without it the material would be read as position
    // 1 instead of 2.
    host_.server().reply("shopsell", "buy_all", {{"code", 0}, {"data", {{"lucky", 8}, {"goods", Json::array({nullptr, good("material", 6, 500, "gold")})}}}});
    confirm();
    EXPECT_EQ(sent("shopsell", "buy_all"), 1u);
    host_.advance(0.5);
    EXPECT_TRUE(vipPrompt()) << "the gold the dear good needs";
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
    EXPECT_EQ(Shop::instance().goods.objs.size(), 1u);
    EXPECT_EQ(Shop::instance().goods.objs[0].pos, 2) << "a list's entry n stands at position n";
    EXPECT_EQ(text(kShop, "cur_lucky_label"), "8");
}

TEST_F(ShopScreen, RefreshesCostTokensOrCashAndStopWhereTheTableDoes) {
    struct Case {
        int refresh;
        std::int64_t tokens, cash;
        const char* box;     // the box's text, or "" when refused at once
        const char* prompt;  // the red refusal
        bool vip;            // the recharge prompt on OK
    };
    // The refreshes already used pick the price: none used costs 10 cash, two cost 50, three cost
    // 100. A held token takes the place of the cash, so the third row works with 0 cash, but no
    // token helps once the table has no price left. In the fourth row the question still comes,
    // and the 50 cash are checked only after the player agrees.
    const Case cases[] = {
        {0, 0, 1000, "Refresh the goods for 10 cash?", "", false},
        {2, 0, 1000, "Refresh the goods for 50 cash?", "", false},
        {1, 3, 0, "Use one refresh token for new goods? You hold 3.", "", false},
        {3, 0, 50, "Refresh the goods for 100 cash?", "", true},
        {5, 3, 1000, "", "No refreshes left today.", false},   // an empty ShopRefresh cell
        {20, 3, 1000, "", "No refreshes left today.", false},  // past the table: never for 0 cash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refresh);
        // A cache dated today makes the opening send no get, so the chosen refresh count stays as
        // set.
        Shop::instance().goods = ShopCache{20260101, {}, 1, c.refresh};
        values().cash = c.cash;
        objects.material(Shop::kRefreshToken, c.tokens);
        Shop::open();
        host_.advance(0.2);
        // Boxes and requests of earlier rows stay counted, so each row compares with the numbers
        // it starts from.
        const std::size_t before = boxes(), refreshes = sent("shopsell", "refresh");
        tap(kShop, "refresh_textbutton");
        if (*c.box == '\0') {
            EXPECT_EQ(boxes(), before);
            EXPECT_EQ(lastPrompt(), c.prompt);
        } else {
            EXPECT_EQ(lastBox(), c.box);
            host_.server().reply("shopsell", "refresh", {{"code", 0}, {"data", {{"refresh", c.refresh + 1}, {"goods", Json::object()}}}});
            confirm();
            EXPECT_EQ(sent("shopsell", "refresh") - refreshes, c.vip ? 0u : 1u);
            host_.advance(0.5);
            EXPECT_EQ(vipPrompt(), c.vip);
            if (c.vip) {
                // No request went out to use up the queued reply; it is removed so that a later
                // refresh cannot receive it.
                host_.server().clear("shopsell", "refresh");
                closeScreen("vip-prompt-tips-vst");
            }
        }
        closeScreen(kShop);
    }
    EXPECT_EQ(Shop::refreshPrice(-1), std::optional<std::int64_t>(0)) << "before the first reply the count is not known";
}

TEST_F(ShopScreen, ARefreshReplyReplacesTheGoodsAndMovesTheCash) {
    openWith({{"1", good("gem", 1, 30, "cash")}});
    tap(kShop, "refresh_textbutton");
    host_.server().reply("shopsell", "refresh",
                         {{"code", 0}, {"data", {{"refresh", 1}, {"cash", -10}, {"goods", {{"7", good("material", 6, 5, "gold")}}}}}});
    const std::int64_t cash = values().cash;
    host_.city().OpenMainCity();
    host_.advance(0.1);
    ASSERT_TRUE(host_.city().built());
    // Taken once the city is built, so that building it is not counted as an update.
    const int cityUpdates = host_.city().updates();
    confirm();
    host_.advance(0.5);
    EXPECT_EQ(values().cash, cash - 10);
    EXPECT_EQ(host_.city().updates(), cityUpdates + 1) << "the city's cash figure is redrawn";
    EXPECT_EQ(Shop::instance().goods.refresh, 1);
    // The reply carries no day, and the cached one has to survive: a lost date would make the shop
    // ask for goods again.
    EXPECT_EQ(Shop::instance().goods.date, 20260101) << "the day stays";
    EXPECT_EQ(text(kShop, cell(1, "price_num_label")), "5");
}

TEST_F(ShopScreen, ALateReplyChangesTheCacheAndThePlayerAndDrawsNothing) {
    openWith({{"1", good("gem", 1, 30, "cash")}, {"2", good("gem", 1, 40, "cash")}});
    // The reply needs 2 seconds and the screen closes at once, so the award and the removal of the
    // good at position 1 cannot depend on the window.
    host_.server().reply("shopsell", "buy", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 5})})}}}})
        .latency = 2;
    const std::int64_t gold = values().gold;
    tap(kShop, cell(1, "buy_textbutton"));
    closeScreen(kShop);
    host_.advance(2);
    EXPECT_EQ(values().gold, gold + 5);
    ASSERT_EQ(Shop::instance().goods.objs.size(), 1u);
    EXPECT_EQ(Shop::instance().goods.objs[0].pos, 2);
    EXPECT_FALSE(present(kShop));
}

TEST_F(ShopScreen, GoodsOfAnotherKindOrAWrongShapeAreLeftOutWithALogLine) {
    // Four entries, one of them usable: a kind the shop does not sell, a value that is no object,
    // a key that is no position, and the good at 3. A bad entry drops out alone, while a value
    // that holds no goods at all, like the string further down, fails the whole read.
    const std::optional<ShopGoodList> goods =
        Shop::readGoods({{"1", good("card", 1, 1, "cash")}, {"2", 5}, {"x", good("gem", 1, 1, "cash")}, {"3", good("gem", 1, 1, "cash")}});
    ASSERT_TRUE(goods);
    ASSERT_EQ(goods->size(), 1u);
    EXPECT_EQ((*goods)[0].pos, 3);
    EXPECT_EQ(linesHolding("is of kind 'card'"), 1);
    EXPECT_FALSE(Shop::readGoods(Json("goods")));
    openWith({{"1", good("gem", 1, 30, "cash")}});
    // The new date makes the open shop ask by itself, which is how the malformed reply gets
    // delivered.
    host_.userDataHost().setServerTime(kMidday + 86400);
    host_.server().reply("shopsell", "get", {{"code", 0}, {"data", {{"shop", {{"day", "tomorrow"}}}}}});
    host_.advance(1.5);
    EXPECT_EQ(Shop::instance().goods.date, 20260101) << "a reply of the wrong shape changes nothing";
    EXPECT_EQ(Shop::instance().goods.objs.size(), 1u);
}

TEST_F(ShopScreen, EquipmentBetterThanWhatAHeroWearsIsMarked) {
    // The mark compares a good with what the heroes wear, so this test needs the logged-in player.
    logInSamplePlayer();
    openWith({{"1", good("equip", 2, 10, "gold")}, {"2", good("equip", 9, 10, "gold")}, {"3", good("gem", 1, 10, "gold")}});
    EXPECT_TRUE(visible(kShop, cell(1, "better_img"))) << "a hero of its class has no weapon";
    EXPECT_TRUE(visible(kShop, cell(1, "light_img")));
    EXPECT_FALSE(visible(kShop, cell(2, "better_img"))) << "above the player's level";
    EXPECT_FALSE(visible(kShop, cell(3, "better_img")));
}

TEST_F(ShopScreen, AFullBagRefusesEquipmentOnly) {
    values().equipMaxSize = 0;
    openWith({{"1", good("equip", 2, 10, "gold")}, {"4", good("gem", 1, 10, "gold")}});
    // Guards the premise: were the bag not full, the refusals below would have to come from
    // something else.
    ASSERT_TRUE(PlayerCoreData::isEquipFull());
    tap(kShop, cell(1, "buy_textbutton"));
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    tap(kShop, "buy_all_textbutton");
    // Buying everything asks first, and the full bag refuses it only after the player agrees.
    confirm();
    EXPECT_EQ(lastPrompt(), "The equipment bag is full");
    EXPECT_EQ(sent("shopsell", "buy_all"), 0u);
    host_.server().reply("shopsell", "buy", {{"code", 0}, {"data", Json::object()}});
    // The clock need not advance, since a request counts as soon as it is sent.
    tap(kShop, cell(2, "buy_textbutton"));
    EXPECT_EQ(sent("shopsell", "buy"), 1u);
}

}  // namespace
}  // namespace vestrano
