/*
 * Checks the goods behind the honour shop without opening a screen. A reward record or a player
 * level goes in, a list of goods comes out, and the tests compare ids, states and prices with the
 * pack's tables. A row whose table entry is missing leaves a log line, which linesHolding counts
 * over everything the test has done so far. The last test follows the two purchase commands from
 * the arguments they send to the reply they settle.
 */
#include "vestrano/features/arena/honour_shop_goods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/features/arena/honour_shop_commands.h"

namespace vestrano {
namespace honour_shop_goods_test {

using arena::RewardState;
using arena::ShopGood;

class HonourShopGoods : public testing::ArenaTest {
protected:
    static std::vector<std::string> ids(const std::vector<ShopGood>& goods) {
        std::vector<std::string> out;
        for (const ShopGood& g : goods) out.push_back(g.id);
        return out;
    }
};

TEST_F(HonourShopGoods, RewardStatesDecideWhatIsListedAndHow) {
    struct Case {
        const char* what;
        Json rewards;
        std::vector<std::string> listed;
        std::vector<RewardState> states;
    };
    // State 0 lists a good as Locked and 1 as Open, while 2 or more counts as bought and drops it.
    // In the third case the text "7" drops id 3 just as the number 2 does in the first.
    const Case cases[] = {
        {"locked, open, bought", {{"3", 2}, {"1", 0}, {"2", 1}}, {"1", "2"}, {RewardState::Locked, RewardState::Open}},
        {"ids sorted as numbers", {{"10", 1}, {"9", 1}}, {"9", "10"}, {RewardState::Open, RewardState::Open}},
        {"states as numeric texts, past 2 bought", {{"1", "0"}, {"2", "1"}, {"3", "7"}}, {"1", "2"},
         {RewardState::Locked, RewardState::Open}},
        {"no number: left out", {{"x", 1}, {"2", "open"}, {"1", nullptr}}, {}, {}},
        {"not in rankshop.dat: left out", {{"404", 1}, {"1", 1}}, {"1"}, {RewardState::Open}},
        {"a list is no reward record", Json::array({1, 1}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ShopGood> goods = arena::rankRewardGoods(c.rewards);
        EXPECT_EQ(ids(goods), c.listed);
        // The second bound keeps the loop inside c.states when the list is too long; the ids check
        // above has already reported the mismatch.
        for (std::size_t i = 0; i < goods.size() && i < c.states.size(); ++i) EXPECT_EQ(goods[i].state, c.states[i]);
    }
    EXPECT_EQ(linesHolding("shopConf not find in rankshop.dat, id 404"), 1);
}

TEST_F(HonourShopGoods, RowsNamingMissingEquipmentOrGodStatsAreLeftOutWithOneLine) {
    EXPECT_TRUE(arena::rankRewardGoods(Json{{"7", 1}}).empty());
    EXPECT_EQ(linesHolding("rankshop.dat row 7 names equipment '99', which equips.dat lacks"), 1);
    EXPECT_EQ(ids(arena::godEquipGoods(35)), (std::vector<std::string>{"3", "4", "5"}));
    EXPECT_EQ(linesHolding("godexchange.dat row 6 names equipment '99'"), 1);
    EXPECT_EQ(linesHolding("godexchange.dat row 7 names god stats '77', which godequip.dat lacks"), 1);
}

TEST_F(HonourShopGoods, PricesComeFromTheirTables) {
    const std::vector<ShopGood> rewards = arena::rankRewardGoods(Json{{"2", 1}, {"6", 1}});
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_TRUE(rewards[0].equipment);
    EXPECT_EQ(rewards[0].price, 800);
    EXPECT_FALSE(rewards[1].equipment);
    EXPECT_EQ(rewards[1].award, "user.soul:500");
    EXPECT_EQ(rewards[1].honor, "266.4");
    const std::vector<ShopGood> gods = arena::godEquipGoods(30);
    ASSERT_EQ(gods.size(), 3u);
    // Moon Blade costs 800 as reward 2 but 900 here, so the price follows the table that offers
    // the piece.
    EXPECT_EQ(gods[1].price, 900) << "the god row's Honor";
}

TEST_F(HonourShopGoods, ThePurchasesSendTheirIdsAsTextsAndApplyOnlyAWholeReply) {
    EXPECT_EQ(arena::RankExchangeArenaReward("12", 0, false).argsText(), R"({"id":"12"})");
    EXPECT_EQ(arena::EquipExchange("3", 0).argsText(), R"({"id":"3"})");
    values().honor = 500;
    const arena::EquipExchange cmd("3", 100);
    EXPECT_FALSE(cmd.settle(R"({"code": 0, "data": {"honor": "much"}})").applied());
    EXPECT_EQ(values().honor, 500);
    // The honour in a reply is a change, not a new total: 500 - 100 = 400. The text "much" above
    // fails the whole reply, so 500 was still there to start from.
    EXPECT_TRUE(cmd.settle(R"({"code": 0, "data": {"honor": -100}})").applied());
    EXPECT_EQ(values().honor, 400);
}

}  // namespace honour_shop_goods_test
}  // namespace vestrano
