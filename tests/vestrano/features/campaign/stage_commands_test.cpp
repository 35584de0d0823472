/*
 * Exercises the fight and sweep commands without a screen. Each command is built for a stage,
 * reads a reply into an outcome, and applies that outcome to the campaign, player and battle
 * stores; the fight's report and the sweep's record are then derived from the same outcome. The
 * stores are shared and keep their values, so every test begins from the same campaign state, and
 * loops over cases restore it on each pass.
 */
#include "vestrano/features/campaign/stage_commands.h"

#include <gtest/gtest.h>

#include "vestrano/state/battle_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/purchases/purchase_fixture.h"

namespace vestrano {
namespace stage_commands_test {

using duplicate::StageFight;
using duplicate::StageSweep;

// The sample's stages: 5 and 10 are bosses, the rest minions; progress 9 makes stage 10 the
// current target and stage 5 a passed boss.
class StageCommands : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // A fixed server time makes the idle clock's start predictable; the reset sets that start
        // to 0, meaning not yet running.
        host_.userDataHost().setServerTime(1767243600);
        resetCampaign();
    }
    static void resetCampaign() {
        DuplicateData::setDuplicateData(R"({"process": 9, "star": {"5": 2}, "counts": 1, "hung": {"start_time": 0}})");
    }
    static void fight(std::int64_t bid, const Json& data) {
        const StageFight cmd(bid);
        const auto out = cmd.read(data);
        // The assertion ends this helper before apply would dereference an empty outcome.
        ASSERT_TRUE(out);
        cmd.apply(*out);
    }
};

