/*
 * Checks the treasure shop against scripted server answers: how goods are laid out, how prices are
 * shown, and how buying and refreshing change the purse and the cells. Each test opens the shop
 * through openShop, which queues the answer first and then lets the clock run until the screen
 * stands. Server goods are keyed by a place counted from 1, and the table's fixed goods follow the
 * highest place. A server good is bought by its place and a fixed good by its id and a count,
 * through two different requests.
 */
#include "vestrano/features/tower/treasure_shop_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {
namespace treasure_shop_test {

constexpr const char* kShop = "treasure-shop-panel-in-vst";
constexpr const char* kQuantity = "confirm-buy-vst";

// Builds a good that is on sale at 75 cash instead of 100 and still available. Entries in fields
// replace these defaults, so a test names just what differs.
Json good(const char* type, int id, const Json& fields = Json::object()) {
    Json g = {{"type", type}, {"id", id}, {"num", 5}, {"available", 1}, {"ptype", "cash"},
              {"isdiscount", 1}, {"oldprice", 100}, {"price", 75}, {"cid", 1}};
    g.update(fields);
    return g;
}

// The sample table: rows 1 and 2 drawn by the server only; fixed goods 101 (a loudspeaker for
// 20 cash), 102 (a pill for 5000 gold) and 103 (a ruby for 30 soul). Refreshes cost 10, 20, 50.
class TreasureShopScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        requireModule(TreasureShop::kModulePath);
    }
    void openShop(const Json& goods, int refreshCount = 0) {
        // The answer has to be queued before open is called, because opening asks the server for
        // the goods and the screen appears once they arrive.
        host_.server().reply("treasureshop", "get", {{"code", 0}, {"data", {{"shop", {{"goods", goods}, {"refresh_count", refreshCount}}}}}});
        TreasureShop::open(12);
        host_.advance(0.5);
        // A failed ASSERT returns from this helper alone; the calling test would go on without a
        // screen.
        ASSERT_TRUE(present(kShop));
    }
    // Names a widget inside the cell at a place counted from 1. An empty path names the card
    // itself, without a trailing slash that would break the lookup.
    std::string cell(int pos, const std::string& path) {
        return "card_sv/#" + std::to_string(pos) + "/card_img" + (path.empty() ? "" : "/" + path);
    }
};

TEST_F(TreasureShopScreen, TheServersGoodsStandAtTheirPlacesAndTheFixedGoodsAfterInReverse) {
    openShop({{"1", good("material", 6)}, {"2", good("gold", 0)}, {"3", good("material", 38)}, {"4", good("gem", 1)}});
    EXPECT_EQ(text(kShop, "star_num_tx"), "12");
    EXPECT_EQ(text(kShop, "info_2_tx"), "Shop level 1");
    EXPECT_EQ(text(kShop, "cash_tx"), "1000");
    // Four server goods and three fixed ones make seven. Index 4 is place 5, where the fixed goods
    // begin with the highest id, 103, and end with 101 at index 6.
    const auto goods = TreasureShop::grid({{{1, {}}, {2, {}}, {3, {}}, {4, {}}}, 0});
    ASSERT_EQ(goods.size(), 7u);
    EXPECT_EQ(goods[4]->shopID, 103);
    EXPECT_EQ(goods[6]->shopID, 101);
    // Three columns 294 apart, rows 158 apart from the top.
    const host::Point first = widget(kShop, "card_sv/#1").getPosition(), seventh = widget(kShop, "card_sv/#7").getPosition();
    EXPECT_EQ(widget(kShop, "card_sv/#2").getPosition().x - first.x, 294);
    // Cell 7 is the first of the third row: (7 - 1) / 3 = 2 rows down and (7 - 1) % 3 = 0 columns
    // across. The first cell has the larger y, since y grows upwards.
    EXPECT_EQ(first.y - seventh.y, 2 * 158);
    EXPECT_EQ(seventh.x, first.x);
    EXPECT_EQ(text(kShop, cell(2, "name_tx")), "Gold");
    EXPECT_EQ(text(kShop, cell(5, "name_tx")), "Ruby");
    EXPECT_EQ(text(kShop, cell(7, "photo_ico/num_tx")), "x1");
}

TEST_F(TreasureShopScreen, FixedGoodsComeAfterTheHighestPlaceAndAGapIsAnEmptyCell) {
    // The highest place is 3, so the fixed goods begin at cell 4 even though just two goods came.
    // Cell 2 is kept but hidden, which leaves cell 3 on the place number that a purchase sends.
    openShop({{"1", good("material", 6)}, {"3", good("material", 38)}});
    EXPECT_TRUE(visible(kShop, cell(1, "")));
    EXPECT_FALSE(visible(kShop, cell(2, "")));
    EXPECT_TRUE(visible(kShop, cell(3, "")));
    EXPECT_EQ(text(kShop, cell(4, "name_tx")), "Ruby");
}

