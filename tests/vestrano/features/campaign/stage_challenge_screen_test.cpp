/*
 * Drives the stage challenge screen through its widgets on a headless host and checks what it
 * draws, what it sends and what it stores. A test first shapes the shared state (pack rows,
 * campaign counters, food, team and bag), then opens the screen for a stage, queues a server reply
 * or failure, and taps. Replies take effect once the host's clock is advanced, so the expectations
 * between a tap and an advance see a request still under way. The order matters: the screen draws
 * from the state at open, and a reply has to be queued before the tap that asks for it.
 */
#include "vestrano/features/campaign/stage_challenge_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/battle_data.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/campaign/challenge_fixture.h"
#include "vestrano/features/formation/formation_screen.h"

namespace vestrano {
namespace challenge_panel_test {

using testing::kBagFull;
using testing::kChallenge;
using testing::kMopup;

class ChallengePanelScreen : public testing::ChallengeTest {
protected:
    // Counts the requests sent so far, not the replies, so it rises at the tap itself.
    std::size_t fights() { return sent("battle", "duplicate"); }
    std::size_t sweeps() { return sent("battle", "sweep_duplicate"); }
    // Marks the boss stages named as tribute bosses, the way a pack with unlock tributes has them.
    static void tributeBosses(std::initializer_list<std::int64_t> bids) {
        // Writes into the loaded pack row, so it has to run before the code that reads the
        // tributes. The single entry in the text makes a strip with one filled slot.
        for (const std::int64_t bid : bids) DuplicateData::getBattleDataById(bid)->set("UndoTribute", "equip/sword.png,purple,x1,equip");
    }
    std::string texture(const std::string& path) { return widget(kChallenge, path).getTexture(); }
};

TEST_F(ChallengePanelScreen, TheTributeStripShowsTheNextTributeBossOfTheChapter) {
    EXPECT_EQ(duplicate::tributeStageOf(13), std::optional<std::int64_t>(1)) << "no tribute boss at all: stage 1's";
    tributeBosses({5, 15, 20});
    const struct {
        std::int64_t bid;
        std::optional<std::int64_t> shown;
    } cases[] = {
        {3, std::nullopt},  // not past the first tribute boss
        {5, 5},             // a boss shows its own
        {10, 10},
        {7, 1},             // no tribute boss after it in its chapter
        {12, 15},
        {16, 20},
        {0, std::nullopt},  // no such stage
    };
    for (const auto& c : cases) EXPECT_EQ(duplicate::tributeStageOf(c.bid), c.shown) << "stage " << c.bid;
}

TEST_F(ChallengePanelScreen, AMinionStageShowsItsIdleFiguresOverTheIdleScene) {
    // Stage 13 is the one right after the stored progress of 12, and a minion stage, so the idle
    // area takes the place of the boss panel.
    open(13);
    EXPECT_EQ(text(kChallenge, "title_name_label"), "Fog Lake");
    EXPECT_TRUE(visible(kChallenge, "minion_img_bg"));
    EXPECT_FALSE(visible(kChallenge, "boss_panel_bg"));
    EXPECT_FALSE(visible(kChallenge, "middle_img_bg/role_img"));
    EXPECT_EQ(text(kChallenge, "minion_img_bg/gold_info_img/num_label"), "230");
    EXPECT_EQ(text(kChallenge, "minion_img_bg/exp_info_img/num_label"), "46");
    EXPECT_TRUE(widget(kChallenge, "minion_img_bg/idle_scene_pl").alive()) << "the idle scene runs";
    // The idle text gains one dot a second: one dot after the first second, three after two more.
    host_.advance(1.0);
    EXPECT_EQ(text(kChallenge, "hook_name_label"), "<Fog Lake>Idling.");
    host_.advance(2.0);
    EXPECT_EQ(text(kChallenge, "hook_name_label"), "<Fog Lake>Idling...");
    // Two kill rewards; stage 1 has no tribute, so no strip; no dragon ball.
    EXPECT_TRUE(visible(kChallenge, "kill_1_bg_img"));
    EXPECT_EQ(text(kChallenge, "kill_2_bg_img/corner_label"), "x46");
    EXPECT_FALSE(visible(kChallenge, "kill_3_bg_img"));
    EXPECT_FALSE(visible(kChallenge, "bottom_img_bg"));
    EXPECT_FALSE(visible(kChallenge, "ball_bg_img"));
    EXPECT_TRUE(visible(kChallenge, "embattle_btn"));
    // Closed, its timers and scene go with it.
    ASSERT_EQ(tap(kChallenge, "close_btn"), "");
    // Closing takes host time, so the screen is only gone after the clock has moved. The advance
    // also runs the clock on past the close, where a timer still alive would touch removed
    // widgets.
    host_.advance(0.5);
    EXPECT_FALSE(present(kChallenge));
}

TEST_F(ChallengePanelScreen, WithTheIdleHeldBackTheMinionAreaIsHiddenAndItsSceneRunsOn) {
    // The HideHook,1 entry of the guide step holds the idle area back. It must be in place before
    // open, where the screen decides what to show.
    testing::useGuide("1\t\tHideHook,1\t\tPoint,3\t2\t\t\t0\n", 1);
    open(13);
    EXPECT_FALSE(visible(kChallenge, "minion_img_bg"));
    EXPECT_TRUE(widget(kChallenge, "minion_img_bg/idle_scene_pl").alive());
    host_.advance(1.0);
    // The same second that writes the first dot for a visible idle area must leave the label empty
    // here, while the scene itself stays alive.
    EXPECT_EQ(text(kChallenge, "hook_name_label"), "");
}

TEST_F(ChallengePanelScreen, AGapInTheKillRewardsKeepsEachEntrysSlotAndTheBallFollowsTheLast) {
    // The empty middle entry must hide slot 2 rather than pull exp.png forward into it, so the
    // second reward is looked for in slot 3.
    DuplicateData::getBattleDataById(13)->set("ShowRewardSet", "gold.png,blue,x1,gold;;exp.png,green,x2,exp");
    DuplicateData::getBattleDataById(13)->set("DropDragonBall", "1");
    open(13);
    EXPECT_TRUE(visible(kChallenge, "kill_1_bg_img"));
    EXPECT_FALSE(visible(kChallenge, "kill_2_bg_img"));
    EXPECT_EQ(text(kChallenge, "kill_3_bg_img/corner_label"), "x2");
    ASSERT_TRUE(visible(kChallenge, "ball_bg_img"));
    // The ball is placed after all three slots, the hidden one included: -168 + 114 * 3 = 174.
    // Counting only the two visible rewards would give 60 and put it on top of slot 3.
    EXPECT_EQ(widget(kChallenge, "ball_bg_img").getPosition().x, -168 + 114 * 3);
    // The pack's player holds dragon balls: the slot shows the material's pictures.
    EXPECT_NE(texture("ball_bg_img").find("frame_"), std::string::npos);
}

TEST_F(ChallengePanelScreen, APassedStageDropsNoBall) {
    // Stage 12 equals the stored progress and so counts as passed; the flag alone must not bring
    // up the ball.
    DuplicateData::getBattleDataById(12)->set("DropDragonBall", "1");
    open(12);
    EXPECT_FALSE(visible(kChallenge, "ball_bg_img"));
}

TEST_F(ChallengePanelScreen, ABossStageShowsStarsAndWhetherItCanBeSwept) {
    tributeBosses({10});
    // Each row pairs a state with the widgets it should produce. Rows one and three differ only in
    // the VIP gate: the price stays visible in both, but the gate disables the button and shows
    // the lock. With the count used up, the price gives way to the no-times label. An unreached
    // boss shows neither of them, since neither a price nor a count applies yet.
    const struct {
        const char* what;
        std::int64_t bid;
        std::int64_t counts;  // -1: today's total
        bool vipGate;
        bool sweep, sweepEnabled, lock, cost, noTimes;
    } cases[] = {
        {"a passed boss with a count left", 10, 0, false, true, true, false, true, false},
        {"today's count used up", 10, -1, false, false, true, true, false, true},
        {"below the sweep's VIP level: disabled, locked", 10, 0, true, true, false, true, true, false},
        {"a boss not reached", 15, 0, false, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        DuplicateData::setBossChallengeTimes(Json(c.counts < 0 ? DuplicateData::getBossTotalTimes() : c.counts));
        DuplicateData::setBossStar(10, Json(2));
        const Rows& vip = GameData::instance().getArrayData("vip.dat");
        // Both values are written on every pass, because the rows outlive a case: without the "1",
        // the gate of the third case would still be shut in the fourth.
        for (std::size_t n = 0; n < 2; ++n) vip[n]->set("OpenSweep", c.vipGate ? "0" : "1");
        vip[2]->set("Level", "2");
        open(c.bid);
        EXPECT_TRUE(visible(kChallenge, "boss_panel_bg")) << c.what;
        EXPECT_FALSE(visible(kChallenge, "minion_img_bg")) << c.what;
        EXPECT_EQ(visible(kChallenge, "mopup_btn"), c.sweep) << c.what;
        EXPECT_EQ(widget(kChallenge, "mopup_btn").isEnabled(), c.sweepEnabled) << c.what;
        EXPECT_EQ(visible(kChallenge, "mopup_btn/vip_unlock_img"), c.lock) << c.what;
        EXPECT_EQ(visible(kChallenge, "cost_panel"), c.cost) << c.what;
        EXPECT_EQ(visible(kChallenge, "no_times_label"), c.noTimes) << c.what;
        if (c.cost) {
            // No repeat has been counted in the cases that show a price, so it is the day's first
            // price, 10.
            EXPECT_EQ(text(kChallenge, "cost_num_label"), "10") << c.what;
        }
        if (c.bid == 10) {
            // Two stars are stored, so the second picture is the earned one (star_3.png) and the
            // third the missing one (star_4.png).
            EXPECT_NE(texture("star_2_img").find("star_3.png"), std::string::npos) << c.what;
            EXPECT_NE(texture("star_3_img").find("star_4.png"), std::string::npos) << c.what;
            EXPECT_TRUE(visible(kChallenge, "bottom_img_bg")) << c.what << ": its own tribute";
            // The stage's tribute text has one entry, so the second slot of the strip stays
            // hidden.
            EXPECT_FALSE(visible(kChallenge, "gain_2_bg_img")) << c.what;
            EXPECT_NE(texture("boss_name_img").find("unlock_equip.png"), std::string::npos) << c.what;
        }
        // The next case needs a fresh screen drawn from its own state, so this one is closed and
        // given time to go.
        ChallengePanel::close();
        host_.advance(0.5);
    }
}

TEST_F(ChallengePanelScreen, AFirstClearClosesTheScreenStoresTheResultAndPlaysWithoutSkip) {
    fullTeam();
    roomInBag();
    // Advice from an earlier fight is planted so that the null check at the end proves it was
    // cleared; without it that check could pass on an empty start.
    GameController::saveLastBeStrongData(Json{{"shop", 1}});
    open(13);
    replyFight({{"process", 13}, {"xp", 60}, {"awards", {{"user", "gold", 230}}}, {"first_kill", 1},
                {"battle", {{"success", 1}}}});
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    // No time has passed since the first tap, so its reply is still outstanding and this tap must
    // send nothing.
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    EXPECT_EQ(fights(), 1u) << "one fight at a time";
    EXPECT_EQ(host_.messages().last("battle", "duplicate")->args, (Json{{"id", 13}}));
    host_.advance(0.5);
    EXPECT_FALSE(present(kChallenge));
    EXPECT_EQ(DuplicateData::getProgress(), 13);
    // The experience number joins the awards as one more triple, after the gold, and the numeric
    // first_kill turns into a boolean together with the stage it belongs to.
    EXPECT_EQ(BattleData::getBattleData(),
              (Json{{"awards", {{"user", "gold", 230}, {"user", "xp", 60}}}, {"first_kill", true}, {"first_kill_bid", 13}}));
    ASSERT_FALSE(host_.battle().calls().empty());
    const auto& played = host_.battle().calls().back();
    EXPECT_EQ(played.op, "LoadBattleForVstPlay");
    // The battle player receives the report as JSON text, with the stage id added to it: the
    // reply's own battle object has no battleId.
    EXPECT_EQ(Json::parse(played.args[0].get<std::string>())["battleId"], 13);
    EXPECT_EQ(played.args[1], 1) << "a first fight of the current stage cannot be skipped";
    EXPECT_EQ(played.args[2], static_cast<int>(BATTLE_TYPE::DUPLICATE));
    EXPECT_TRUE(GameController::getLastBeStrongData().is_null()) << "an earlier fight's advice is not kept";
}

TEST_F(ChallengePanelScreen, ARefusedFightLeavesTheScreenAndAllowsAnother) {
    fullTeam();
    roomInBag();
    open(13);
    host_.server().fail("battle", "duplicate", 5, "busy");
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kChallenge));
    EXPECT_EQ(DuplicateData::getProgress(), 12);
    EXPECT_TRUE(host_.battle().calls().empty());
    // After a refusal the guard against a second request must be released; if it stayed set, this
    // tap would send nothing and the count would remain 1.
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    EXPECT_EQ(fights(), 2u);
}

TEST_F(ChallengePanelScreen, AReportThatIsNoReportPlaysNothingButTheReplyApplies) {
    fullTeam();
    roomInBag();
    open(13);
    // The battle field is a string instead of an object, so there is no report to play. The other
    // fields are still read: progress moves to 13 and the new advice is stored.
    replyFight({{"process", 13}, {"battle", "replay"}, {"be_strong", {{"shop", 2}}}});
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kChallenge));
    EXPECT_EQ(DuplicateData::getProgress(), 13);
    EXPECT_TRUE(host_.battle().calls().empty());
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"shop", 2}}));
}

