/*
 * Feeds the hero-story rules and the two battle commands with made-up records and replies, calling
 * them directly rather than tapping through the screens. A test first loads the record into
 * RoleStoryData, by parseData or the fixture's story(), because the rules and the commands' checks
 * read their state from there and not from arguments. The commands are followed from check()
 * through sendCommand() to read(), which turns a reply into a result or gives nothing when a field
 * has the wrong shape. Player values such as food and level come from values() and must be set
 * before the call under test.
 */
#include "vestrano/features/challenges/role_story_commands.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"
#include "vestrano/features/challenges/role_story_rules.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace role_story_commands_test {

using namespace role_story;

class RoleStoryRules : public testing::RoleStoryTest {};

TEST_F(RoleStoryRules, TheRecordReadsNumbersAndNumericTexts) {
    RoleStoryData::parseData(json::decode(R"({"process": "7", "stat": {"6": "2", "7": 1}, "role_reward": {"1": "2"},
                                              "buy_count": "1"})"));
    // "process" is the last stage passed, and "stat" counts attempts used, not left: of three free
    // attempts, stage 6 has used "2" and keeps 1, stage 7 has used 1 and keeps 2.
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 7);
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 1);
    EXPECT_EQ(RoleStoryData::getLeftTimes(7), 2);
    // The reply's keys count chapters from 1 while getData() is indexed from 0, so key "1" lands
    // at [0].
    EXPECT_EQ(RoleStoryData::getData()[0].openBox, 2);
    EXPECT_EQ(RoleStoryData::getBuyTimes(), 1);
    // With stage 7 passed the current stage is 8, which lies in chapter 2 (stages 6-10).
    EXPECT_EQ(currentChapter(), 2);
    EXPECT_EQ(reachedChapters(), 2);
    // Stage 13 is the last, so nothing is current any more, yet the reached chapters stop at the
    // three that exist and do not become 4.
    story(13);
    EXPECT_EQ(currentChapter(), kAllPassed);
    EXPECT_EQ(currentStage(), kAllPassed);
    EXPECT_EQ(reachedChapters(), 3);
    EXPECT_EQ(stageStanding(13), Standing::Passed);
}

// The fight and the sweep refuse in their own checks: no attempt left (a purchase offer while
// one can be bought, else the red refusal), then short food; any sender is refused alike and
// nothing is sent.
TEST_F(RoleStoryRules, TheFightAndTheSweepRefuseForAnySender) {
    struct Case {
        std::int64_t used, bought, food;
        const char* refusal;  // "" sends
    };
    // The first two rows have plenty of food, so only the attempts decide: with none bought a
    // purchase is still on offer, with two bought it is not. The last two rows have an attempt
    // left and show that the food limit is inclusive: 5 is one short, 6 is exactly enough.
    const Case cases[] = {
        {3, 0, 500, kNoAttemptsLeft},
        {3, 2, 500, "E_STR_ROLE_STORY_TIMES_OFF"},
        {2, 0, 5, kShortOfFood},
        {2, 0, 6, ""},
    };
    for (const Case& c : cases) {
        story(5, Json{{"3", c.used}}, Json::object(), c.bought);
        values().food = c.food;
        const StoryFight fight(3);
        const StorySweep sweep(3, 1);
        EXPECT_EQ(fight.check() ? fight.check()->textKey : "", c.refusal) << c.used << "/" << c.bought << "/" << c.food;
        EXPECT_EQ(sweep.check() ? sweep.check()->textKey : "", c.refusal) << c.used << "/" << c.bought << "/" << c.food;
        // The counts from before are subtracted below, so that a case sees only its own sends.
        const std::size_t fights = sent("battle", "rolestory_duplicate"), sweeps = sent("battle", "rolestory_sweep");
        sendCommand(fight, UiMan::systemRef());
        sendCommand(sweep, UiMan::systemRef());
        // *c.refusal is the first character of the key: the terminating zero of "" means the
        // command goes out once.
        EXPECT_EQ(sent("battle", "rolestory_duplicate") - fights, *c.refusal ? 0u : 1u);
        EXPECT_EQ(sent("battle", "rolestory_sweep") - sweeps, *c.refusal ? 0u : 1u);
    }
}

TEST_F(RoleStoryRules, PricesDropsAndPortraitsComeFromTheirRows) {
    struct Price {
        std::int64_t bought;
        std::optional<std::int64_t> price;
    };
    // Two purchases have a price. From the third on there is no price at all, and the last one is
    // not repeated, as 9 shows.
    for (const Price p : {Price{0, 20}, Price{1, 40}, Price{2, std::nullopt}, Price{9, std::nullopt}}) {
        story(0, Json::object(), Json::object(), p.bought);
        EXPECT_EQ(nextPrice(), p.price) << p.bought;
    }
    // "#" separates the entries of a drop text and "." the parts of one entry.
    EXPECT_EQ(dropEntries("user.gold#material.1002"), (std::vector<std::vector<std::string>>{{"user", "gold"}, {"material", "1002"}}));
    // The argument is a stage id. A stage without a hero fragment and a stage without a row both
    // give -1.
    EXPECT_EQ(fragmentOf(6), 1002);
    EXPECT_EQ(fragmentOf(2), -1) << "material 28 is no hero fragment";
    EXPECT_EQ(fragmentOf(99), -1);
    EXPECT_EQ(portraitName(2110), "10");
    EXPECT_EQ(stageIcon(2110), "uires/ui_3rd/icon/hero/10_icon.png");
    // "_big.png" is taken out as plain text, not as a pattern.
    overlay("monsters.dat", "monsters\nId\tURL\n1\thero/a.b_big.png\n2\tmonster/x_bigxpng\n");
    // The "hero/" folder goes but "monster/" stays, and the dot inside "a.b" survives. Row 2 would
    // lose "_bigxpng" if the dot of "_big.png" matched any character.
    EXPECT_EQ(portraitName(1), "a.b");
    EXPECT_EQ(portraitName(2), "monster/x_bigxpng");
    EXPECT_EQ(stageIcon(3), "") << "no row: no portrait";
    EXPECT_TRUE(chestHoldsEquipment(3));
    EXPECT_FALSE(chestHoldsEquipment(2));
    // The pack has three chapters; asking for a fourth answers false.
    EXPECT_FALSE(chestHoldsEquipment(4));
    EXPECT_FALSE(isTrue(Json(0)));
    EXPECT_FALSE(isTrue(Json(false)));
    EXPECT_TRUE(isTrue(Json(true)));
    EXPECT_TRUE(isTrue(Json(1)));
}

