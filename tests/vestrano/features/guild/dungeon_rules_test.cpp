/*
 * Tests the dungeon's rules and commands without opening a screen. The first half feeds records
 * and table rows to the rules that work out chapter views, attempts, prices, chest cells and
 * milestones. The second half settles encoded server replies through the commands and looks at
 * what changed in the record, the player's score, hearts and cash, and the battle data. This state
 * is shared, so a case that depends on it stores its own starting values first. A command's check
 * runs before sending and its settle on the reply, and each is tested separately here.
 */
#include "vestrano/features/guild/dungeon_rules.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/dungeon_commands.h"
#include "vestrano/features/guild/dungeon_fixture.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/battle_data.h"

namespace vestrano {
namespace dungeon_rules_test {

using namespace dungeon;

class DungeonRulesTest : public testing::DungeonTest {};

TEST_F(DungeonRulesTest, TheMapDrawsEachChapterFromTheProgress) {
    // Stages below the progress are cleared and the count stops at the chapter's size, so 99 still
    // gives 3/3. A light needs a full chapter with no key in pass_got; a chapter that starts
    // beyond the progress has no button.
    struct Case {
        std::int64_t progress;
        Json passGot;
        std::vector<std::string> counts;  // "" for a chapter without its button
        std::vector<bool> lights;
    };
    const Case cases[] = {
        {9, Json::object(), {"4/4", "4/4", "0/3"}, {true, true, false}},
        {6, Json::object(), {"4/4", "1/4", ""}, {true, false, false}},
        {99, Json::object(), {"4/4", "4/4", "3/3"}, {true, true, true}},  // past the last stage
        {99, {{"2", 0}, {"1", 1}}, {"4/4", "4/4", "3/3"}, {false, false, true}},  // a key claims whatever its value
        {1, Json::object(), {"0/4", "", ""}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        store(c.progress, {{"pass_got", c.passGot}});
        const std::vector<ChapterView> views = mapChapters(StageIndex::current(), record());
        ASSERT_EQ(views.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(views[i].shown, !c.counts[i].empty()) << i;
            EXPECT_EQ(views[i].reached, views[i].shown) << i;
            if (views[i].shown) {
                EXPECT_EQ(views[i].count, c.counts[i]) << i;
            }
            EXPECT_EQ(views[i].light, c.lights[i]) << i;
        }
    }
    store(6);
    // One of four stages cleared is 25 percent.
    EXPECT_DOUBLE_EQ(mapChapters(StageIndex::current(), record())[1].percent, 25);
}

TEST_F(DungeonRulesTest, AttemptsCountTheDaysFightsAgainstChestAndBoughtOnes) {
    // The total is the three free fights plus chest and bought ones, less the fights made, and
    // never below zero: 3 + 1 + 2 - 1 = 5, while 3 + 1 + 1 - 9 ends at 0. Free fights are used up
    // first, so after three fights free is 0 and the two from the chest remain.
    struct Case {
        std::int64_t count, passCount, cashCount, free, total;
    };
    const Case cases[] = {{3, 2, 0, 0, 2}, {5, 2, 0, 0, 0}, {0, 0, 0, 3, 3}, {1, 1, 2, 2, 5}, {9, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        // cash_count is given as a string here, since the record has to read numbers in either
        // spelling.
        store(5, {{"count", c.count}, {"pass_count", c.passCount}, {"cash_count", std::to_string(c.cashCount)}});
        const Attempts a = attempts(record());
        EXPECT_EQ(a.free, c.free) << c.count;
        EXPECT_EQ(a.total, c.total) << c.count;
        // A fight is refused exactly when no attempt of any kind is left.
        EXPECT_EQ(DungeonFight(5).check().has_value(), c.total == 0) << c.count;
    }
}

// The limit of vip.dat (VIP 3: 1, VIP 0: 0, VIP 15: 5) and buy.dat's price by purchases made.
TEST_F(DungeonRulesTest, APurchaseIsRefusedAtTheLimitWithoutAPriceOrShortOfCash) {
    // The limit is tested before the price. With 9 bought at a limit of 5 there is no price
    // either, yet the answer is used up; with 4 bought the limit still allows one more, so the
    // missing price is what refuses.
    struct Case {
        std::int64_t vip, bought, cash;
        const char* refusal;  // "" none
        std::optional<std::int64_t> price;
    };
    const Case cases[] = {
        {3, 0, 500, "", 20},
        {3, 1, 500, DungeonBuyFight::kUsedUp, 40},
        {3, 2, 500, DungeonBuyFight::kUsedUp, 60},  // above a lowered limit: still used up
        {0, 0, 500, DungeonBuyFight::kUsedUp, 20},
        {15, 3, 500, "", 80},
        {15, 4, 500, "E_STR_MAX_CHALENGE_TIME", std::nullopt},  // the price column ends in an empty cell
        {15, 9, 500, DungeonBuyFight::kUsedUp, std::nullopt},  // no row either
        {3, 0, 19, "E_STR_CASH_NOT_ENOUGH", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + std::to_string(c.bought));
        host_.player().setPlayerVIP(c.vip);
        values().cash = c.cash;
        // The record's cash is the number of purchases made, not the player's balance, which is
        // set on the line before. It picks the next price: 0 bought costs 20, 3 bought costs 80.
        store(5, {{"cash", c.bought}});
        EXPECT_EQ(attemptPrice(record()), c.price);
        const std::optional<Refusal> no = DungeonBuyFight().check();
        EXPECT_EQ(no ? no->textKey : "", c.refusal);
    }
}

TEST_F(DungeonRulesTest, AChestsCellsEndAtTheFirstZeroAndSpreadOverItsWidth) {
    const std::vector<ChestCell> first = chestCells(1);  // two awards, then 0
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].award, "user.gold:5000");
    EXPECT_TRUE(first[2].attempts);
    EXPECT_EQ(first[2].count, 2);
    // The offsets fit a width of 559 cut into one more part than there are cells. Three cells
    // stand 559 / 4 = 139.75 apart; four stand 111.8 apart, so the first is at 111.8 - 279.5 =
    // -167.7. A single cell lands in the middle.
    EXPECT_DOUBLE_EQ(first[0].x, -139.75);
    EXPECT_DOUBLE_EQ(first[1].x, 0);
    EXPECT_DOUBLE_EQ(first[2].x, 139.75);
    const std::vector<ChestCell> second = chestCells(2);  // four awards: no attempts cell
    ASSERT_EQ(second.size(), 4u);
    for (const ChestCell& c : second) EXPECT_FALSE(c.attempts);
    EXPECT_DOUBLE_EQ(second[0].x, -167.7);
    const std::vector<ChestCell> third = chestCells(3);  // Award1 is 0: the attempts cell, centred
    ASSERT_EQ(third.size(), 1u);
    EXPECT_TRUE(third[0].attempts);
    EXPECT_DOUBLE_EQ(third[0].x, 0);
    EXPECT_TRUE(chestCells(4).empty());

    // Award1 lacks the part before the dot and is skipped without ending the list; the 0 in Award3
    // does end it. The good award and the attempts cell make two.
    overlay("legionduplicatepassreward.dat", "chests\nId\tAward1\tAward2\tAward3\tAward4\tCount\n1\tgold:5\tuser.cash:3\t0\t0\t1\n");
    const std::vector<ChestCell> bad = chestCells(1);
    ASSERT_EQ(bad.size(), 2u) << "the award that does not parse is skipped";
    EXPECT_EQ(bad[0].award, "user.cash:3");
    EXPECT_EQ(linesHolding("'gold:5' is no award"), 1);
}

TEST_F(DungeonRulesTest, TheDiscountedPriceIsTakenAtTheDigitsShownThenItsFractionDropped) {
    struct Case {
        std::int64_t price;
        double factor;
        std::int64_t cost;
    };
    // Cutting the raw product would be wrong for 100 x 0.29, which a double holds as slightly less
    // than 29 and would become 28. Rounding to the shown digits first gives 29, while 33 x 0.8 =
    // 26.4 still drops to 26.
    const Case cases[] = {{25, 0.8, 20}, {33, 0.8, 26}, {333, 0.8, 266}, {100, 0.29, 29}, {10, 0.7, 7}, {25, 0, 0}, {7, 1, 7}};
    for (const Case& c : cases) EXPECT_EQ(discountedPrice(c.price, c.factor), c.cost) << c.price << " x " << c.factor;
    // 5 hearts reach the sample's threshold; 4 do not.
    EXPECT_TRUE(shopDiscount(5));
    EXPECT_FALSE(shopDiscount(4));
    const GoodRow good = goodRow({1, 0});
    // Good 1 costs 25 score. The discount takes that to 20 but adds a price of 2 hearts, which is
    // not asked at the full price.
    EXPECT_EQ(goodPrice(good, true).score, 20);
    EXPECT_EQ(goodPrice(good, true).hearts, 2);
    EXPECT_EQ(goodPrice(good, false).score, 25);
    EXPECT_EQ(goodPrice(good, false).hearts, 0);
}

TEST_F(DungeonRulesTest, KeysAndMarksOfTheServerAreReadAsNumbers) {
    EXPECT_TRUE(chestClaimed({{"2", 0}}, 2));
    EXPECT_FALSE(chestClaimed({{"2", 0}}, 1));
    // An array has no keys, so it counts as no chest claimed.
    EXPECT_FALSE(chestClaimed(Json::array(), 1));
    EXPECT_TRUE(unclaimed(0));
    EXPECT_TRUE(unclaimed("0"));
    EXPECT_FALSE(unclaimed(1));
    EXPECT_FALSE(unclaimed("1"));
    for (const Json& yes : {Json(true), Json(1), Json("1")}) EXPECT_TRUE(truth(yes)) << yes.dump();
    for (const Json& no : {Json(false), Json(0), Json("0"), Json()}) EXPECT_FALSE(truth(no)) << no.dump();
    // The _big ending becomes _icon. A leading hero folder is not doubled, while another folder,
    // such as monster, is kept below it.
    EXPECT_EQ(bossIcon("hero/18_big.png"), "uires/ui_3rd/icon/hero/18_icon.png");
    EXPECT_EQ(bossIcon("monster/1001_big.png"), "uires/ui_3rd/icon/hero/monster/1001_icon.png");
}

TEST_F(DungeonRulesTest, MilestonesAreReachedAtTheirDamageAndListedUnclaimedInIdOrder) {
    // The marks mix numbers and strings and the ids are out of order. Milestone 1 is claimed and 9
    // has no row in the table, which leaves 2 and 3.
    store(5, {{"hurt", 50000}, {"hurt_got", {{"3", 0}, {"1", 1}, {"2", "0"}, {"9", 0}}}});
    const std::vector<MilestoneRow> rows = openMilestones(record());
    ASSERT_EQ(rows.size(), 2u) << "claimed and unknown ones are not listed";
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_TRUE(rows[0].reached) << "equal counts as reached";
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_FALSE(rows[1].reached);
    EXPECT_TRUE(milestoneWaits(record()));
    EXPECT_EQ(linesHolding("has no milestone 9"), 1);
    // One point short of 50000, so milestone 2 is still unclaimed but no longer waits, and
    // claiming it is refused.
    store(5, {{"hurt", 49999}, {"hurt_got", {{"1", 1}, {"2", 0}}}});
    EXPECT_FALSE(milestoneWaits(record()));
    EXPECT_EQ(DungeonHurtReward(2).check()->textKey, "E_STR_GIFTS_DAY_BTN_DESC_7");
}

// ---- the replies ----
bool settle(const auto& cmd, const Json& reply) { return cmd.settle(json::encode(reply)).applied(); }

TEST_F(DungeonRulesTest, AFightMovesTheProgressOnAKillAndReadiesTheReportForTheBossBar) {
    // The reply says progress 6 in both cases; it is the battle's success that moves the record to
    // 7. That has to be read before the report is made ready, because the report's own success is
    // set to 1 even after a loss.
    struct Case {
        Json battle;
        std::int64_t progress;
    };
    // Stage 6: Pos0 and Pos1 hold 1004 (4000 health each), Pos4 1002 (900).
    const Case cases[] = {{{{"success", 1}, {"def_team", {{"0", {{"hp", 1}}}, {"2", {{"hp", 0}}}, {"4", {{"hp", 5}}}}}}, 7},
                          {{{"success", 0}, {"def_team", {{"1", {{"hp", 1}}}}}}, 6}};
    for (const Case& c : cases) {
        store(6, {{"count", 1}, {"hurt", 100}});
        PlayerCoreData::setLegionDuplicateScore(10);
        const DungeonFight fight(6);
        const auto settled = fight.settle(json::encode(ok({{"have_dead", false}, {"progress", 6}, {"count", 2}, {"hurt", 3000},
                                                            {"score", 25}, {"pass_count", 1}, {"cash_count", 2},
                                                            {"battle", c.battle}})));
        ASSERT_TRUE(settled.applied());
        EXPECT_EQ(record().progress, c.progress);
        EXPECT_EQ(record().count, 2);
        // Damage and score in the reply are gains and are added: 100 + 3000 and 10 + 25. The
        // counts are totals and replace the old ones.
        EXPECT_EQ(record().hurt, 3100);
        EXPECT_EQ(record().pass_count, 1);
        EXPECT_EQ(record().cash_count, 2);
        EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 35);
        EXPECT_EQ(BattleData::getBattleData(), (Json{{"score", Json::array({Json::array({"user", "legion_duplicate_score", 25})})}}));
        const Json& report = settled.result->battle;
        EXPECT_EQ(report["success"], 1) << "every dungeon fight ends on the victory screen";
        EXPECT_EQ(report["battleId"], 6);
        // The total covers the whole stage, 4000 + 4000 + 900, and not just the units the report
        // lists, so it is the same in both cases.
        EXPECT_EQ(report["def_total_blood"], 8900);
        // Each unit gets the full health of its position in the stage table. Position 2 is empty
        // there, so its unit gets 0.
        for (const auto& [cell, unit] : report["def_team"].items())
            EXPECT_EQ(unit["total_blood"], cell == "0" || cell == "1" ? 4000 : cell == "4" ? 900 : 0) << cell;
    }
}

TEST_F(DungeonRulesTest, AFightWithoutScoreOrHurtClearsTheAwardsAndKeepsTheDamage) {
    store(6, {{"hurt", 100}});
    // Awards left by an earlier fight are put in first; otherwise the empty object below would
    // prove nothing.
    BattleData::saveBattleData({{"score", 1}});
    ASSERT_TRUE(settle(DungeonFight(6), ok({{"count", 1}, {"pass_count", 0}, {"cash_count", 0}})));
    EXPECT_EQ(BattleData::getBattleData(), Json::object());
    EXPECT_EQ(record().hurt, 100);
    EXPECT_EQ(record().progress, 6);
    // A boss that died before: only the progress moves, as a truth of any spelling.
    for (const Json& dead : {Json(true), Json(1), Json("1")}) {
        store(6, {{"count", 1}});
        // This reply has none of the counts an ordinary fight must bring, and it still applies,
        // leaving the stored count at 1.
        ASSERT_TRUE(settle(DungeonFight(6), ok({{"have_dead", dead}, {"progress", 9}})));
        EXPECT_EQ(record().progress, 9);
        EXPECT_EQ(record().count, 1);
    }
}

TEST_F(DungeonRulesTest, AReplyThatIsRefusedOrUnreadableChangesNothing) {
    // In turn: a refusal, a count that is no number, a have_dead that is no known truth, and a
    // battle that is no object. A reply must be read in full before anything is written, or a bad
    // field late in it would leave the record half changed.
    const Json bad[] = {refused(), ok({{"count", "x"}, {"pass_count", 0}, {"cash_count", 0}}),
                        ok({{"have_dead", "yes"}, {"progress", 9}}), ok({{"count", 1}, {"pass_count", 0}, {"cash_count", 0},
                                                                         {"battle", "report"}})};
    for (const Json& reply : bad) {
        store(6, {{"count", 1}, {"hurt", 5}});
        PlayerCoreData::setLegionDuplicateScore(10);
        EXPECT_FALSE(settle(DungeonFight(6), reply)) << reply.dump();
        EXPECT_EQ(record().progress, 6);
        EXPECT_EQ(record().count, 1);
        EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 10);
    }
    store(6, {{"cash", 1}, {"cash_count", 1}});
    const std::int64_t cash = values().cash;
    EXPECT_FALSE(settle(DungeonBuyFight(), ok({{"cash", "a lot"}})));
    EXPECT_EQ(record().cash, 1);
    EXPECT_EQ(values().cash, cash);
    EXPECT_FALSE(settle(DungeonPassReward(1), ok({{"awards", "none"}, {"pass_count", 2}})));
    EXPECT_EQ(record().pass_count, 0);
    EXPECT_FALSE(chestClaimed(record().pass_got, 1));
    // The cash in this reply reads well and only the shop part is broken, so the cash must not be
    // applied ahead of it.
    EXPECT_FALSE(settle(DungeonShopGet(true), ok({{"cash", -10}, {"legion_duplicat_shop", "none"}})));
    EXPECT_EQ(values().cash, cash);
}