TEST_F(ChallengePanelScreen, TheFullBagAsksFirstAndCancelSendsNothing) {
    // The full team keeps the formation screen out of the way, so that the bag question is the
    // first thing the tap brings up.
    fullTeam();
    PlayerCoreData::setEquipMaxSize(0);  // a bag with no room bought: full
    open(13);
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, kBagFull);
    answerBag(false);
    EXPECT_EQ(fights(), 0u);
    // Cancelling must also leave the button usable: the question comes up again, and only the
    // accepted one sends the fight.
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    answerBag(true);
    EXPECT_EQ(fights(), 1u);
}

TEST_F(ChallengePanelScreen, AShortTeamGoesThroughTheFormationEvenWithItsButtonHidden) {
    // Raising the Embattle value to 20 hides the formation button. No team is filled in, so the
    // fight button has to lead to the formation by itself.
    overlay("global.dat", "globals\nId\tKey\tValue\n1\tBuyFoodLevel\t10\n2\tEmbattle\t20\n");
    open(13);
    EXPECT_FALSE(visible(kChallenge, "embattle_btn"));
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(EmBattlePanel::kScreenName));
    // Opening the formation sends no fight yet. The bag has not been given room either, so its
    // question still stands between the formation's button and the request.
    EXPECT_EQ(fights(), 0u);
    // The formation's Fight (the bag asked there) runs the stage's fight.
    ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
    answerBag(true);
    host_.advance(0.5);
    EXPECT_EQ(fights(), 1u);
}

