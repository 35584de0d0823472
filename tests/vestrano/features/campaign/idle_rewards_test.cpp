/*
 * Checks the idle reward rules without opening a screen: the summary lines, the price of an
 * instant idle, the level cap and the reading of two server replies. Several tests run a table of
 * cases through one function and print the case's name when a row fails. The server time is handed
 * in as an argument, so the expected times are exact. The tests for levels and claims also change
 * stored player or campaign data, and they set the starting values themselves.
 */
#include "vestrano/features/campaign/idle_rewards.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "vestrano/state/campaign_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/campaign/level_rule.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace idle_rewards_test {

using duplicate::IdleClaim;

// A summary line as the player reads it: without its colour marks.
std::string plain(const std::string& line) { return std::regex_replace(line, std::regex("<[^>]*>"), ""); }
// An overload for whole lists, so that one EXPECT_EQ compares the text and the order together; a
// single lines[n] still picks the string version.
std::vector<std::string> plain(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(plain(l));
    return out;
}

// The body is empty because the base already brings what the tests lean on: the sample tables,
// values() and linesHolding().
class IdleRewards : public testing::PurchaseTest {};

// The idle time is the server time less the previous start, held between 0 and 86400 seconds, with
// one fight per 60 seconds. 7200 seconds make 120 fights, so a total_turn of 180 leaves 60 extra,
// shown as 60 / 60 = 1 hour, and 210 leaves 90, shown as 1.5. With 3725 seconds the count is 62,
// equal to total_turn, and no extra line appears.
TEST_F(IdleRewards, TheClaimSummarysHeaderFollowsTheIdleTimeAndTheServersFights) {
    constexpr std::int64_t kNow = 1767243600;
    struct Case {
        const char* what;
        std::int64_t start, totalTurn;
        std::vector<std::string> header;
        bool isUp;
    } cases[] = {
        {"two hours, the server fought 180", kNow - 7200, 180,
         {"Idle time: 2 h 0 min 0 s", "Idle fights: 120", "Your team fought 1 hours longer: 60 extra fights"}, true},
        {"the extra fights as a fraction", kNow - 7200, 210,
         {"Idle time: 2 h 0 min 0 s", "Idle fights: 120", "Your team fought 1.5 hours longer: 90 extra fights"}, true},
        {"no more fights than the minutes", kNow - 3725, 62, {"Idle time: 1 h 2 min 5 s", "Idle fights: 62"}, false},
        {"no total_turn", kNow - 61, 0, {"Idle time: 0 h 1 min 1 s", "Idle fights: 1"}, false},
        {"over a day: the day's cap", kNow - 200000, 0, {"Idle time: 24 h 0 min 0 s", "Idle fights: 1440"}, false},
        {"no start stored: the cap", 0, 0, {"Idle time: 24 h 0 min 0 s", "Idle fights: 1440"}, false},
        {"a start after the server's time: none", kNow + 500, 0, {"Idle time: 0 h 0 min 0 s", "Idle fights: 0"}, false},
    };
    for (const Case& c : cases) {
        IdleClaim claim;
        claim.hasAwards = true;
        claim.previousStart = c.start;
        claim.totalTurn = c.totalTurn;
        claim.xp = 2400;
        claim.awards = {{"user", "gold", 6000}};
        const duplicate::Summary s = duplicate::claimSummary(claim, kNow);
        // Experience and gold follow the header in each row, so the extra fights line, when there
        // is one, pushes them from the third and fourth places to the fourth and fifth.
        std::vector<std::string> expected = c.header;
        expected.push_back("Experience: 2400");
        expected.push_back("Gold: 6000");
        EXPECT_EQ(plain(s.lines), expected) << c.what;
        // isUp has to agree with the header's length, since the popup goes by it to put three
        // lines instead of two in its upper list.
        EXPECT_EQ(s.isUp, c.isUp) << c.what;
    }
}

