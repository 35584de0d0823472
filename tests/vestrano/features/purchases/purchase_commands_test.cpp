/*
 * Checks the purchase rules without opening a screen: prices and daily limits read from the
 * tables, check(), which decides whether a purchase may go out, and settle(), which applies a
 * reply given as text. check() returns an empty optional when nothing stands in the way, otherwise
 * a Refusal with a key and a text that may be empty. settle() moves cash, goods and marks for a
 * reply it accepts, and applied() tells whether it did. The tests write the player's values and
 * marks straight into shared state, so the order of the steps within a test matters.
 */
#include "vestrano/features/purchases/purchase_commands.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace purchase_commands_test {

// The sample pack: VIP 1 allows 2 gold and 3 food purchases a day; buy.dat's CashGold is
// 10 20 20 40 40 60 80 100 for purchases 1 to 8, CashFood 50 50 100 100 200 200 400.
class PurchaseCommands : public testing::PurchaseTest {
protected:
    static std::string refusalKey(const std::optional<Refusal>& r) { return r ? r->textKey : "none"; }
    // Blanks a column of every buy.dat row (a table without those prices).
    static void blankColumn(const char* column) {
        // The rows are reached by pointer and changed in the loaded table itself, so later reads
        // in the same test find no price. The tests therefore blank a column as their last step.
        for (const RowPtr& row : GameData::instance().getArrayData("buy.dat")) row->set(column, "");
    }
};

