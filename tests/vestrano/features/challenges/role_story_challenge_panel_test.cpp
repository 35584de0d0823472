/*
 * Covers the story stage screen: its drawing, buying attempts, fighting, the way through the
 * formation screen and the sweep. A test sets progress, used attempts and purchases with story(),
 * opens a stage, scripts a reply and taps. A stage has three attempts, and RoleStoryData holds
 * what is left of them, the last cleared stage and the purchases made. Fights started here or from
 * the formation screen send the same request, and their replies update that state even if the
 * screen has closed.
 */
#include "vestrano/features/challenges/role_story_challenge_panel.h"

#include <gtest/gtest.h>

#include "host/headless/battle.h"
#include "role_story_fixture.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace role_story_challenge_test {

using testing::kChallenge;
using testing::kSweep;
using Box = host::headless::BoxButton;

class RoleStoryChallengeScreen : public testing::RoleStoryTest {
protected:
    void SetUp() override {
        RoleStoryTest::SetUp();
        // Far longer than the tests advance the clock, so a battle ends when a test calls
        // finish().
        host_.battle().setPlaybackSeconds(1000);  // the battle stays in play
    }
    void openStage(std::int64_t bid) {
        RoleStoryChallengePanel::show(role_story_cid(bid), 1, bid);
        host_.advance(0.5);
        ASSERT_TRUE(present(kChallenge));
    }
    // Stages 1 to 5 belong to chapter 1 and 6 to 10 to chapter 2; anything above counts as chapter
    // 3.
    static std::int64_t role_story_cid(std::int64_t bid) { return bid <= 5 ? 1 : bid <= 10 ? 2 : 3; }
    std::string times() { return text(kChallenge, "txt_bg_img/times_num_label"); }
    // The battle handed to the player: its jump type and kind.
    std::pair<int, int> lastBattle() {
        // Searches from the newest call back, since other calls may follow the load. The pair of
        // -1 matches no expected battle, so a missing load fails the comparison.
        for (auto it = host_.battle().calls().rbegin(); it != host_.battle().calls().rend(); ++it)
            if (it->op == "LoadBattleForVstPlay") return {it->args[1].get<int>(), it->args[2].get<int>()};
        return {-1, -1};
    }
    // The reply has experience but no awards list. Its stat entry is for stage 8 whatever the
    // process, one attempt used, which leaves 3 - 1 = 2. A repeat win lacks first_kill altogether
    // instead of carrying a zero.
    static Json won(std::int64_t process, bool first) {
        Json d = {{"battle", {{"success", 1}}}, {"level", 12}, {"xp", 40},
                  {"role_story", {{"process", process}, {"stat", {{"8", 1}}}, {"buy_count", 1}}}};
        if (first) d["first_kill"] = 1;
        return d;
    }
};

TEST_F(RoleStoryChallengeScreen, ShowsTheStageItsAttemptsAndItsRewards) {
    // Progress 7 makes stage 6 cleared and stage 10 not, which decides the sweep button. One used
    // attempt at stage 6 leaves 2.
    story(7, {{"6", 1}});
    openStage(6);
    EXPECT_EQ(text(kChallenge, "title_name_label"), "Warden Gate");
    EXPECT_EQ(text(kChallenge, "txt_bg_img/info_label"), "A band of raiders holds the road. Clear them out.");
    EXPECT_EQ(times(), "2");
    EXPECT_EQ(text(kChallenge, "txt_bg_img/cost_num_label"), "6");
    EXPECT_EQ(widget(kChallenge, "role_img").getTexture(), "uires/ui_3rd/icon/hero/6_big.png");
    EXPECT_FALSE(widget(kChallenge, "role_img/add_btn").isEnabled()) << "attempts left and a purchase offered";
    EXPECT_TRUE(visible(kChallenge, "mopup_btn")) << "stage 6 is cleared";
    // Two rewards, 80 either side of the middle; the third grid hidden.
    EXPECT_EQ(widget(kChallenge, "bottom_img_bg/grid_1_img").getPosition().x, -80);
    EXPECT_EQ(widget(kChallenge, "bottom_img_bg/grid_2_img").getPosition().x, 80);
    EXPECT_FALSE(visible(kChallenge, "bottom_img_bg/grid_3_img"));
    EXPECT_EQ(widget(kChallenge, "bottom_img_bg/grid_1_img/name_label").getColor(), GameController::getCCColor("orange"));
    closeScreen(kChallenge);
    // Rewards are spread evenly about the middle, so three of them put the outer two at -120 and
    // 120.
    openStage(10);  // a boss: three rewards
    EXPECT_EQ(widget(kChallenge, "bottom_img_bg/grid_1_img").getPosition().x, -120);
    EXPECT_EQ(widget(kChallenge, "bottom_img_bg/grid_3_img").getPosition().x, 120);
    EXPECT_FALSE(visible(kChallenge, "mopup_btn")) << "not cleared yet";
}