TEST_F(TreasureShopScreen, DiscountAndPlainPricesAndTheSoldLook) {
    // Four looks side by side: a real discount, a good off sale that shows its old price of 120
    // and not 75, a sale without an old price that shows 40 alone, and a good already sold.
    openShop({{"1", good("material", 6)},
              {"2", good("gold", 0, {{"isdiscount", 0}, {"oldprice", 120}})},
              {"3", good("gold", 0, {{"oldprice", 0}, {"price", 40}})},
              {"4", good("gold", 0, {{"available", 0}})}});
    EXPECT_TRUE(visible(kShop, cell(1, "dis_bg_ico")));
    EXPECT_EQ(text(kShop, cell(1, "dis_bg_ico/dis_tx")), "8/10");
    EXPECT_EQ(text(kShop, cell(1, "price_1_tx/num_tx")), "100");
    EXPECT_EQ(text(kShop, cell(1, "price_2_tx/num_tx")), "75");
    EXPECT_FALSE(visible(kShop, cell(2, "dis_bg_ico")));
    EXPECT_FALSE(visible(kShop, cell(2, "price_1_tx")));
    EXPECT_EQ(text(kShop, cell(2, "price_2_tx/num_tx")), "120");
    EXPECT_EQ(widget(kShop, cell(2, "price_2_tx")).getPosition(), (host::Point{-37, 10}));
    EXPECT_FALSE(visible(kShop, cell(3, "dis_bg_ico"))) << "no old price to measure a discount by";
    EXPECT_EQ(text(kShop, cell(3, "price_2_tx/num_tx")), "40");
    EXPECT_EQ(widget(kShop, cell(4, "buy_btn/buy_ico")).getTexture(), "uires/ui_3rd/common/font/yigoumai.png");
    EXPECT_NE(tap(kShop, cell(4, "buy_btn")), "") << "a sold good takes no taps";
    // Tenths of the old price are rounded up: 75 of 100 is 7.5 and gives 8, 80 gives exactly 8,
    // and 81 gives 9. An old price below zero yields no value instead of a meaningless fraction.
    EXPECT_EQ(TreasureShop::discountTenths(75, 100), std::optional<std::int64_t>(8));
    EXPECT_EQ(TreasureShop::discountTenths(80, 100), std::optional<std::int64_t>(8));
    EXPECT_EQ(TreasureShop::discountTenths(81, 100), std::optional<std::int64_t>(9));
    EXPECT_EQ(TreasureShop::discountTenths(5, -1), std::nullopt);
}

TEST_F(TreasureShopScreen, AOnceOnlyGoodIsPaidForOnceAndShowsSold) {
    openShop({{"1", good("material", 6)}});
    // The answer holds awards and no word on availability, so the sold look checked below comes
    // from the purchase having succeeded.
    host_.server().reply("treasureshop", "buy", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 7})})}}}});
    const std::int64_t gold = values().gold;
    ASSERT_EQ(tap(kShop, cell(1, "buy_btn")), "");
    // Tapped again before the answer arrives; the count of one request shows that a purchase under
    // way is not repeated.
    tap(kShop, cell(1, "buy_btn"));
    EXPECT_EQ(sent("treasureshop", "buy"), 1u);
    EXPECT_EQ(host_.messages().last("treasureshop", "buy")->args, (Json{{"pos", 1}}));
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 7);
    EXPECT_EQ(widget(kShop, cell(1, "buy_btn/buy_ico")).getTexture(), "uires/ui_3rd/common/font/yigoumai.png");
    EXPECT_NE(tap(kShop, cell(1, "buy_btn")), "");
}

