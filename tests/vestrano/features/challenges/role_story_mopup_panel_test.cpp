/*
 * Drives the sweep dialog from choosing a count to the reply's effects on attempts, food, awards
 * and experience. The record and the food are set before the dialog opens, because the most sweeps
 * allowed is worked out from both at that moment. Replies are queued on the headless server before
 * the sweep button is pressed, and host_.advance() then lets them arrive. A successful reply
 * closes the dialog and opens the results; a failed one leaves the dialog and the player as they
 * were.
 */
#include "vestrano/features/challenges/role_story_mopup_panel.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {
namespace role_story_sweep_test {

using testing::kPiece;
using testing::kResults;
using testing::kSweep;

class RoleStorySweepScreen : public testing::RoleStoryTest {
protected:
    void openSweep(std::int64_t bid) {
        RoleStoryMopupPanel::show(bid);
        host_.advance(0.5);
        ASSERT_TRUE(present(kSweep));
    }
    // The count, the most sweeps shown and the food they cost.
    std::vector<std::string> labels() {
        return {text(kSweep, "paper_img/times_bg_img/times_tx"), text(kSweep, "paper_img/info_bg_img/mopup_times_tx"),
                text(kSweep, "paper_img/info_bg_img/cost_food_tx")};
    }
    void press(const char* button) { ASSERT_EQ(tap(kSweep, std::string("paper_img/") + button), ""); }
};

TEST_F(RoleStorySweepScreen, TheCountStartsAtTheMostAndTheControlsStopAtTheirLimits) {
    story(7);
    values().food = 60;  // food for 10 sweeps, 3 attempts
    openSweep(6);
    // The most is the smaller of 60 / 6 = 10 sweeps by food and 3 by attempts, and 3 sweeps cost 3
    // * 6 = 18 food.
    EXPECT_EQ(labels(), (std::vector<std::string>{"3", "3", "18"}));
    struct Step {
        const char* button;
        const char* count;
    };
    // At a limit a button changes nothing: the count neither passes 3 nor falls below 1.
    for (const Step s : {Step{"add_btn", "3"}, Step{"max_btn", "3"}, Step{"dec_btn", "2"}, Step{"min_btn", "1"},
                         Step{"dec_btn", "1"}, Step{"min_btn", "1"}, Step{"add_btn", "2"}, Step{"max_btn", "3"}}) {
        SCOPED_TRACE(s.button);
        press(s.button);
        EXPECT_EQ(labels()[0], s.count);
    }
    EXPECT_EQ(labels()[2], "18");
}

TEST_F(RoleStorySweepScreen, FoodShortOffersFoodAndAPurchaseComputesTheMostAgain) {
    story(7);
    values().food = 5;
    openSweep(6);
    // Food 5 pays for no sweep, but the count never starts below 1, so the dialog shows one sweep
    // and its cost of 6.
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "1", "6"}));
    press("mopup_btn");
    host_.advance(0.5);
    // The press opens the offer to get food and sends no sweep.
    EXPECT_EQ(asked("rolestory_sweep"), 0u);
    ASSERT_TRUE(present("vip-prompt-tips-vst"));
    ASSERT_EQ(tap("vip-prompt-tips-vst", "go_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present("buyfood-in-vst"));
    host_.server().reply("battle", "buy_food", {{"code", 0}, {"data", {{"cash", -50}, {"food", 60}}}});
    ASSERT_EQ(tap("buyfood-in-vst", "buy_btn"), "");
    host_.advance(0.5);
    // With 5 + 60 = 65 food the attempts are the limit again, so the most rises to 3, while the
    // chosen count of 1 and its cost of 6 remain.
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "3", "6"})) << "the count stays";
}