TEST_F(RoleStoryChallengeScreen, APurchaseRestoresTheAttemptsAndTheNextOfferShowsTheNextPrice) {
    // Three used attempts leave none, and the last argument says that no purchase has been made
    // yet today.
    story(7, {{"6", 3}}, Json::object(), 0);
    openStage(6);
    EXPECT_EQ(times(), "0");
    EXPECT_TRUE(widget(kChallenge, "role_img/add_btn").isEnabled());
    const std::int64_t cash = values().cash;
    ASSERT_EQ(tap(kChallenge, "role_img/add_btn"), "");
    EXPECT_EQ(boxText(), "Attempts left: 0. Restore this stage's attempts for 20 cash?");
    // Scripted before Confirm, which is what sends the purchase. Cash in the reply is a change, so
    // -20 is added to the player's amount.
    reply("buy_rolestory", {{"cash", -20}});
    host_.messageBoxes().press(Box::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(host_.messages().last("battle", "buy_rolestory")->args, (Json{{"id", 6}}));
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 3);
    EXPECT_EQ(times(), "3");
    EXPECT_EQ(values().cash, cash - 20);
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
    EXPECT_TRUE(widget(kChallenge, "role_img/add_btn").isEnabled()) << "set once per opening";
    // Buying is still offered with all 3 attempts left; one purchase made moves the price from 20
    // to 40.
    ASSERT_EQ(tap(kChallenge, "role_img/add_btn"), "");
    EXPECT_EQ(boxText(), "Attempts left: 3. Restore this stage's attempts for 40 cash?") << "the price the server charges next";
    host_.messageBoxes().press(Box::Cancel);
    // A refused purchase changes nothing.
    RoleStoryData::setLeftTimes(6, 0);
    host_.server().fail("battle", "buy_rolestory", 2, "no cash");
    ASSERT_EQ(tap(kChallenge, "role_img/add_btn"), "");
    host_.messageBoxes().press(Box::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 0);
    EXPECT_EQ(RoleStoryData::getBuyTimes(), 1);
    EXPECT_EQ(values().cash, cash - 20);
}

TEST_F(RoleStoryChallengeScreen, WithoutAttemptsTheFightOffersAPurchaseOrRefuses) {
    story(7, {{"6", 3}}, Json::object(), 0);
    openStage(6);
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    EXPECT_EQ(boxText(), "No attempts left at this stage. Buy more for 20 cash?");
    host_.messageBoxes().press(Box::Cancel);
    closeScreen(kChallenge);
    // With 2 purchases made none is left. The stage is reopened because the add button is set on
    // opening.
    story(7, {{"6", 3}}, Json::object(), 2);  // no purchase left
    openStage(6);
    // Stays enabled with nothing left to buy, so that a tap can tell the player why.
    EXPECT_TRUE(widget(kChallenge, "role_img/add_btn").isEnabled());
    for (const char* button : {"battle_btn", "mopup_btn"}) {
        SCOPED_TRACE(button);
        ASSERT_EQ(tap(kChallenge, button), "");
        EXPECT_EQ(lastPrompt(), "No attempts left at this stage today.");
    }
    ASSERT_EQ(tap(kChallenge, "role_img/add_btn"), "");
    EXPECT_EQ(lastPrompt(), "No purchases left today.");
    host_.advance(0.5);
    EXPECT_EQ(asked("rolestory_duplicate"), 0u);
    EXPECT_FALSE(present(kSweep));
}

TEST_F(RoleStoryChallengeScreen, AFirstFightCannotBeSkippedAndKeepsItsRecord) {
    // Progress 7 makes stage 8 the next one to clear, so this is its first fight.
    story(7);
    openStage(8);
    const std::int64_t exp = host_.player().getPlayerExp();
    reply("rolestory_duplicate", won(8, true));
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "") << "a second tap while the fight is out sends nothing";
    host_.advance(0.5);
    EXPECT_EQ(asked("rolestory_duplicate"), 1u);
    EXPECT_EQ(host_.messages().last("battle", "rolestory_duplicate")->args, (Json{{"id", 8}}));
    EXPECT_FALSE(present(kChallenge)) << "it closes before the battle";
    // Jump type 1 goes with a first fight; the repeat below gets 0.
    EXPECT_EQ(lastBattle(), std::make_pair(1, int(BATTLE_TYPE::ROLESTORY)));
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 8);
    EXPECT_EQ(RoleStoryData::getLeftTimes(8), 2);
    EXPECT_EQ(host_.player().getPlayerExp(), exp + 40);
    // The reply's first_kill of 1 is stored as true, with the stage's id added beside it.
    EXPECT_EQ(BattleData::getBattleData(),
              (Json{{"awards", Json::array({Json::array({"user", "xp", 40})})}, {"first_kill", true}, {"first_kill_bid", 8}}))
        << "a reply with experience and no awards keeps the experience entry alone";
    // A cleared stage may be skipped.
    host_.battle().finish();
    host_.advance(5);
    openStage(8);
    EXPECT_TRUE(visible(kChallenge, "mopup_btn"));
    reply("rolestory_duplicate", won(8, false));
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastBattle().first, 0);
    // The second fight replaces the stored battle data instead of merging into it, so the earlier
    // first_kill is gone.
    EXPECT_FALSE(BattleData::getBattleData().contains("first_kill"));
}

