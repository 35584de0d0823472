/*
 * Plays through the challenge panel of a guild dungeon stage, which lies over the chapter screen.
 * Opening it asks the server for the boss's health and may end at once if the boss is already
 * dead; from there the player can fight or buy another attempt. Panel, chapter screen and tests
 * share one dungeon record, whose progress and counters decide what is drawn and whether a request
 * is sent. Replies are queued before the tap that needs them.
 */
#include "vestrano/features/guild/dungeon_challenge_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/dungeon_fixture.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace dungeon_challenge_screen_test {

using testing::kChallenge;
using testing::kChapter;

class LegionDuplicateChallengePanelScreen : public testing::DungeonTest {
protected:
    // The chapter screen of chapter 2 beneath, and the challenge of stage 6 over it.
    void openChallenge(const Json& fields = Json::object(), double healthRate = 64) {
        // The chapter has to be open before the challenge, since it supplies the record that the
        // panel reads. The health reply is queued next because opening the panel requests it.
        openChapter(2, 6, fields);
        host_.server().reply("legionduplicate", "legion_duplicate_get_hurt", ok({{"have_dead", false}, {"health_rate", healthRate}}));
        requireModule(LegionDuplicateChallengePanel::kModulePath);
        LegionDuplicateChallengePanel::open(6);
        host_.advance(0.5);
        ASSERT_TRUE(present(kChallenge));
    }
    void fightReply(const Json& data) { host_.server().reply("legionduplicate", "legion_duplicate_fight", ok(data)); }
    // The cash in the reply is a change, not a new balance: -20 takes a purse of 100 to 80.
    void buyReply() { host_.server().reply("legionduplicate", "legion_duplicate_buy_fight", ok({{"cash", -20}})); }
};

TEST_F(LegionDuplicateChallengePanelScreen, ShowsTheStageTheBossHealthTheAttemptsAndTheScores) {
    // A health rate above 100 is deliberate: the text shows 140% as received, while the bar stops
    // at 100.
    openChallenge({{"count", 3}, {"pass_count", 2}}, 140);
    EXPECT_EQ(text(kChallenge, "title_bg_img/title_tx"), "Reed Fort");
    EXPECT_EQ(text(kChallenge, "info_tx"), "Archers hold the fort walls.");
    EXPECT_EQ(widget(kChallenge, "role_img").getTexture(), "uires/ui_3rd/icon/hero/18_big.png");
    EXPECT_EQ(text(kChallenge, "blood_tx"), "Boss team health: 140%");
    EXPECT_DOUBLE_EQ(widget(kChallenge, "exp_bg_ico/exp_bar").getPercent(), 100) << "held inside the bar";
    EXPECT_EQ(text(kChallenge, "free_times_tx"), "Free attempts: 0");
    // No free attempts remain, so the 2 left are those in pass_count.
    EXPECT_EQ(text(kChallenge, "total_times_tx"), "Attempts left: 2");
    EXPECT_EQ(text(kChallenge, "award_bg_img/photo_1_ico/num_tx"), "20");
    EXPECT_EQ(text(kChallenge, "award_bg_img/photo_2_ico/num_tx"), "90");
    EXPECT_EQ(text(kChallenge, "award_bg_img/photo_2_ico/name_tx"), "Guild dungeon score");
}