TEST_F(RoleStorySweepScreen, ASweepLowersTheAttemptsAppliesTheExperienceOnceAndShowsTheResults) {
    story(7, {{"6", 1}});
    values().food = 48;
    openSweep(6);
    // Down to 1 and up again gives 2, which is also the most: one of the three attempts is used.
    press("min_btn");
    press("add_btn");
    int told = 0;
    // Declared after told, so it is destroyed first, while the counter the handler refers to still
    // exists.
    Lifetime spy;
    UiMan::registerMessage(UiMan::MSG::ROLESTORY_UPDATE_LEFTTIMES, spy, [&told](const std::string&, const Json& p) {
        // Only a message whose whole content is stage 6 is counted, so a wrong or extra field
        // leaves told at 0.
        told += p == Json{{"bid", 6}};
    });
    // Experience and pieces are noted before the sweep, so the checks below measure only what the
    // reply adds.
    const std::int64_t exp = host_.player().getPlayerExp();
    const std::int64_t pieces = held(kPiece);
    reply("rolestory_sweep", {{"awards", {{"0", Json::array({Json::array({"material", kPiece, 2})})},
                                          {"1", Json::array({Json::array({"user", "gold", 500})})}}},
                              {"xp", {{"0", 30}, {"1", 40}}}, {"cost_food", 12}});
    press("mopup_btn");
    ASSERT_EQ(tap(kSweep, "paper_img/mopup_btn"), "") << "a second tap while the sweep is out sends nothing";
    host_.advance(0.5);
    EXPECT_EQ(asked("rolestory_sweep"), 1u);
    EXPECT_EQ(host_.messages().last("battle", "rolestory_sweep")->args, (Json{{"id", 6}, {"num", 2}}));
    // Two attempts were left and two sweeps were made.
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 0);
    EXPECT_EQ(values().food, 48 - 12);
    // 30 + 40 = 70; applying the rounds and the total both would give 140.
    EXPECT_EQ(host_.player().getPlayerExp(), exp + 70) << "the experience reaches the player once";
    EXPECT_EQ(held(kPiece), pieces + 2);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(present(kSweep));
    ASSERT_TRUE(present(kResults));
    // Cell 1 holds the experience of round 0, and the pieces follow in cell 2.
    EXPECT_EQ(text(kResults, "paper_img/awards_sv/#1/award_1_img/num_tx"), "30") << "the experience first";
    EXPECT_EQ(text(kResults, "paper_img/awards_sv/#1/award_2_img/num_tx"), "2");
    EXPECT_EQ(text(kResults, "paper_img/sui_num_tx"), "Crimson Archer Piece" + std::to_string(pieces + 2) + "/20");
}

// A stage whose sweep costs no food: the attempts alone limit the count, the cost shows 0. A
// sweep of more than the attempts left leaves none, never fewer; a failed one changes nothing.
TEST_F(RoleStorySweepScreen, FreeStagesClampedAttemptsAndFailuresAreSound) {
    overlay("rolestorybattles.dat",
            "stages\nId\tBattle\tName\tType\tBoss\tFood\tItemDrop\n1\t1\tFree\tminion\t2101\t0\t\n2\t1\tNext\tminion\t2102\t-3\t\n");
    // The stage table has just been replaced, so the data is built again before a record is loaded
    // into it.
    RoleStoryData::init();
    story(2);
    values().food = 0;
    openSweep(1);
    // With a cost of 0 the food sets no limit, not even when the player has none; dividing by the
    // cost would fail here.
    EXPECT_EQ(labels(), (std::vector<std::string>{"3", "3", "0"}));
    host_.server().fail("battle", "rolestory_sweep", 4, "closed");
    press("mopup_btn");
    host_.advance(0.5);
    EXPECT_EQ(RoleStoryData::getLeftTimes(1), 3);
    EXPECT_TRUE(present(kSweep));
    // The open dialog still has a count of 3 while only 1 attempt is left, so the reply takes 3
    // from 1 and must stop at 0.
    RoleStoryData::setLeftTimes(1, 1);  // another device swept meanwhile
    reply("rolestory_sweep", {{"awards", {{"0", Json::array()}}}, {"xp", {{"0", 5}}}});
    press("mopup_btn");
    host_.advance(0.5);
    EXPECT_EQ(RoleStoryData::getLeftTimes(1), 0);
    closeScreen(kResults);
    openSweep(2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"3", "3", "0"})) << "a food below 0 limits nothing either";
}

// The server has swept: a reply after the dialog closed still applies, and opens no results.
TEST_F(RoleStorySweepScreen, ASweepAnsweredAfterTheDialogClosedAppliesAndDrawsNothing) {
    story(7);
    values().food = 48;
    openSweep(6);
    reply("rolestory_sweep", {{"awards", {{"0", Json::array({Json::array({"user", "gold", 500})})}}}, {"xp", {{"0", 30}}},
                              {"cost_food", 6}})
        .latency = 2;
    // One sweep is chosen, so the late reply leaves 3 - 1 = 2 attempts and 48 - 6 = 42 food.
    press("min_btn");
    press("mopup_btn");
    // The dialog closes while the reply is still two seconds away; the three seconds below let it
    // arrive.
    closeScreen(kSweep);
    const std::int64_t gold = values().gold;
    host_.advance(3);
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 2);
    EXPECT_EQ(values().food, 42);
    EXPECT_EQ(values().gold, gold + 500);
    EXPECT_FALSE(present(kResults));
    // A reply that times out changes nothing.
    openSweep(6);
    host_.server().delayNext("battle", "rolestory_sweep", 30);
    reply("rolestory_sweep", {{"awards", {{"0", Json::array()}}}, {"cost_food", 6}});
    press("mopup_btn");
    // Fifteen seconds fall short of the 30 the reply takes, and the attempts and food are still
    // those the first sweep left.
    host_.advance(15);
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 2);
    EXPECT_EQ(values().food, 42);
    EXPECT_TRUE(present(kSweep));
}

}  // namespace role_story_sweep_test
}  // namespace vestrano