// The level step of a fight and a sweep, at and below the maximum level (20, 9000 experience).
TEST_F(RoleStoryRules, TheLevelStepAtAndBelowTheMaximum) {
    struct Case {
        const char* what;
        std::int64_t level, xp, levelAfter, expAfter;
    } cases[] = {
        {"below the maximum: experience added, level set", 14, 60, 14, 400},
        {"no level in the reply: the experience only", 0, 60, 12, 400},
        {"zeros change nothing", 0, 0, 12, 340},
        {"at the maximum: its experience", 20, 9500, 20, 9000},
        {"past the maximum: capped", 30, 500, 20, 9000},
    };
    for (const Case& c : cases) {
        // applyStoryLevel changes the player, so the start is set again for each case. Below the
        // maximum the experience is added, 340 + 60 = 400; at or past it the total becomes 9000,
        // not 340 + 500 = 840.
        values().level = 12;
        values().exp = 340;
        values().maxLevel = 20;
        values().maxLevelExp = 9000;
        applyStoryLevel(c.level, c.xp);
        EXPECT_EQ(PlayerCoreData::getPlayerLevel(), c.levelAfter) << c.what;
        EXPECT_EQ(PlayerCoreData::getPlayerExp(), c.expAfter) << c.what;
    }
}

TEST_F(RoleStoryRules, ASweepReplyReadsItsRoundsInOrderAndLogsWhatIsMissing) {
    story(7);
    const StorySweep sweep(6, 3);
    // The rounds arrive out of order, round 1 is missing, and the experience has a round 5 that
    // the awards lack.
    const auto read = sweep.read(json::decode(R"({"awards": {"2": [["user", "gold", 1]], "0": [["user", "gold", 2]]},
                                                   "xp": {"0": 10, "2": 30, "5": 7}, "level": "13", "cost_food": 18})"));
    ASSERT_TRUE(read);
    // The awards decide which rounds exist, so round 5 makes no row, though its experience still
    // counts in the total: 10 + 30 + 7 = 47.
    ASSERT_EQ(read->rounds.size(), 2u);
    EXPECT_EQ(read->rounds[0].round, 0);
    EXPECT_EQ(read->rounds[1].round, 2);
    // shown() puts the round's own experience before its awards, as the results screen lists them.
    EXPECT_EQ(read->rounds[1].shown(), (AwardList{{"user", "xp", 30}, {"user", "gold", 1}}));
    EXPECT_EQ(read->xp, 47) << "every round's experience counts";
    EXPECT_EQ(read->level, 13);
    // The reply names no fragment; it follows from the stage, as fragmentOf(6) does.
    EXPECT_EQ(read->fragment, 1002);
    // Gaps are logged but do not reject the reply: one line for round 5 and one for the jump from
    // 0 to 2.
    EXPECT_EQ(linesHolding("role story sweep: an experience round has no awards round"), 1);
    EXPECT_EQ(linesHolding("role story sweep: the rounds do not run 0, 1, 2"), 1);
    // A field of the wrong shape rejects the whole reply, so no half-read result can be applied.
    EXPECT_FALSE(sweep.read(json::decode(R"({"awards": {"0": "gold"}})"))) << "a round that cannot be read";
    EXPECT_FALSE(sweep.read(json::decode(R"({"xp": {"0": "lots"}})")));
    EXPECT_FALSE(sweep.read(json::decode(R"({"cost_food": "x"})")));
}

TEST_F(RoleStoryRules, AFightReplyTakesTheFirstClearAsOneOrTrue) {
    const StoryFight fight(8);
    for (const char* text : {R"({"first_kill": 1})", R"({"first_kill": true})"}) {
        const auto read = fight.read(json::decode(text));
        ASSERT_TRUE(read) << text;
        EXPECT_TRUE(read->firstKill) << text;
    }
    const auto none = fight.read(json::decode(R"({"first_kill": 0})"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->firstKill);
    // Numbers and booleans are accepted as the flag, but a word is not, and it fails the reply
    // instead of counting as false.
    EXPECT_FALSE(fight.read(json::decode(R"({"first_kill": "yes"})")));
    EXPECT_FALSE(fight.read(json::decode(R"({"role_story": 7})")));
    EXPECT_FALSE(fight.read(json::decode(R"({"equip_awards": {"recvEquips": 3}})")));
}

}  // namespace role_story_commands_test
}  // namespace vestrano