TEST_F(PurchaseCommands, GoldPricesGoByPurchaseNumberAndRepeatTheLastRow) {
    const GoldPrices prices = GoldPrices::read();
    struct Case {
        std::int64_t used, n, total;
    };
    // The total adds the price of each purchase after the used ones: {3, 2} is 40 + 40, and {7, 3}
    // is purchases 8, 9 and 10 at 100 each.
    const Case cases[] = {
        {0, 1, 10}, {0, 2, 30}, {3, 2, 80},  // purchases 4 and 5
        {7, 1, 100}, {7, 3, 300},            // past the last row: its price again
        {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(prices.total(c.used, c.n), c.total) << c.used << " + " << c.n;
    EXPECT_EQ(prices.price(0), 10) << "before the first row, the first row's price";
    blankColumn("CashGold");
    EXPECT_TRUE(GoldPrices::read().empty());
    // A table without prices totals 0, which any amount of cash would cover, so the sum cannot
    // stand in for a price check; BuyGold refuses this case by itself.
    EXPECT_EQ(GoldPrices::read().total(0, 3), 0);
}

TEST_F(PurchaseCommands, TheDaysGoldPurchasesAreUsedUpAtTheLimitAndTheRoomIsAtLeastOne) {
    struct Case {
        std::int64_t vip, used;
        bool usedUp;
        std::int64_t room;
    };
    // The room is the day's limit less the used purchases, held at 1 or more: {5, 3} gives 10 - 3
    // = 7, and {1, 5} gives 2 - 5 = -3, raised to 1. A room of 1 can thus mean that nothing is
    // left; usedUp() tells the two apart.
    const Case cases[] = {
        {1, 0, false, 2}, {1, 1, false, 1}, {1, 2, true, 1}, {1, 5, true, 1},
        {0, 0, true, 1},  // VIP 0 allows none: used up from the start
        {5, 3, false, 7},
    };
    for (const Case& c : cases) {
        host_.player().setPlayerVIP(c.vip);
        UserData::getVstMarkData()["gold"] = c.used;
        const GoldOffer offer = goldOffer();
        EXPECT_EQ(offer.usedUp(), c.usedUp) << c.vip << "/" << c.used;
        EXPECT_EQ(offer.room(), c.room) << c.vip << "/" << c.used;
    }
}

TEST_F(PurchaseCommands, BuyGoldChecksTheDaysRoomThePricesAndTheCash) {
    values().cash = 30;
    EXPECT_EQ(refusalKey(BuyGold(2).check()), "none") << "10 + 20 is exactly the cash on hand";
    values().cash = 29;
    EXPECT_EQ(refusalKey(BuyGold(2).check()), "E_STR_CASH_NOT_ENOUGH");
    EXPECT_EQ(BuyGold(2).check()->text, getLocalString("E_STR_CASH_NOT_ENOUGH"));
    values().cash = 1000;
    EXPECT_EQ(refusalKey(BuyGold(3).check()), "buy_gold_used_up") << "more than is left today";
    // A count of 0 is refused although two purchases are left today; its total of 0 would pass a
    // test of the cash alone.
    EXPECT_EQ(refusalKey(BuyGold(0).check()), "buy_gold_used_up");
    UserData::getVstMarkData()["gold"] = 2;
    const std::optional<Refusal> usedUp = BuyGold(1).check();
    EXPECT_EQ(refusalKey(usedUp), "buy_gold_used_up");
    EXPECT_TRUE(usedUp->text.empty()) << "the screens offer the recharge screen instead";
    // The mark goes back to 0 so that the missing price, and not the used-up day, is what refuses
    // the purchase.
    UserData::getVstMarkData()["gold"] = 0;
    blankColumn("CashGold");
    const std::optional<Refusal> noPrice = BuyGold(1).check();
    ASSERT_TRUE(noPrice);
    EXPECT_TRUE(noPrice->text.empty()) << "never gold for free";
}

TEST_F(PurchaseCommands, BuyFoodChecksWhatIsLeftThePriceAndTheCash) {
    values().cash = 50;
    EXPECT_EQ(refusalKey(BuyFood().check()), "none") << "the price equals the cash on hand";
    values().cash = 49;
    EXPECT_EQ(refusalKey(BuyFood().check()), "E_STR_CASH_NOT_ENOUGH");
    values().cash = 1000;
    UserData::setMarkData(Json{{"food", 3}});
    EXPECT_EQ(refusalKey(BuyFood().check()), "buy_food_count_limit");
    // Marks without `food` read 0.
    UserData::setMarkData(Json{{"first_login", 0}});
    // setMarkData replaces the marks as a whole, so the earlier 3 is gone and all three purchases
    // are left.
    EXPECT_EQ(foodOffer().left, 3);
    EXPECT_EQ(foodOffer().cost, 50);
    EXPECT_EQ(foodOffer().foodEach, 60);
    // Past the column's last price the last one stands.
    UserData::setMarkData(Json{{"food", 20}});
    // With 20 used, the next purchase is number 21, far past the seven prices in the column. The
    // offer still names a cost although the daily limit was passed long before.
    EXPECT_EQ(foodOffer().cost, 400);
    UserData::setMarkData(Json{{"food", 0}});
    blankColumn("CashFood");
    const std::optional<Refusal> noPrice = BuyFood().check();
    ASSERT_TRUE(noPrice);
    EXPECT_TRUE(noPrice->text.empty());
    EXPECT_EQ(linesHolding("buy.dat has no CashFood price: not sent"), 1) << "never food for free";
}

// What each reply leaves: deltas taken as numbers (0 when absent or not numbers), the day's
// counter raised on every success, nothing at all on a failed or malformed reply.
TEST_F(PurchaseCommands, RepliesApplyTheirDeltasAndTheCounterOrNothing) {
    struct Case {
        const char* reply;
        std::int64_t cash, food, foodMark;
    };
    values().food = 10;
    const Case food[] = {
        {R"({"code": 0, "data": {"cash": -50, "food": 60}})", 950, 70, 1},
        {R"({"code": 0, "data": {"food": 60}})", 1000, 70, 1},
        {R"({"code": 0, "data": {"cash": "lots", "food": [1]}})", 1000, 10, 1},
        {R"({"code": 3, "desc": "not enough cash", "data": {"cash": -50, "food": 60}})", 1000, 10, 0},
        {R"({"code": 0, "data": [1, 2]})", 1000, 10, 0},
        {R"(not json)", 1000, 10, 0},
    };
    for (const Case& c : food) {
        // Cash, food and the mark start afresh for each case, so no delta carries over and
        // foodMark can double as the expected applied(): 1 for an accepted reply, 0 otherwise.
        values().cash = 1000;
        values().food = 10;
        UserData::setMarkData(Json{{"food", 0}});
        const bool applied = BuyFood().settle(c.reply).applied();
        EXPECT_EQ(applied, c.foodMark == 1) << c.reply;
        EXPECT_EQ(values().cash, c.cash) << c.reply;
        EXPECT_EQ(values().food, c.food) << c.reply;
        EXPECT_EQ(foodMark(), c.foodMark) << c.reply;
    }
    // Gold: the counter rises by the purchases the request made, with or without `gold`.
    values().gold = 100;
    // The last food case left cash at its fresh 1000, so this reply alone accounts for the 970
    // checked at the end.
    EXPECT_TRUE(BuyGold(2).settle(R"({"code": 0, "data": {"cash": -30}})").applied());
    EXPECT_EQ(values().gold, 100);
    EXPECT_EQ(goldMark(), 2);
    EXPECT_EQ(intField(UserData::getVstMarkData(), "lucky_value", -1), 0) << "the rest of the marks stays";
    EXPECT_FALSE(BuyGold(1).settle(R"({"code": -2, "desc": "no reply scripted"})").applied());
    EXPECT_EQ(goldMark(), 2);
    EXPECT_EQ(values().cash, 970) << "only the accepted gold reply moved cash";
}

TEST_F(PurchaseCommands, AMonthCardClaimGoesToTheHostWholeOrNotAtAll) {
    values().monthCardDays = 30;
    values().cash = 0;
    EXPECT_TRUE(MonthCardReward()
                    .settle(R"({"code": 0, "data": {"month_card": {"days": 29, "claimed": 1}, "awards": [["user", "cash", 100]]}})")
                    .applied());
    EXPECT_EQ(values().monthCardDays, 29);
    EXPECT_TRUE(values().monthCardClaimed);
    EXPECT_EQ(values().cash, 100);
    // The fourth reply matters most: its month_card is well formed and only the award is cut
    // short, yet the days must stay 29 and not become 5. One bad part keeps the whole reply from
    // being applied.
    for (const char* bad : {R"({"code": 0, "data": {"month_card": "soon", "awards": [["user", "cash", 100]]}})",
                            R"({"code": 0, "data": {"month_card": {"days": "many"}, "awards": [["user", "cash", 100]]}})",
                            R"({"code": 0, "data": {"awards": [["user", "cash", 100]]}})",
                            R"({"code": 0, "data": {"month_card": {"days": 5}, "awards": [["user"]]}})",
                            R"({"code": 1, "desc": "claimed already"})"}) {
        // The good reply above left the flag true; it is cleared so that a bad reply that sets it
        // would show.
        values().monthCardClaimed = false;
        EXPECT_FALSE(MonthCardReward().settle(bad).applied()) << bad;
        EXPECT_EQ(values().monthCardDays, 29) << bad;
        EXPECT_FALSE(values().monthCardClaimed) << bad;
        EXPECT_EQ(values().cash, 100) << bad;
    }
}

TEST_F(PurchaseCommands, AMissingGoldLevelSettingReadsZero) {
    EXPECT_EQ(buyGoldLevel(), 5);
    // The replacement file holds BuyFoodLevel alone, and overlay() purges the loaded tables, so
    // the next read misses the gold key.
    overlay("global.dat", "global settings\nId\tKey\tValue\tNote\n1\tBuyFoodLevel\t10\tx\n");
    EXPECT_EQ(buyGoldLevel(), 0);
    EXPECT_EQ(linesHolding("global setting BuyGoldLevelLimit is missing"), 1);
}

}  // namespace
}  // namespace vestrano