TEST_F(ChallengePanelScreen, ARepeatOfAPassedBossNeedsItsFoodAndCountsOnlyWhenWon) {
    fullTeam();
    roomInBag();
    DuplicateData::setBossChallengeTimes(Json(0));
    // Below the first repeat's price of 10, so the tap ends in the food question and no request
    // goes out.
    values().food = 5;
    open(10);
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough food. Buy some?");
    host_.messageBoxes().press(host::headless::BoxButton::Cancel);
    EXPECT_EQ(fights(), 0u);

    values().food = 100;
    // The lost fight runs first, so the counter should read 0 after it and 1 after the win;
    // success therefore doubles as the expected count.
    for (const int success : {0, 1}) {
        replyFight({{"battle", {{"success", success}}}});
        ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
        host_.advance(0.5);
        EXPECT_EQ(DuplicateData::getBossUseTimes(), success) << "won " << success;
        ASSERT_FALSE(host_.battle().calls().empty());
        EXPECT_EQ(host_.battle().calls().back().args[1], 0) << "a repeat may be skipped";
        // A fight reply closes the screen even when the battle was lost, so the second pass needs
        // it opened again.
        if (success == 0) open(10);
    }
}

TEST_F(ChallengePanelScreen, TheIdleButtonAsksWhetherRewardsWait) {
    open(13);
    ASSERT_EQ(tap(kChallenge, "hook_detail_btn"), "");
    EXPECT_EQ(sent("battle", "get_tribute"), 1u);
}

