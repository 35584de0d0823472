/*
 * Drives the dungeon shop and its purchase dialog on a headless host. A test queues the server's
 * reply, opens the shop or taps a button, lets host time run, then reads widgets, prompts and the
 * requests sent. A reply has to be queued before the action that asks for it. Score and hearts
 * live in PlayerCoreData and the goods in LegionDuplicateShopData, so a purchase made in the
 * dialog shows up on the shop's cards too.
 */
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/features/guild/dungeon_confirm_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/dungeon_fixture.h"

namespace vestrano {
namespace dungeon_shop_screen_test {

using testing::kConfirm;
using testing::kShop;

class DungeonShopTest : public testing::DungeonTest {
protected:
    // In goods, each key is a good's id and the value is 0 while unbought, 1 once bought. The
    // count is the number of refreshes already made. The cash field is a change and not a balance:
    // -20 below leaves the player with 480.
    static Json shop(const Json& goods, std::int64_t count = 0, std::int64_t cash = 0) {
        return {{"cash", cash}, {"legion_duplicat_shop", {{"count", count}, {"goods", goods}}}};
    }
    // Hearts and score must be set before this call when a test needs them on the first drawing.
    // The half second lets the reply arrive and the panel be built from it.
    void openShop(const Json& goods, std::int64_t count = 0) {
        host_.server().reply("legionduplicate", "legion_duplicate_shop_get", ok(shop(goods, count)));
        requireModule(LegionShopPanel::kModulePath);
        LegionShopPanel::open();
        host_.advance(0.5);
    }
    // Here k is the card's place in the list, counted from 1, and not the good's id. The two agree
    // only while the ids run without gaps.
    std::string good(int k, const std::string& rest) { return "card_sv/#" + std::to_string(k) + "/card_ico/" + rest; }
};

class LegionShopPanelScreen : public DungeonShopTest {};

TEST_F(LegionShopPanelScreen, GoodsStandThreeAcrossWithTheirPricesMarksAndLevels) {
    // Good 12 is the eighth entry, so paths with 8 below read good 12. Sorted as text, "12" would
    // come right after "1", so these checks also hold the cards to numeric order.
    openShop({{"1", 0}, {"2", 0}, {"3", 1}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"12", 0}});
    ASSERT_TRUE(present(kShop));
    // The opening fetch sends cash 0; a paid refresh sends the same request with cash 1.
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_shop_get"), (Json{{"cash", 0}}));
    EXPECT_EQ(text(kShop, "score_bg_img/score_tx"), "100");
    EXPECT_EQ(text(kShop, "heart_bg_img/heart_tx"), "0");
    const host::Widget first = widget(kShop, "card_sv/#1"), second = widget(kShop, "card_sv/#2"), fourth = widget(kShop, "card_sv/#4");
    // Columns are 291 apart and rows 160 apart. Card 4 shares card 1's x, and its y is the smaller
    // one because y grows upward.
    EXPECT_DOUBLE_EQ(second.getPosition().x - first.getPosition().x, 291);
    EXPECT_DOUBLE_EQ(first.getPosition().x, fourth.getPosition().x) << "the fourth starts the second row";
    EXPECT_DOUBLE_EQ(first.getPosition().y - fourth.getPosition().y, 160);
    EXPECT_EQ(text(kShop, good(1, "price_name_tx/price_num_tx")), "25");
    EXPECT_FALSE(visible(kShop, good(1, "heart_name_tx"))) << "no hearts: no discount";
    EXPECT_FALSE(visible(kShop, good(1, "sale_ico")));
    EXPECT_TRUE(visible(kShop, good(1, "type_bg_ico"))) << "a hero's piece";
    EXPECT_FALSE(visible(kShop, good(3, "type_bg_ico"))) << "a plain material";
    EXPECT_FALSE(widget(kShop, good(3, "buy_btn")).isEnabled()) << "bought";
    EXPECT_TRUE(widget(kShop, good(1, "buy_btn")).isEnabled());
    // Guild level 2: the sixth and seventh goods (level 2) sell, the twelfth (level 5) does not.
    EXPECT_TRUE(visible(kShop, good(6, "buy_btn")));
    EXPECT_FALSE(visible(kShop, good(8, "buy_btn")));
    EXPECT_EQ(text(kShop, good(8, "limit_lv_tx")), "Needs guild level 5");
}

TEST_F(LegionShopPanelScreen, AtFiveHeartsTheGoodsShowTheDiscountAndTheirHeartPrice) {
    // Set before the shop opens, so that the first drawing already uses the discount.
    PlayerCoreData::setHeart(5);
    openShop({{"1", 0}, {"2", 0}});
    // Without the discount these goods cost 25 and 33. Four fifths of 25 is 20; four fifths of 33
    // is 26.4, and the card shows the whole number 26.
    EXPECT_EQ(text(kShop, good(1, "price_name_tx/price_num_tx")), "20");
    EXPECT_EQ(text(kShop, good(2, "price_name_tx/price_num_tx")), "26");
    EXPECT_TRUE(visible(kShop, good(1, "heart_name_tx")));
    EXPECT_EQ(text(kShop, good(1, "heart_name_tx/heart_num_tx")), "2");
    EXPECT_TRUE(visible(kShop, good(1, "sale_ico")));
}

TEST_F(LegionShopPanelScreen, ARefreshIsPricedByItsStepAndEndsWhereThePricesEnd) {
    // A count of 1 means one refresh is already made, so the question must quote the second price.
    openShop({{"1", 0}}, 1);
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "Refresh the goods for 20 cash?") << "the second paid refresh";
    // This replaces the earlier reply to the same request and has to be in place before OK is
    // pressed. It carries count 2 and a cash change of -20.
    host_.server().reply("legionduplicate", "legion_duplicate_shop_get", ok(shop({{"2", 0}, {"4", 0}}, 2, -20)));
    press(true);
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_shop_get"), (Json{{"cash", 1}}));
    EXPECT_EQ(values().cash, 480);
    EXPECT_EQ(lastPrompt(), "The goods are refreshed");
    // The refresh replaces the old card: two new goods give two children, not three.
    EXPECT_EQ(widget(kShop, "card_sv").getChildrenCount(), 2);
    EXPECT_EQ(text(kShop, good(2, "price_name_tx/price_num_tx")), "20") << "good 4";
    // Short of cash: told after OK, nothing sent.
    values().cash = 10;
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    press(true);
    EXPECT_EQ(lastPrompt(), "Not enough cash.");
    // The two requests are the opening fetch and the one paid refresh; the attempt with 10 cash
    // adds none.
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_shop_get"), 2u);
    // Past the last price: the red prompt and no question.
    LegionDuplicateShopData::getLegionDuplicateShopData().count = 4;
    // Earlier questions may still be in the list, so the number is compared before and after the
    // tap instead of with zero.
    const int boxes = static_cast<int>(host_.messageBoxes().boxes().size());
    ASSERT_EQ(tap(kShop, "refresh_btn"), "");
    EXPECT_EQ(lastPrompt(), "No more can be bought today.");
    EXPECT_EQ(static_cast<int>(host_.messageBoxes().boxes().size()), boxes);
}