TEST_F(StageCommands, AFightReplyIsAppliedInItsOrderIntoTheResultRecord) {
    // Expected results per reply. The campaign starts with one counted repeat, so counts is 2 only
    // after the won repeat of stage 5; a first clear and a loss leave it at 1. starGain is the
    // rise over the stored stars: stage 10 goes from none to 3 and gains 3, while stage 5 has 2
    // and a result of 1 gains 0. jump is 1 only for the first clear of the current boss.
    struct Case {
        const char* what;
        std::int64_t bid;
        Json data;
        Json record;
        double starGain;
        std::int64_t counts;
        int jump;
    } cases[] = {
        {"a first clear of the current boss: no count, no skip", 10,
         {{"process", 10}, {"star", 3}, {"awards", {{"user", "gold", 200}}}, {"xp", 50}, {"first_kill", "1"},
          {"battle", {{"success", 1}}}},
         {{"star", 3}, {"awards", {{"user", "gold", 200}, {"user", "xp", 50}}}, {"first_kill", true}, {"first_kill_bid", 10}},
         3, 1, 1},
        {"a won repeat of a passed boss counts; fewer stars keep the stored ones", 5,
         {{"star", 1}, {"battle", {{"success", "1"}}}}, {{"star", 1}}, 0, 2, 0},
        {"a lost repeat counts nothing", 5, {{"battle", {{"success", 0}}}}, Json::object(), 0, 1, 0},
        {"experience without awards: only the experience triple", 3, {{"xp", 40}},
         {{"awards", {{"user", "xp", 40}}}}, 0, 1, 0},
        {"fields of the wrong type are absent, the rest applies", 3,
         {{"process", "far"}, {"star", {1}}, {"awards", "many"}, {"xp", 10}, {"battle", "replay"}},
         {{"awards", {{"user", "xp", 10}}}}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        resetCampaign();
        values().level = 12;
        values().exp = 0;
        // The last gain survives from one case to the next; without this reset the 3 of the first
        // case could show up in the later ones.
        BattleData::setLastBattleGainStar(Json(0));
        const StageFight cmd(c.bid);
        const auto out = cmd.read(c.data);
        ASSERT_TRUE(out) << c.what;
        cmd.apply(*out);
        // Compared as a whole, so the record must be replaced and not merged: the awards of the
        // first case may not linger in the second.
        EXPECT_EQ(BattleData::getBattleData(), c.record) << c.what;
        EXPECT_EQ(BattleData::getLastBattleGainStar(), c.starGain) << c.what;
        EXPECT_EQ(DuplicateData::getBossUseTimes(), c.counts) << c.what;
        EXPECT_EQ(cmd.jumpType(), c.jump) << c.what;
        if (c.bid == 5) {
            EXPECT_EQ(DuplicateData::getBossStar(5), 2) << c.what << ": the stored stars stay at the highest";
        }
    }
}

TEST_F(StageCommands, TheFightStoresProgressLevelAndTheReportWithItsStage) {
    const StageFight cmd(10);
    const auto out = cmd.read(Json{{"process", 10}, {"level", 13}, {"xp", 500}, {"battle", {{"success", 1}, {"rounds", Json::array()}}},
                                   {"equip_awards", {{"recvEquips", {{"9201", {{"id", 1}}}}}}}});
    ASSERT_TRUE(out);
    cmd.apply(*out);
    EXPECT_EQ(DuplicateData::getProgress(), 10);
    EXPECT_EQ(PlayerCoreData::getPlayerLevel(), 13);
    EXPECT_NE(host_.objectStore().equip(9201), nullptr) << "recvEquips as a map";
    EXPECT_EQ(BattleData::getBattleData()["equips"], (Json{{"9201", {{"id", 1}}}}));
    const auto report = cmd.report(*out);
    ASSERT_TRUE(report);
    EXPECT_EQ(Json::parse(*report)["battleId"], 10);
    // An outcome that holds no battle gives no report, so callers have to test the result before
    // using it.
    EXPECT_FALSE(cmd.report(duplicate::StageFightOutcome{}));
}

TEST_F(StageCommands, TheIdleClockStartsWithTheFirstStageOnce) {
    fight(1, Json::object());
    EXPECT_EQ(DuplicateData::getHungStartTime(), 1767243600);
    host_.userDataHost().setServerTime(1767250000);
    // The start is no longer 0, so a second fight on stage 1 at a later server time must not move
    // it.
    fight(1, Json::object());
    EXPECT_EQ(DuplicateData::getHungStartTime(), 1767243600);
}

TEST_F(StageCommands, ASweepCountsFirstThenSumsItsRoundsIntoTheRecord) {
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    const StageSweep cmd(5);
    const auto out = cmd.read(Json::parse(R"({"level": 13, "rounds_award": [
        {"awards": [["user", "gold", 100], ["material", 6, 2]], "xp": 30,
         "equips": {"recvEquips": {"9301": {"id": 2}}}},
        {"awards": [["user", "gold", 50], ["card", 3, 1]], "xp": 20}]})"));
    ASSERT_TRUE(out);
    cmd.apply(*out);
    // One more than the starting 1, although the reply holds two rounds: the count goes up per
    // sweep request here.
    EXPECT_EQ(DuplicateData::getBossUseTimes(), 2);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 150);
    EXPECT_EQ(PlayerCoreData::getPlayerLevel(), 13);
    const duplicate::SweepRecord r = duplicate::sweepRecord(*out);
    EXPECT_EQ(r.lv, 13);
    EXPECT_EQ(r.exp, 50);
    EXPECT_EQ(r.gold, 150);
    // Gold is taken out into its own sum (100 + 50), the card is left out, and the equipment id
    // 9301 from the first round becomes an entry with count 1 behind the material.
    EXPECT_EQ(r.awards, (std::vector<duplicate::SweepEntry>{{"material", 6, 2}, {"equip", 9301, 1}}));
    // Without a level the record shows the player's level as it stands.
    const auto bare = StageSweep(5).read(Json::object());
    ASSERT_TRUE(bare);
    EXPECT_EQ(duplicate::sweepRecord(*bare).lv, PlayerCoreData::getPlayerLevel());
}

}  // namespace
}  // namespace vestrano