// Adds up the amounts of the triples that read user and gold and skips the rest: 500 + 250 = 750
// with a cash triple standing in front.
TEST_F(IdleRewards, TheSummarysGoldIsEveryGoldTripleWhereverItStands) {
    struct Case {
        AwardList awards;
        std::int64_t gold;
    } cases[] = {
        {{}, 0},
        {{{"user", "gold", 500}}, 500},
        {{{"material", "6", 2}, {"user", "gold", 500}}, 500},  // the first triple is no gold
        {{{"user", "cash", 10}, {"user", "gold", 500}, {"user", "gold", 250}}, 750},
    };
    for (const Case& c : cases) EXPECT_EQ(duplicate::goldOf(c.awards), c.gold);
}

// Of three received records, 9102 has no id and is dropped with a console line, while 9103 counts
// although its id is text. That leaves two records and two greens. In the sold list the unreadable
// "x" is dropped and the numbers stay.
TEST_F(IdleRewards, EquipmentLinesCountTheQualitiesReceivedAndWhatWasSoldOfThem) {
    // equips.dat of the sample: 1 is green, 2 blue.
    const duplicate::EquipAwards equip = duplicate::readEquipAwards(
        Json::parse(R"({"recvEquips": [{"eid": 9101, "id": 1}, {"eid": 9102}, {"eid": 9103, "id": "1"}],
                        "sellEquips": [1, 2, "x"]})"));
    EXPECT_EQ(equip.recv, (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(equip.sell, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(equip.records.size(), 2u);
    EXPECT_EQ(linesHolding("without an id is left out"), 1);
    // Zero experience and zero gold still leave two lines in front, which is why the equipment
    // line is looked for at index 2.
    const auto lines = plain(GameController::makeHookRewardStr(duplicate::rewardTally(0, 0, equip)));
    ASSERT_EQ(lines.size(), 3u) << "blue was sold but none came: no line for it";
    EXPECT_EQ(lines[2], "Equipment found: Green*2 [1 sold ]");
    // A reply of the wrong type altogether gives an empty result instead of an exception.
    EXPECT_EQ(duplicate::readEquipAwards(Json("nothing")), duplicate::EquipAwards{});
}

// The length and the seconds per fight are parameters here: 7200 / 60 = 120 fights. The material
// award gets no line of its own; of the awards, the summary text names the gold.
TEST_F(IdleRewards, TheInstantIdlesHeaderIsItsLengthAndItsFightsWithoutAnExtraLine) {
    duplicate::InstantIdle idle;
    idle.xp = 1200;
    idle.awards = {{"material", "6", 1}, {"user", "gold", 3000}};
    const auto lines = plain(duplicate::instantSummary(idle, 7200, 60).lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Idle time: 2 h 0 min 0 s", "Idle fights: 120", "Experience: 1200",
                                               "Gold: 3000"}));
    // No fight length configured: no fights rather than a division by zero.
    EXPECT_EQ(plain(duplicate::instantSummary(idle, 5430, 0).lines[1]), "Idle fights: 0");
    // 5430 seconds are 3600 + 1800 + 30, so the time line does not depend on the fight length
    // being configured.
    EXPECT_EQ(plain(duplicate::instantSummary(idle, 5430, 0).lines[0]), "Idle time: 1 h 30 min 30 s");
}

// The number of paid uses is the index into the price list, held within its ends: 1 gives 40, both
// 4 and 40 give the last price, and -1 gives the first.
TEST_F(IdleRewards, TheInstantIdlesPriceFollowsTheDaysPaidUsesThenStaysAtTheLast) {
    // buy.dat of the sample: 20, 40, 80, 160.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 20}, {1, 40}, {3, 160}, {4, 160}, {40, 160}, {-1, 20}};
    for (const auto& [uses, price] : cases) EXPECT_EQ(duplicate::instantIdlePrice(uses), price) << uses;
}

// The level in a reply replaces the player's, while the experience is added: 340 + 500 = 840. A
// level of 0 means no change. Once the level reaches the maximum of 20, the experience becomes
// maxLevelExp, so level 30 with 500 ends at 20 and 9000.
TEST_F(IdleRewards, TheLevelRuleCapsAtTheMaximumLevelAsEachCallerAsks) {
    struct Case {
        const char* what;
        duplicate::LevelRule rule;
        std::int64_t level, xp;
        std::int64_t levelAfter, expAfter;
    } cases[] = {
        {"below the maximum: experience added, level set", duplicate::kIdleLevelRule, 13, 500, 13, 840},
        {"zeros change nothing", duplicate::kIdleLevelRule, 0, 0, 12, 340},
        {"past the maximum: capped", duplicate::kIdleLevelRule, 30, 500, 20, 9000},
        {"the fight's rule at the maximum", duplicate::kFightLevelRule, 20, 9500, 20, 9000},
        {"the fight's rule below it", duplicate::kFightLevelRule, 14, 60, 14, 400},
    };
    // The rule writes into the shared player data, so level, experience and both limits are set
    // again for each row; otherwise a row would start from the result of the one before.
    for (const Case& c : cases) {
        values().level = 12;
        values().exp = 340;
        values().maxLevel = 20;
        values().maxLevelExp = 9000;
        duplicate::applyLevelRule(c.level, c.xp, c.rule);
        EXPECT_EQ(PlayerCoreData::getPlayerLevel(), c.levelAfter) << c.what;
        EXPECT_EQ(PlayerCoreData::getPlayerExp(), c.expAfter) << c.what;
    }
}

// Numbers that cannot be read become 0, but an award list with a broken triple makes read() return
// nothing, so no part of such a claim can be applied.
TEST_F(IdleRewards, AClaimReadsLenientlyButAnAwardListWholeOrNotAtAll) {
    const duplicate::ClaimIdleRewards cmd(true);
    DuplicateData::getDuplicateData()["hung"]["start_time"] = 1000;
    const auto read = cmd.read(Json::parse(R"({"awards": [], "level": "x", "xp": null, "total_turn": [1],
                                               "start_time": 2000})"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->hasAwards);
    EXPECT_EQ(read->level, 0);
    EXPECT_EQ(read->xp, 0);
    EXPECT_EQ(read->totalTurn, 0);
    // The old start is taken from the stored data during read(). It has to be kept in the claim,
    // because apply() overwrites the stored value with 2000 and the summary still needs the old
    // one to work out the idle time.
    EXPECT_EQ(read->previousStart, 1000);
    EXPECT_EQ(read->startTime, std::optional<std::int64_t>(2000));
    EXPECT_FALSE(cmd.read(Json::parse(R"({"awards": [["user", "gold"]]})")));
    cmd.apply(*read);
    EXPECT_EQ(DuplicateData::getHungStartTime(), 2000);
    // An empty award list above counted as having awards; a reply without the key does not.
    EXPECT_FALSE(cmd.read(Json::object())->hasAwards);
}

// A number or text that reads as 0 gives false. A missing or unreadable value gives true, so an
// unclear reply leaves the claim open to the player.
TEST_F(IdleRewards, HaveOfZeroAloneSaysNothingWaits) {
    const duplicate::AskIdleRewards cmd;
    EXPECT_EQ(cmd.read(Json{{"have", 0}}), std::optional<bool>(false));
    EXPECT_EQ(cmd.read(Json{{"have", "0"}}), std::optional<bool>(false));
    EXPECT_EQ(cmd.read(Json{{"have", 2}}), std::optional<bool>(true));
    EXPECT_EQ(cmd.read(Json::object()), std::optional<bool>(true));
    EXPECT_EQ(cmd.read(Json{{"have", "soon"}}), std::optional<bool>(true));
}

}  // namespace
}  // namespace vestrano