TEST_F(RoleStoryChallengeScreen, TooLittleFoodOpensTheFoodPromptAndTheFormationFightsToo) {
    story(7);
    values().food = 5;  // a fight needs 6 whatever the stage's food
    openStage(8);
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(asked("rolestory_duplicate"), 0u);
    closeScreen("vip-prompt-tips-vst");
    // Exactly the 6 needed. The scripted reply waits for the formation screen's own fight button,
    // since opening that screen sends no fight.
    values().food = 6;
    reply("rolestory_duplicate", won(8, true));
    ASSERT_EQ(tap(kChallenge, "embattle_btn"), "");
    host_.advance(0.2);
    ASSERT_TRUE(present(EmBattlePanel::kScreenName));
    ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(asked("rolestory_duplicate"), 1u);
    EXPECT_EQ(lastBattle().first, 1);
}

TEST_F(RoleStoryChallengeScreen, AReplyAfterTheScreenClosedAppliesAndABrokenOneNothing) {
    story(7);
    openStage(8);
    // The answer comes two seconds after the tap, when the screen has long closed, and progress
    // must still move to 8.
    reply("rolestory_duplicate", won(8, true)).latency = 2;
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    closeScreen(kChallenge);
    host_.advance(3);
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 8) << "the server counted the fight";
    host_.battle().finish();
    host_.advance(5);
    // An award list that cannot be read: the whole reply applies nothing.
    const std::int64_t exp = host_.player().getPlayerExp();
    openStage(9);
    // Process 9 and 40 experience are readable here, yet neither may be applied, so the awards
    // have to be read before anything is written. The screen stays open as well.
    Json broken = won(9, true);
    broken["awards"] = "gold";
    reply("rolestory_duplicate", broken);
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 8);
    EXPECT_EQ(host_.player().getPlayerExp(), exp);
    EXPECT_TRUE(present(kChallenge));
}

TEST_F(RoleStoryChallengeScreen, TheSweepEntryOpensTheDialogAndItsSweepRedrawsTheAttempts) {
    story(7);
    openStage(6);
    ASSERT_EQ(tap(kChallenge, "mopup_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kSweep));
    // Awards and experience are keyed by run, "0" and "1", and the food is the sum for both runs:
    // 2 x 6 = 12.
    reply("rolestory_sweep", {{"awards", {{"0", Json::array()}, {"1", Json::array()}}}, {"xp", {{"0", 0}, {"1", 0}}},
                               {"cost_food", 12}});
    // Lowers the sweep from three runs to two, matching the reply. The stage screen then shows 3 -
    // 2 = 1 attempt.
    ASSERT_EQ(tap(kSweep, "paper_img/dec_btn"), "");
    ASSERT_EQ(tap(kSweep, "paper_img/mopup_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(times(), "1");
    EXPECT_TRUE(present(kChallenge)) << "it stays beneath the results";
}

TEST_F(RoleStoryChallengeScreen, AStageWithoutItsRowShowsNothingOfItWithOneLine) {
    RoleStoryChallengePanel::show(3, 1, 99);
    host_.advance(0.5);
    ASSERT_TRUE(present(kChallenge));
    EXPECT_EQ(text(kChallenge, "title_name_label"), "");
    EXPECT_EQ(widget(kChallenge, "role_img").getTexture(), "");
    EXPECT_FALSE(visible(kChallenge, "bottom_img_bg/grid_1_img"));
    // Name, picture and rewards all lack their row, yet the stage is reported once. The close
    // button must still work on such a screen.
    EXPECT_EQ(linesHolding("no hero-story stage 99"), 1);
    ASSERT_EQ(tap(kChallenge, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kChallenge));
}

}  // namespace role_story_challenge_test
}  // namespace vestrano