TEST_F(DungeonRulesTest, ADiscountedPurchasePaysScoreAndHeartsKeptAtZero) {
    LegionDuplicateShopData::setLegionDuplicateShopData({{"legion_duplicat_shop", {{"count", 0}, {"goods", {{"1", 0}, {"2", 0}}}}}});
    // The discounted price is 20 score and 2 hearts. The score goes from 20 to 0, and the single
    // heart stops at 0 instead of falling to -1.
    PlayerCoreData::setHeart(1);
    PlayerCoreData::setLegionDuplicateScore(20);
    EXPECT_FALSE(DungeonShopBuy(1, true).check().has_value()) << "20 covers the discounted 20; the hearts are the server's";
    // Without the discount the same good costs 25, which 20 does not cover.
    EXPECT_EQ(DungeonShopBuy(1, false).check()->textKey, "E_STR_LEGION_SCORE_NOT_ENOUGH");
    ASSERT_TRUE(settle(DungeonShopBuy(1, true), ok({{"awards", Json::array({Json::array({"material", 1001, 5})})}})));
    EXPECT_EQ(PlayerCoreData::getHeart(), 0);
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 0);
    // Only the good that was bought is marked; its neighbour keeps 0.
    EXPECT_EQ(LegionDuplicateShopData::getGoodsTab()[0].got, 1);
    EXPECT_EQ(LegionDuplicateShopData::getGoodsTab()[1].got, 0);
}

}  // namespace dungeon_rules_test
}  // namespace vestrano