TEST_F(LegionDuplicateChallengePanelScreen, ABossAlreadyDeadMovesTheChapterOnInsteadOfOpening) {
    openChapter(2, 8);
    // The flag comes as the text "1" here and as a boolean in the other replies; both forms must
    // be understood.
    host_.server().reply("legionduplicate", "legion_duplicate_get_hurt", ok({{"have_dead", "1"}, {"progress", 9}}));
    requireModule(LegionDuplicateChallengePanel::kModulePath);
    LegionDuplicateChallengePanel::open(8);
    host_.advance(0.5);
    EXPECT_FALSE(present(kChallenge));
    EXPECT_EQ(record().progress, 9);
    EXPECT_EQ(lastPrompt(), "This boss has fallen already.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_EQ(text(kChapter, card(1, "card_btn/name_tx")), "Sunken Keep") << "the chapter screen follows the progress";
}

TEST_F(LegionDuplicateChallengePanelScreen, AKillPlaysTheBattleMovesTheProgressAndTheChapterFollows) {
    openChallenge({{"count", 0}});
    PlayerCoreData::setLegionDuplicateScore(10);
    // The reply still reports progress 6 and a living boss, so the step to 7 has to come from the
    // battle's success. The score of 90 is added to the 10 set above.
    fightReply({{"have_dead", false}, {"progress", 6}, {"count", 1}, {"hurt", 900}, {"score", 90}, {"pass_count", 0},
                {"cash_count", 0}, {"battle", {{"success", 1}, {"def_team", {{"0", {{"hp", 1}}}}}}}});
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    tap(kChallenge, "battle_btn");  // a second tap while the fight is out sends nothing
    host_.advance(0.5);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_fight"), 1u);
    EXPECT_EQ(lastArgs("legionduplicate", "legion_duplicate_fight"), (Json{{"id", 6}}));
    EXPECT_FALSE(present(kChallenge));
    EXPECT_EQ(record().progress, 7);
    EXPECT_EQ(PlayerCoreData::getLegionDuplicateScore(), 100);
    ASSERT_FALSE(host_.battle().calls().empty());
    const Json& call = host_.battle().calls().back().args;
    EXPECT_EQ(call[1], 0);
    EXPECT_EQ(call[2], static_cast<int>(BATTLE_TYPE::LEGIONDUPLICATE));
    // The first battle argument is the report as JSON text. The reply carried no blood totals, so
    // def_total_blood and each fighter's total_blood must have been filled in before the battle
    // starts.
    const Json report = json::decode(call[0].get<std::string>());
    EXPECT_EQ(report["def_total_blood"], 8900);
    EXPECT_EQ(report["def_team"]["0"]["total_blood"], 4000);
    EXPECT_TRUE(widget(kChapter, card(3, "card_btn")).isTouchEnabled()) << "stage 7 is current now";
}

TEST_F(LegionDuplicateChallengePanelScreen, WithoutAttemptsTheFightIsRefusedAndAFailedFightChangesNothing) {
    openChallenge({{"count", 3}});
    // With the free attempts used up and none bought, the tap is refused locally and no request
    // leaves.
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    EXPECT_EQ(lastPrompt(), "No attempts left today.");
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_fight"), 0u);
    // The record is changed under the open panel, and the next tap must see it: one bought attempt
    // is enough to send the fight.
    record().cash_count = 1;
    host_.server().reply("legionduplicate", "legion_duplicate_fight", refused());
    ASSERT_EQ(tap(kChallenge, "battle_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kChallenge)) << "the screen stays";
    // The refused fight uses up nothing, so the count stays at 3.
    EXPECT_EQ(record().count, 3);
    EXPECT_EQ(record().progress, 6);
}

// VIP 3 buys one attempt a day (20 cash); the price is asked first, the purse told after OK.
TEST_F(LegionDuplicateChallengePanelScreen, AnAttemptIsBoughtAfterTheQuestionUpToTheVipLimit) {
    host_.player().setPlayerVIP(3);
    openChallenge({{"count", 3}});
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->text, "购买1次军团副本挑战次数需要20元宝，是否购买？");
    press(false);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_buy_fight"), 0u);
    // One short of the price of 20. The question is still asked, and the purse is checked once the
    // player agrees.
    values().cash = 19;
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    press(true);
    EXPECT_EQ(lastPrompt(), "Not enough cash.");
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_buy_fight"), 0u);
    values().cash = 100;
    buyReply();
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    press(true);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_buy_fight"), 1u);
    EXPECT_EQ(values().cash, 80);
    // The two counters differ: cash counts purchases made and so sets the limit and price, while
    // cash_count holds bought attempts still to be used.
    EXPECT_EQ(record().cash, 1);
    EXPECT_EQ(record().cash_count, 1);
    EXPECT_EQ(text(kChallenge, "total_times_tx"), "Attempts left: 1");
    EXPECT_EQ(lastPrompt(), "Purchase succeeded");
    // At the limit: the VIP prompt, no question, nothing sent.
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    EXPECT_EQ(host_.messageBoxes().openCount(), 0);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_buy_fight"), 1u);
}

TEST_F(LegionDuplicateChallengePanelScreen, APurchaseWithoutAPriceIsRefusedAndAFailedOneChangesNothing) {
    host_.player().setPlayerVIP(15);
    // With four purchases already recorded there is no price for a fifth, so a prompt replaces the
    // question.
    openChallenge({{"cash", 4}});
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    EXPECT_EQ(lastPrompt(), "No more can be bought today.");
    EXPECT_TRUE(lastPromptRed());
    EXPECT_EQ(host_.messageBoxes().openCount(), 0);
    // Setting the purchases back to 0 restores a price, so this tap gets as far as the server,
    // which refuses it.
    record().cash = 0;
    host_.server().reply("legionduplicate", "legion_duplicate_buy_fight", refused());
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    press(true);
    EXPECT_EQ(values().cash, 500);
    EXPECT_EQ(record().cash, 0);
    EXPECT_EQ(record().cash_count, 0);
}

// The server counted the purchase: a reply that comes after the screen closed still moves the
// cash and the record, and draws nothing.
TEST_F(LegionDuplicateChallengePanelScreen, APurchaseAnsweredAfterTheScreenClosedStillCounts) {
    host_.player().setPlayerVIP(3);
    openChallenge();
    // Holding the reply back keeps the first purchase unanswered while the second is tried and the
    // panel is closed.
    host_.messages().holdPair("legionduplicate", "legion_duplicate_buy_fight");
    buyReply();
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    press(true);
    ASSERT_EQ(tap(kChallenge, "add_btn"), "");
    press(true);
    EXPECT_EQ(sent("legionduplicate", "legion_duplicate_buy_fight"), 1u) << "one purchase in flight";
    LegionDuplicateChallengePanel::close();
    host_.advance(0.5);
    host_.messages().releasePair("legionduplicate", "legion_duplicate_buy_fight");
    host_.advance(0.5);
    // The purse falls from 500 to 480 and both counters rise by one, although the panel that sent
    // the request is gone.
    EXPECT_EQ(values().cash, 480);
    EXPECT_EQ(record().cash, 1);
    EXPECT_EQ(record().cash_count, 1);
    EXPECT_NE(lastPrompt(), "Purchase succeeded");
}

}  // namespace dungeon_challenge_screen_test
}  // namespace vestrano