TEST_F(ChallengePanelScreen, ASweepOpensItsResultOverTheScreenAsItWasDrawn) {
    roomInBag();
    DuplicateData::setBossChallengeTimes(Json(0));
    open(10);
    replySweep({{"level", 12}, {"rounds_award", {{{"awards", {{"user", "gold", 200}, {"material", 6, 1}}}, {"xp", 40}}}}});
    ASSERT_EQ(tap(kChallenge, "mopup_btn"), "");
    // Tapped again before the reply is delivered: sweeps, like fights, go out one at a time.
    ASSERT_EQ(tap(kChallenge, "mopup_btn"), "");
    EXPECT_EQ(sweeps(), 1u);
    EXPECT_EQ(host_.messages().last("battle", "sweep_duplicate")->args, (Json{{"id", 10}, {"round", 1}}));
    host_.advance(0.5);
    ASSERT_TRUE(present(kMopup));
    EXPECT_EQ(text(kMopup, "gold_label"), "200");
    EXPECT_EQ(DuplicateData::getBossUseTimes(), 1);
    EXPECT_TRUE(present(kChallenge));
    // The count has risen to 1, but the screen beneath the result keeps the widgets drawn at open,
    // when it was 0.
    EXPECT_TRUE(visible(kChallenge, "mopup_btn")) << "not redrawn";
    EXPECT_FALSE(visible(kChallenge, "no_times_label"));
}

TEST_F(ChallengePanelScreen, ARefusedSweepOpensNothingAndCountsNothing) {
    roomInBag();
    DuplicateData::setBossChallengeTimes(Json(0));
    open(10);
    host_.server().fail("battle", "sweep_duplicate", 7, "no sweeps left");
    ASSERT_EQ(tap(kChallenge, "mopup_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMopup));
    // The count moves with a successful reply and not with the tap, so a refused sweep costs none
    // of the day's tries.
    EXPECT_EQ(DuplicateData::getBossUseTimes(), 0);
}

}  // namespace challenge_panel_test
}  // namespace vestrano