TEST_F(TreasureShopScreen, AShortPurseIsToldBeforeAnythingIsSent) {
    // Every purse holds 10 against the default price of 75. Gold and soul give a short message,
    // while cash opens the VIP prompt, which needs a moment to appear.
    values().gold = 10;
    values().soul = 10;
    values().cash = 10;
    openShop({{"1", good("gold", 0, {{"ptype", "gold"}})}, {"2", good("gold", 0, {{"ptype", "soul"}})},
              {"3", good("gold", 0, {{"ptype", "cash"}})}});
    ASSERT_EQ(tap(kShop, cell(1, "buy_btn")), "");
    EXPECT_EQ(lastPrompt(), "Not enough gold");
    ASSERT_EQ(tap(kShop, cell(2, "buy_btn")), "");
    EXPECT_EQ(lastPrompt(), "Not enough soul");
    ASSERT_EQ(tap(kShop, cell(3, "buy_btn")), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(sent("treasureshop", "buy"), 0u);
}

// A fixed good priced in gold: the count is bounded by the gold held, not the cash.
TEST_F(TreasureShopScreen, AQuantityPurchaseIsBoundedByItsOwnPurse) {
    values().gold = 16000;
    // Cash is plentiful on purpose: measured against it, 1000000 / 5000 = 200 pieces would be
    // allowed and the typed 50 would stand. Gold allows 16000 / 5000, rounded down to 3.
    values().cash = 1000000;
    openShop({{"1", good("material", 6)}});
    // One server good at place 1 puts fixed good 103 in cell 2 and 102, the one priced in gold, in
    // cell 3.
    ASSERT_EQ(text(kShop, cell(3, "price_2_tx/num_tx")), "5000");
    ASSERT_EQ(tap(kShop, cell(3, "buy_btn")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kQuantity));
    ASSERT_EQ(host_.uiSvr().type(widget(kQuantity, "number_bg_ico"), "50"), "");
    EXPECT_EQ(widget(kQuantity, "number_bg_ico").getText(), "3");
    EXPECT_EQ(text(kQuantity, "honor_num_tx"), "16000");
    // The cost comes back negative and is added to the purse: 16000 - 15000 = 1000.
    host_.server().reply("treasureshop", "multi_buy",
                         {{"code", 0}, {"data", {{"cost_type", "gold"}, {"cost_num", -15000}, {"awards", Json::array({Json::array({"material", 6, 3})})}}}});
    ASSERT_EQ(tap(kQuantity, "buy_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(host_.messages().last("treasureshop", "multi_buy")->args, (Json{{"id", 102}, {"num", 3}}));
    EXPECT_EQ(values().gold, 1000);
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
}

TEST_F(TreasureShopScreen, RefreshesAreCountedPricedAndMayBringMoreGoods) {
    EXPECT_EQ(TreasureShop::refreshPrices(), (std::vector<std::int64_t>{10, 20, 50}));
    // A count of 3 has used up all three prices, so the button gives a message and no question.
    openShop({{"1", good("material", 6)}}, 3);
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    EXPECT_EQ(lastPrompt(), "No refreshes are left");
    closeScreen(kShop);

    // The count picks the next price: after one refresh the second price, 20, is asked for, and
    // after two the third, 50.
    openShop({{"1", good("material", 6)}}, 1);
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Refresh the goods for 20 cash?");
    // The new shop replaces the old one whole, its count included. Two server goods now push the
    // fixed ones to cells 3 to 5, with 101, the loudspeaker, last.
    host_.server().reply("treasureshop", "refresh",
                         {{"code", 0}, {"data", {{"cash", -20}, {"shop", {{"refresh_count", 2}, {"goods", {{"1", good("gold", 0)}, {"2", good("gem", 1)}}}}}}}});
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 980);
    EXPECT_EQ(text(kShop, "cash_tx"), "980");
    EXPECT_EQ(lastPrompt(), "The goods are refreshed");
    EXPECT_EQ(text(kShop, cell(2, "name_tx")), "Ruby");
    EXPECT_EQ(text(kShop, cell(5, "name_tx")), "Small loudspeaker") << "five cells now";
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    EXPECT_EQ(host_.messageBoxes().top()->text, "Refresh the goods for 50 cash?");
}

TEST_F(TreasureShopScreen, AHeaderWithoutAShopLevelKeepsTheLayoutTextAndFailuresAreOnlyLogged) {
    // A missing shop level is logged once and leaves its text empty, yet the good is still laid
    // out at place 2 and can be tapped.
    openShop({{"2", good("material", 6, {{"cid", 2}})}});
    EXPECT_EQ(text(kShop, "info_2_tx"), "");
    EXPECT_EQ(linesHolding("the shop level is not shown"), 1);
    host_.server().fail("treasureshop", "buy", 9, "sold out");
    ASSERT_EQ(tap(kShop, cell(2, "buy_btn")), "");
    host_.advance(0.5);
    EXPECT_EQ(linesHolding("treasure shop: buy not done: sold out"), 1);
    // A refused purchase leaves the buy picture as it was, so the good does not pass for sold.
    EXPECT_EQ(widget(kShop, cell(2, "buy_btn/buy_ico")).getTexture(), "uires/ui_3rd/common/font/goumai.png");
    closeScreen(kShop);
    host_.server().fail("treasureshop", "get", 9, "closed");
    TreasureShop::open(1);
    host_.advance(0.5);
    EXPECT_FALSE(present(kShop));
}

}  // namespace
}  // namespace vestrano
