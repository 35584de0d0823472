/*
 * Covers the guild war shop from its price arithmetic up to its screen. The first test checks
 * prices without a screen; the others feed a shop reply through the fake server, let the panel
 * build its grid, and then buy or refresh by tapping. The player's hearts and cash are shared
 * state outside the shop reply, so they are set around the opening, and simulated time has to
 * advance before a reply or a new panel can be seen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/war_shop_goods.h"
#include "vestrano/runtime/shown_price.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano::testing {
namespace {

using host::headless::BoxButton;

// State 0 is a good still for sale and 1 a bought one. The entries of states overwrite the
// defaults, so a test names just the goods that differ.
Json allGoods(const Json& states = Json::object()) {
    Json goods = Json::object();
    for (int id = 1; id <= 12; ++id) goods[std::to_string(id)] = 0;
    goods["99"] = 0;  // no legionwarshop.dat row
    goods.update(states);
    return goods;
}
Json shopData(double honour, const Json& goods = allGoods(), int count = 0) {
    return {{"legion_honor", honour}, {"legion_war_shop", {{"goods", goods}, {"count", count}}}};
}

// Price and purse compared as the labels show them, at the edges.
TEST(WarShopPrices, PricesAndHonourCompareAsShown) {
    struct Case {
        double purse, price;
        bool discount, covers;
        const char* shownPrice;
        const char* left;  // shown after paying, when covered
    };
    const Case cases[] = {
        {266.4, 333, true, true, "266.4", "0"},
        {266.3, 333, true, false, "266.4", nullptr},
        {1000, 333, true, true, "266.4", "733.6"},
        {400, 500, true, true, "400", "0"},
        {399.99, 500, true, false, "400", nullptr},
        {500, 500, false, true, "500", "0"},
        {499, 500, false, false, "500", nullptr},
    };
    for (const Case& c : cases) {
        // The discount takes a fifth off: 333 becomes 266.4 and 500 becomes 400. A purse of 266.4
        // therefore pays to exactly 0, while 266.3 is a tenth short. The 399.99 case shows that
        // the purse is not rounded up to meet a price of 400.
        const double price = guild_war::shopPrice(c.price, c.discount);
        EXPECT_EQ(numberText(price), c.shownPrice) << c.purse << " " << c.price;
        EXPECT_EQ(coversPrice(c.purse, price), c.covers) << c.purse << " " << c.price;
        if (c.left) {
            EXPECT_EQ(numberText(leftAfterPrice(c.purse, price)), c.left) << c.purse;
        }
    }
}

class LegionWarShopPanelScreen : public GuildWarTest {
protected:
    static constexpr const char* kGrid = "goods_sv/";
    // The hearts go in before the request because they decide whether the grid is built with the
    // discount. The reply has to be registered before the post is sent, and the advance lets it
    // arrive and the panel open.
    void open(const Json& data, std::int64_t hearts) {
        PlayerCoreData::setHeart(hearts);
        host_.server().reply("legionwar", "legion_war_shop_get", {{"code", 0}, {"data", data}});
        LegionWarController::sendGetShopPost(0, false);
        host_.advance(0.5);
        ASSERT_TRUE(present(kShop));
    }
    // n is the place in the sorted grid, counted from 1, not the id of the good. The two differ
    // from the fourth cell on: good 12 stands there, so good 6 is found in cell 7.
    std::string cell(int n, const std::string& path) { return std::string(kGrid) + "#" + std::to_string(n) + "/" + path; }
    // Goes through the confirmation up to its ok button and lets the answer arrive. It does not
    // expect the popup to close, so it serves refused purchases as well.
    void buy(int n) {
        tap(kShop, cell(n, "buy_btn"));
        host_.advance(0.2);
        ASSERT_TRUE(present(kGoods));
        tap(kGoods, "confirm_bg_img/confirm_frame_img/ok_btn");
        host_.advance(0.5);
    }
};

TEST_F(LegionWarShopPanelScreen, GoodsSortBySpaceThenIdAndOnlyMaterialsWithARowShow) {
    const guild_war::WarShopGrid grid = guild_war::warShopGrid(allGoods(), 99);
    std::vector<std::string> ids;
    for (const auto& g : grid.goods) ids.push_back(g.id);
    // Of the thirteen ids put in, 8, 9 and 99 are left out. Good 12 coming before good 4 shows
    // that the space outranks the id.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "12", "4", "5", "6", "7", "10", "11"}));
    EXPECT_FALSE(grid.discount);
    EXPECT_EQ(grid.goods[1].price, 500) << "99 hearts: no discount";
    // The discount begins at exactly 100 hearts: the second good costs 500 at 99 hearts and 400 at
    // 100.
    EXPECT_TRUE(guild_war::warShopGrid(allGoods(), 100).discount);
    EXPECT_EQ(guild_war::warShopGrid(allGoods(), 100).goods[1].price, 400);
    // A goods value that is an array instead of an object gives an empty grid, not an error.
    EXPECT_TRUE(guild_war::warShopGrid(Json::array(), 100).goods.empty());
}

TEST_F(LegionWarShopPanelScreen, TheDiscountShowsHeartsAndTheLevelLimitHidesTheButton) {
    open(shopData(1000, allGoods({{"3", 1}})), 105);
    EXPECT_EQ(text(kShop, "legion_honor_tx"), "1000");
    EXPECT_EQ(text(kShop, "desc_1_2_tx"), "105");
    EXPECT_EQ(text(kShop, cell(1, "pirce_cost_tx")), "266.4");
    EXPECT_TRUE(visible(kShop, cell(1, "sale_img")));
    EXPECT_EQ(text(kShop, cell(1, "heart_cost_tx")), "20");
    EXPECT_EQ(text(kShop, cell(1, "num_tx")), "X5");
    EXPECT_TRUE(visible(kShop, cell(1, "type_bg_img"))) << "a hero fragment shows its badge";
    EXPECT_EQ(widget(kShop, cell(1, "notice_ico")).getTexture(), "uires/ui_3rd/common/font/sui.png");
    EXPECT_FALSE(visible(kShop, cell(3, "type_bg_img")));
    // Good 3 is bought: greyed, no taps.
    EXPECT_FALSE(widget(kShop, cell(3, "buy_btn")).isTouchEnabled());
    EXPECT_EQ(widget(kShop, cell(3, "buy_btn/buy_txt_ico")).getTexture(), "uires/ui_3rd/common/font/yigoumai.png");
    // Good 6 needs guild level 5; the guild is at 3.
    EXPECT_FALSE(visible(kShop, cell(7, "buy_btn")));
    EXPECT_EQ(text(kShop, cell(7, "legion_lv_limit_tx")), "Needs guild level <font color=\"#E62D28\">5</font>");
    EXPECT_TRUE(visible(kShop, cell(6, "buy_btn")));
}

TEST_F(LegionWarShopPanelScreen, ADiscountedPurchaseTakesExactlyTheShownHonourAndMarksTheGood) {
    open(shopData(1000), 105);
    // The reply carries the award but neither honour nor hearts, so the new figures checked below
    // are worked out on the client: 1000 - 266.4 = 733.6 honour and 105 - 20 = 85 hearts.
    host_.server().reply("legionwar", "legion_war_shop_buy", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"material", 1001, 5})})}}}});
    tap(kShop, cell(1, "buy_btn"));
    host_.advance(0.2);
    ASSERT_TRUE(present(kGoods));
    const std::string pl = "confirm_bg_img/confirm_frame_img/heart_pl/";
    EXPECT_EQ(text(kGoods, pl + "need_honor_tx"), "266.4");
    EXPECT_EQ(text(kGoods, pl + "need_heart_tx"), "20");
    tap(kGoods, "confirm_bg_img/confirm_frame_img/ok_btn");
    // No time passes between the two taps, so the second one comes while the first purchase is
    // still waiting for its answer.
    tap(kGoods, "confirm_bg_img/confirm_frame_img/ok_btn");
    host_.advance(0.5);
    EXPECT_EQ(sent("legion_war_shop_buy"), 1u) << "one purchase at a time";
    EXPECT_EQ(lastArgs("legion_war_shop_buy"), (Json{{"id", "1"}}));
    EXPECT_FALSE(present(kGoods));
    EXPECT_EQ(text(kShop, "legion_honor_tx"), "733.6");
    EXPECT_EQ(text(kShop, "desc_1_2_tx"), "85");
    EXPECT_FALSE(widget(kShop, cell(1, "buy_btn")).isTouchEnabled());
    // The purchase has brought the hearts down to 85, below the 100 the discount needs, yet the
    // open grid keeps its prices. Working them out again here would show 500.
    EXPECT_EQ(text(kShop, cell(2, "pirce_cost_tx")), "400") << "the discount holds until the next build";
}

TEST_F(LegionWarShopPanelScreen, HonourBelowTheShownPriceOrAFailureChangesNothing) {
    // 100 hearts are just enough for the discount, so the price is 266.4 and the honour falls
    // short by 0.1.
    open(shopData(266.3), 100);
    buy(1);
    EXPECT_EQ(lastPrompt(), "Not enough guild honour.");
    EXPECT_EQ(sent("legion_war_shop_buy"), 0u);
    // The refusal leaves the confirmation open, so it is closed by hand before the second half
    // opens the shop again.
    tap(kGoods, "confirm_bg_img/confirm_frame_img/close_btn");
    host_.advance(0.3);

    open(shopData(266.4), 100);
    const std::int64_t cash = PlayerCoreData::getCashValue();
    host_.server().fail("legionwar", "legion_war_shop_buy", 105, "");
    buy(1);
    EXPECT_EQ(sent("legion_war_shop_buy"), 1u) << "266.4 covers 266.4";
    EXPECT_EQ(lastBox(), LegionWarController::failureText(105, ""));
    EXPECT_TRUE(present(kGoods)) << "the confirmation stays";
    EXPECT_EQ(text(kShop, "legion_honor_tx"), "266.4");
    EXPECT_EQ(text(kShop, "desc_1_2_tx"), "100");
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash);
    EXPECT_TRUE(widget(kShop, cell(1, "buy_btn")).isTouchEnabled());
}

TEST_F(LegionWarShopPanelScreen, APurchaseAnsweredAfterTheShopClosedAppliesAndMarksNothing) {
    open(shopData(1000), 105);
    host_.server().reply("legionwar", "legion_war_shop_buy", {{"code", 0}, {"data", {{"cash", -3}, {"awards", Json::array({Json::array({"user", "gold", 70})})}}}});
    // The delay outlasts the 0.5 that buy() advances after the ok tap. The panels are thus closed
    // with the purchase still unanswered, and the later advance of 3 brings the reply in.
    host_.server().delayNext("legionwar", "legion_war_shop_buy", 2);
    const std::int64_t cash = PlayerCoreData::getCashValue();
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    buy(1);
    LegionWarController::closeAllLegionWarPanel();
    host_.advance(3);
    EXPECT_FALSE(present(kShop));
    EXPECT_FALSE(present(kGoods));
    // The reply's cash is a signed change, not a new total. It reaches the player's data although
    // no panel is left to show it, and so do the award and the 20 hearts of the price.
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 3);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 70);
    EXPECT_EQ(PlayerCoreData::getHeart().value_or(0), 85);
    // The shop opened again shows the server's stock, not a mark of the closed one.
    open(shopData(1000), 85);
    EXPECT_TRUE(widget(kShop, cell(1, "buy_btn")).isTouchEnabled());
}

TEST_F(LegionWarShopPanelScreen, ARefreshAsksItsPriceByCountAndNeedsTheCash) {
    struct Case {
        int count;
        std::int64_t cash;
        const char* ask;
        bool sent;
    };
    // The price is 10 for every refresh including the coming one: count 0 asks 10, count 1 asks
    // 20, count 9 asks 100. In the last row 5 cash cannot pay 20, but the question is still put
    // first.
    const Case cases[] = {{0, 260, "Refresh the goods for 10 cash? Refreshed 0 time(s) so far.", true},
                          {9, 260, "Refresh the goods for 100 cash? Refreshed 9 time(s) so far.", true},
                          {1, 5, "Refresh the goods for 20 cash? Refreshed 1 time(s) so far.", false}};
    for (const Case& c : cases) {
        open(shopData(50, allGoods(), c.count), 5);
        host_.player().addCashDelta(c.cash - PlayerCoreData::getCashValue());
        // Taken after open(), which sends a request of the same action itself; counted earlier,
        // that one would pass for the refresh.
        const std::size_t before = sent("legion_war_shop_get");
        // The refreshed stock holds one good. Cell 2 can therefore be gone afterwards only if the
        // old cells were removed, which the grid check below relies on.
        host_.server().reply("legionwar", "legion_war_shop_get", {{"code", 0}, {"data", shopData(50, {{"1", 0}})}});
        tap(kShop, "refresh_btn");
        ASSERT_NE(host_.messageBoxes().top(), nullptr);
        EXPECT_EQ(host_.messageBoxes().top()->text, c.ask);
        host_.messageBoxes().press(BoxButton::Confirm);
        host_.advance(0.5);
        EXPECT_EQ(sent("legion_war_shop_get"), before + (c.sent ? 1 : 0)) << c.count;
        if (c.sent) {
            EXPECT_EQ(lastArgs("legion_war_shop_get"), (Json{{"cash", 1}}));
            EXPECT_EQ(lastPrompt(), "The goods are refreshed");
            EXPECT_FALSE(host_.touch().find(widget(kShop, "goods_sv"), "#2")) << "the grid is built anew";
        } else {
            EXPECT_EQ(lastBox(), "Not enough cash.");
            // The refused refresh never used its reply, so it is removed here and cannot answer
            // some other request.
            host_.server().clear("legionwar", "legion_war_shop_get");
        }
    }
}

}  // namespace
}  // namespace vestrano::testing