TEST_F(LegionShopPanelScreen, ARefusedListOpensNoShop) {
    // Only the reply differs from openShop, which wraps its goods in a successful one.
    host_.server().reply("legionduplicate", "legion_duplicate_shop_get", refused());
    requireModule(LegionShopPanel::kModulePath);
    LegionShopPanel::open();
    host_.advance(0.5);
    EXPECT_FALSE(present(kShop));
}

// ---- the purchase ----
class LegionDuplicateConfirmBuyPanelScreen : public DungeonShopTest {};

TEST_F(LegionDuplicateConfirmBuyPanelScreen, ADiscountedPurchasePaysItsScoreAndHeartsAndMarksTheGood) {
    PlayerCoreData::setHeart(5);
    openShop({{"1", 0}, {"2", 0}});
    ASSERT_EQ(tap(kShop, good(1, "buy_btn")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(kConfirm));
    // The dialog has two layouts, one with a heart price and one without, and exactly one may
    // show.
    EXPECT_TRUE(visible(kConfirm, "heart_pl"));
    EXPECT_FALSE(visible(kConfirm, "no_heart_pl"));
    EXPECT_EQ(text(kConfirm, "heart_pl/need_score_tx"), "Score: 20");
    EXPECT_EQ(text(kConfirm, "heart_pl/need_heart_tx"), "Hearts: 2");
    EXPECT_EQ(text(kConfirm, "heart_pl/buy_num_tx"), "You get 5.");
    EXPECT_EQ(text(kConfirm, "name_tx"), "Warden Piece");
    EXPECT_EQ(text(kConfirm, "info_tx"), "Pieces of a green hero.");
    // An award is kind, id and amount, and the 5 matches the "You get 5." above. The reply names
    // neither score nor hearts, so the client takes the price off itself: 100 - 20 = 80 and 5 - 2
    // = 3.
    host_.server().reply("legionduplicate", "legion_duplicate_shop_buy", ok({{"awards", Json::array({Json::array({"material", 1001, 5})})}}));
    ASSERT_EQ(tap(kConfirm, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_shop_buy"), (Json{{"id", 1}}));
    EXPECT_FALSE(present(kConfirm));
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 80);
    EXPECT_EQ(PlayerCoreData::getHeart(), 3);
    EXPECT_EQ(text(kShop, "score_bg_img/score_tx"), "80");
    EXPECT_FALSE(widget(kShop, good(1, "buy_btn")).isEnabled());
    // Good 2 was not bought, yet it goes from 26 back to 33, so the purchase must redraw the other
    // cards as well.
    EXPECT_EQ(text(kShop, good(2, "price_name_tx/price_num_tx")), "33") << "three hearts: the discount ends";
}

TEST_F(LegionDuplicateConfirmBuyPanelScreen, AScoreShortOfThePriceSendsNothingAndAFailedPurchaseChangesNothing) {
    // One point below the full price of 25. No hearts are set, so the dialog uses the layout
    // without them.
    PlayerCoreData::setLegionDuplicateScore(24);
    openShop({{"1", 0}});
    ASSERT_EQ(tap(kShop, good(1, "buy_btn")), "");
    host_.advance(0.1);
    EXPECT_TRUE(visible(kConfirm, "no_heart_pl"));
    EXPECT_EQ(text(kConfirm, "no_heart_pl/need_score_tx"), "Score: 25");
    ASSERT_EQ(tap(kConfirm, "ok_btn"), "");
    EXPECT_EQ(lastPrompt(), "Not enough dungeon score.");
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_shop_buy"), 0u);
    // Now the score is enough, so the request goes out and the refusal comes from the server. The
    // dialog stayed open after the first attempt, and the same button is used again.
    PlayerCoreData::setLegionDuplicateScore(30);
    host_.server().reply("legionduplicate", "legion_duplicate_shop_buy", refused());
    ASSERT_EQ(tap(kConfirm, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kConfirm));
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 30);
    // Goods are indexed from 0 here, while cards are counted from 1, so this is card 1.
    EXPECT_TRUE(dungeon::unclaimed(LegionDuplicateShopData::getGoodsTab()[0].got));
    EXPECT_EQ(linesHolding("good 1 was not bought"), 1);
}

}  // namespace dungeon_shop_screen_test
}  // namespace vestrano
