/*
 * Drives the tower's main panel through whole runs: opening, floors, rules, buffs, resets, sweep,
 * fights and late replies. A record enters by openTower, by a server reply or by the
 * TOWER_UPDATE_ALL message, and the tests read the widgets it leaves behind. Replies are scripted
 * before the tap that asks for them, and the host's time is advanced for them to take effect.
 * Fights pass through the formation and the battle; coming back shows the tower again, and that
 * show may open a buff offer or the treasure shop.
 */
#include "vestrano/features/tower/tower_screen.h"

#include <gtest/gtest.h>

#include "host/headless/battle.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/formation/formation_screen.h"
#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace tower_building_main_panel_test {

using testing::kBuffScreen;
using testing::kShopScreen;
using testing::kTowerScreen;

class TowerBuildingMainPanelScreen : public testing::TowerTest {
protected:
    void replyFight(const Json& data) { host_.server().reply("tower", "fight", {{"code", 0}, {"data", data}}); }
    // A floor tap opens the formation; its Fight (saving the team when it differs from the
    // stored one) starts the tower's fight.
    void replySave() { host_.server().reply("battle", "save_team", {{"code", 0}, {"data", Json::object()}}); }
    // Needs replyFight called first, since the tower's request goes out inside. A failed ASSERT
    // here leaves only this helper, not the calling test.
    void fight() {
        ASSERT_EQ(tap(kTowerScreen, figure(currentFigure_, "role_img")), "");
        host_.advance(0.1);
        ASSERT_TRUE(present(EmBattlePanel::kScreenName));
        replySave();
        ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
        host_.advance(0.5);
        ASSERT_FALSE(present(EmBattlePanel::kScreenName));
    }
    // Hiding the battle field brings the tower back, and the advance gives its show step time to
    // run.
    void backFromBattle() {
        host_.battle().HideBattleFieldPanel();
        host_.advance(0.5);
    }
    // Another screen over the tower, closed again: the host shows the tower anew.
    void coverAndUncover() {
        // The shop may have been asked for on the way back, so it is closed before another screen
        // covers the tower.
        closeScreen(kShopScreen);
        RechargePanel::show();
        host_.advance(0.5);
        ASSERT_TRUE(present("recharge-panel"));
        closeScreen("recharge-panel");
    }
    // The figure that fight() taps. 1 fits a record whose process is a multiple of three, where
    // the next floor is the first of its group.
    int currentFigure_ = 1;
};

TEST_F(TowerBuildingMainPanelScreen, OpensOnlyFromItsLevelAndWithARecord) {
    // One level below the limit is refused with a prompt and no request; 28 itself is enough.
    values().level = 27;
    TowerBuildingMainPanel::show();
    EXPECT_EQ(lastPrompt(), "This building opens at level 28.");
    EXPECT_EQ(sent("tower", "get"), 0u);

    values().level = 28;
    // A success code alone does not open the tower: the data must hold a "tower" record.
    host_.server().reply("tower", "get", {{"code", 0}, {"data", Json::object()}});
    TowerBuildingMainPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kTowerScreen)) << "a reply without the record opens nothing";
    host_.server().fail("tower", "get", 3, "busy");
    TowerBuildingMainPanel::show();
    host_.advance(0.5);
    EXPECT_FALSE(present(kTowerScreen));
    EXPECT_EQ(linesHolding("request error : busy"), 1);

    host_.server().reply("tower", "get", {{"code", 0}, {"data", {{"tower", record()}}}});
    TowerBuildingMainPanel::show();
    host_.advance(0.5);
    EXPECT_TRUE(present(kTowerScreen));
    EXPECT_EQ(text(kTowerScreen, figure(1, "cur_bid_tx")), "Floor 4");
}

// The group changes only once its three floors are passed; only the current floor takes taps.
TEST_F(TowerBuildingMainPanelScreen, ShowsTheGroupOfTheRunWithItsPassedCurrentAndLockedFloors) {
    // One row for each progress value, with the group it should show.
    struct Case {
        int process;
        int first;    // the first figure's floor
        int current;  // the figure of the current floor
    };
    // With process 5 the group is still floors 4 to 6: figures 1 and 2 are passed and figure 3,
    // floor 6, is current. With process 3 floor 3 is done, so the group has moved on to floor 4.
    for (const Case c : {Case{0, 1, 1}, Case{3, 4, 1}, Case{5, 4, 3}}) {
        SCOPED_TRACE(c.process);
        // last_two maps a floor number to the stars won there.
        openTower(record({{"process", c.process}, {"last_two", {{"4", 2}, {"5", 3}}}}));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(text(kTowerScreen, figure(i, "cur_bid_tx")), "Floor " + std::to_string(c.first + i - 1));
            // For process 5, figure 2 stands for floor 4 + 2 - 1 = 5, which counts as passed.
            const bool passed = c.first + i - 1 <= c.process, current = i == c.current;
            EXPECT_EQ(visible(kTowerScreen, figure(i, "pass_img")), passed);
            EXPECT_EQ(visible(kTowerScreen, figure(i, "dialog_img")), current);
            EXPECT_EQ(visible(kTowerScreen, figure(i, "fight_ico_1")), current);
            EXPECT_EQ(widget(kTowerScreen, figure(i, "role_img")).isTouchEnabled(), current);
            // Locked floors take no taps either, but only passed ones turn grey.
            EXPECT_EQ(widget(kTowerScreen, figure(i, "role_img")).isGrey(), passed);
        }
        // Floor 4 has two stars, so its third stays hidden; floor 5 has all three; floor 6 has no
        // entry and shows none.
        if (c.first == 4) {
            EXPECT_TRUE(visible(kTowerScreen, figure(1, "star_2_img")));
            EXPECT_FALSE(visible(kTowerScreen, figure(1, "star_3_img")));
            EXPECT_TRUE(visible(kTowerScreen, figure(2, "star_3_img")));
            EXPECT_FALSE(visible(kTowerScreen, figure(3, "star_1_img")));
        }
        closeScreen(kTowerScreen);
    }
}

TEST_F(TowerBuildingMainPanelScreen, TheRulesAreTheNextFloorsAndTheTopFloorsOnceAllArePassed) {
    openTower(record({{"process", 3}}));  // floor 4: by fallen troops, 3 and 1
    EXPECT_EQ(text(kTowerScreen, "panel_1/text_1"), "Win the battle");
    EXPECT_EQ(text(kTowerScreen, "panel_1/text_2"), "Win losing at most 3 troops");
    EXPECT_EQ(text(kTowerScreen, "panel_1/text_3"), "Win losing at most 1 troops");
    closeScreen(kTowerScreen);
    // Every floor of the table passed: the top floor's rules (by fallen troops), the closing figure.
    const std::int64_t top = tower::floorCount();
    // The top comes from the table itself, so the cases below follow its length.
    ASSERT_GT(top, 12);
    openTower(record({{"process", top}}));
    EXPECT_EQ(text(kTowerScreen, "panel_1/text_2"), "Win losing at most 3 troops");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(visible(kTowerScreen, "role_" + std::to_string(i) + "_img"));
    // The fourth figure replaces the three floor figures once no floor is ahead.
    EXPECT_TRUE(visible(kTowerScreen, "role_4_img"));
    EXPECT_EQ(text(kTowerScreen, "role_4_img/talk_tx"),
              "The climb ended after " + std::to_string(top) + " floors. Reset to climb again.");
    // The shop button shows here although fail_flag is 0: passing every floor is enough.
    EXPECT_TRUE(visible(kTowerScreen, "shop_btn"));
    closeScreen(kTowerScreen);
    // One short of the top: the last floor stands ahead, no closing figure yet.
    openTower(record({{"process", top - 1}}));
    EXPECT_FALSE(visible(kTowerScreen, "role_4_img"));
    closeScreen(kTowerScreen);
    openTower(record({{"process", 4}}));  // floor 5: by turns, 8 and 5
    EXPECT_EQ(text(kTowerScreen, "panel_1/text_3"), "Win within 5 turns");
    // A run that can still go on has no shop button.
    EXPECT_FALSE(visible(kTowerScreen, "shop_btn"));
}

TEST_F(TowerBuildingMainPanelScreen, BuffLinesShowTheSixLargestInGreenOrTheOrangeNone) {
    // Totals of zero count as no buff, so the first line carries the orange text and the other
    // five are hidden.
    openTower(record({{"buff", {{"attack", 0}, {"miss", 0}}}}));
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_1_tx"), "<font color=\"#FFA500\">No buffs yet</font>");
    for (int k = 2; k <= 6; ++k) EXPECT_FALSE(visible(kTowerScreen, "panel_2/cur_attr_" + std::to_string(k) + "_tx"));
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_add_attr_tx"),
              "Run buffs (stars: 6<img src=\"uires/ui_3rd/common/image/star_1.png\"/>)");
    closeScreen(kTowerScreen);

    // Seven totals for six lines: sorted by size, fury 0.5 comes first, miss 0.02 sixth, and
    // critdamage 0.01 drops out. The defence total is sent as a string and is still read as a
    // number.
    openTower(record({{"buff", {{"attack", 0.05}, {"defence", "0.125"}, {"health", 0.3}, {"critdamage", 0.01},
                                {"miss", 0.02}, {"block", 0.04}, {"fury", 0.5}}}}));
    // A total without a known name keeps its place in the order and shows "not find" as its label.
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_1_tx"), "not find<font color=\"#24ff00\">+50%</font>");
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_2_tx"), "Troops<font color=\"#24ff00\">+30%</font>");
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_3_tx"), "Defence<font color=\"#24ff00\">+12.5%</font>");
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_6_tx"), "Dodge<font color=\"#24ff00\">+2%</font>");
    // The order follows the value and not the key: 2 comes before 1.
    EXPECT_EQ(tower::buffLines(tower::readTowerRecord(record({{"buff", {{"a", 1}, {"b", 2}}}}))->buff, 6).front().first, "b");
}

// VIP 4: one free reset and two paid, at CashTower's 50 and 100.
TEST_F(TowerBuildingMainPanelScreen, ResetsAreFreeThenPricedByCountThenRefused) {
    host_.player().setPlayerVIP(4);
    struct Case {
        int used;
        const char* cost;  // null: the free face
    };
    // The price belongs to the next reset, chosen by how many are used: none used is free, one
    // gives 50, two give 100.
    for (const Case c : {Case{0, nullptr}, Case{1, "50"}, Case{2, "100"}}) {
        SCOPED_TRACE(c.used);
        // fail_flag marks the run as ended; without it the reset is refused before a box opens.
        openTower(record({{"cash", c.used}, {"fail_flag", 1}}));
        EXPECT_EQ(visible(kTowerScreen, "reset_btn/btn_font_1_ico"), c.cost == nullptr);
        EXPECT_EQ(visible(kTowerScreen, "reset_btn/btn_font_2_ico"), c.cost != nullptr);
        if (c.cost) {
            EXPECT_EQ(text(kTowerScreen, "reset_btn/btn_font_2_ico/cost_num_tx"), c.cost);
        }
        ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
        // Has to be an ASSERT, because the next line reads through the pointer.
        ASSERT_NE(host_.messageBoxes().top(), nullptr);
        EXPECT_EQ(host_.messageBoxes().top()->text, std::string("Reset the tower for ") + (c.cost ? c.cost : "0") + " cash?");
        // Cancelling sends nothing, which the count after the loop confirms.
        host_.messageBoxes().press(host::headless::BoxButton::Cancel);
        closeScreen(kTowerScreen);
    }
    // With all three used, the box gives the refusal in place of a price.
    openTower(record({{"cash", 3}, {"fail_flag", 1}}));
    ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
    EXPECT_EQ(host_.messageBoxes().top()->text,
              "You have reset the tower 3 times: no resets are left at your VIP level.");
    EXPECT_EQ(sent("tower", "reset_tower"), 0u);
}

TEST_F(TowerBuildingMainPanelScreen, AResetNeedsAnEndedRunAndTheCashAndThenLeavesTheClosingState) {
    host_.player().setPlayerVIP(4);
    openTower(record({{"fail_flag", 0}}));
    ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
    // This refusal is a prompt and opens no box to confirm.
    EXPECT_EQ(lastPrompt(), "Only an ended climb can be reset.");
    EXPECT_EQ(host_.messageBoxes().top(), nullptr);
    closeScreen(kTowerScreen);

    // The box still opens when cash is short; the shortage is found after Confirm and leads to the
    // VIP tips.
    values().cash = 40;
    openTower(record({{"fail_flag", 1}, {"cash", 1}}));
    ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst")) << "50 cash asked, 40 held";
    EXPECT_EQ(sent("tower", "reset_tower"), 0u);
    closeScreen("vip-prompt-tips-vst");

    // The same open tower now accepts the reset, so the cash is read at the time of the reset and
    // not when the tower was drawn.
    values().cash = 60;
    EXPECT_TRUE(visible(kTowerScreen, "shop_btn"));
    // The reply's cash is a change and not a balance: 60 - 50 leaves 10. The cash inside the
    // record is the count of resets used, so 2 there makes the next price 100.
    host_.server().reply("tower", "reset_tower",
                         {{"code", 0}, {"data", {{"cash", -50}, {"tower", record({{"process", 0}, {"cash", 2}})}}}});
    ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(values().cash, 10);
    EXPECT_EQ(lastPrompt(), "The tower is reset");
    // The new record has no ended run, so the shop button goes.
    EXPECT_FALSE(visible(kTowerScreen, "shop_btn"));
    EXPECT_FALSE(visible(kTowerScreen, "role_4_img"));
    EXPECT_EQ(text(kTowerScreen, figure(1, "cur_bid_tx")), "Floor 1");
    EXPECT_EQ(text(kTowerScreen, "reset_btn/btn_font_2_ico/cost_num_tx"), "100");
}

TEST_F(TowerBuildingMainPanelScreen, TheSweepShowsFromThirtyStarsWhileTheLimitIsAhead) {
    struct Case {
        int history, process;
        bool shown;
    };
    // 29 stars are too few. At 30 the limit is floor 9, so process 8 still shows the sweep and
    // process 9 hides it. At 40 the limit is 12, with 11 still below it.
    for (const Case c : {Case{29, 0, false}, Case{30, 8, true}, Case{30, 9, false}, Case{40, 11, true}}) {
        SCOPED_TRACE(std::to_string(c.history) + "/" + std::to_string(c.process));
        openTower(record({{"history", c.history}, {"process", c.process}}));
        EXPECT_EQ(visible(kTowerScreen, "mopup_btn"), c.shown);
        closeScreen(kTowerScreen);
    }
    EXPECT_EQ(tower::sweepLimit(40), 12);
}

// A fight goes through the formation; its reply brings the record, the battle and the awards.
// On the way back from a lost battle the show step opens the treasure shop, once.
TEST_F(TowerBuildingMainPanelScreen, ALostFightEndsTheRunAndTheShopOpensOnceOnTheWayBack) {
    // This field puts the battle in a window over the tower, which holds the tower's show step
    // back until the battle is hidden.
    host_.battle().setField(std::make_unique<host::headless::WindowBattleField>(host_.windows()));
    openTower(record());
    // Noted first, because the award is added to whatever gold is held.
    const std::int64_t gold = values().gold;
    replyFight({{"awards", Json::array({Json::array({"user", "gold", 300})})},
                {"tower", record({{"fail_flag", 1}, {"total", 9}})},
                {"battle", {{"success", 0}}},
                {"be_strong", {{"tip", 1}}}});
    // The steps of fight() are written out here so that a second Fight tap can fall between the
    // save and its reply.
    ASSERT_EQ(tap(kTowerScreen, figure(1, "role_img")), "");
    host_.advance(0.1);
    ASSERT_TRUE(present(EmBattlePanel::kScreenName));
    replySave();
    ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
    tap(EmBattlePanel::kScreenName, "fight_btn");  // a second Fight while the save is out sends nothing
    // Small steps stop as soon as the fight is sent; the bound of 100 ends the loop after one
    // second of host time if it never is.
    for (int i = 0; i < 100 && sent("tower", "fight") == 0; ++i) host_.advance(0.01);
    EXPECT_EQ(host_.messages().find("battle", "save_team").size(), 1u);
    EXPECT_EQ(sent("tower", "fight"), 1u);
    EXPECT_EQ(host_.messages().last("tower", "fight")->args, Json::object());
    host_.advance(0.5);
    EXPECT_EQ(values().gold, gold + 300);
    // The awards are stored apart from the battle, whose own part is passed on as JSON text in the
    // call checked below.
    EXPECT_EQ(BattleData::getBattleData(), (Json{{"awards", Json::array({Json::array({"user", "gold", 300})})}}));
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"tip", 1}}));
    ASSERT_FALSE(host_.battle().calls().empty());
    EXPECT_EQ(host_.battle().calls().back().args, Json::array({R"({"success":0})", 1, 7}));
    EXPECT_TRUE(visible(kTowerScreen, "shop_btn"));
    EXPECT_EQ(sent("treasureshop", "get"), 0u) << "the battle covers the tower";

    host_.battle().HideBattleFieldPanel();  // back from the battle: the host shows the tower again
    host_.advance(0.5);
    EXPECT_EQ(sent("treasureshop", "get"), 1u);
    // A second show of the tower proves that the shop request is spent by the first one.
    coverAndUncover();
    EXPECT_EQ(sent("treasureshop", "get"), 1u) << "once per lost fight";
}

TEST_F(TowerBuildingMainPanelScreen, AfterALostFightAndAResetTheBubbleSaysSoUntilAWin) {
    host_.player().setPlayerVIP(4);
    openTower(record());
    // The lost fight has to come before the reset, since the changed bubble depends on both.
    replyFight({{"tower", record({{"fail_flag", 1}})}, {"battle", {{"success", 0}}}});
    fight();
    backFromBattle();
    closeScreen(kShopScreen);
    // The record has process 0 and a run not ended, so floor 1 is current again and can be fought.
    host_.server().reply("tower", "reset_tower", {{"code", 0}, {"data", {{"tower", record({{"process", 0}})}}}});
    ASSERT_EQ(tap(kTowerScreen, "reset_btn"), "");
    host_.messageBoxes().press(host::headless::BoxButton::Confirm);
    host_.advance(0.5);
    EXPECT_EQ(text(kTowerScreen, figure(1, "dialog_img/talk_tx")), "Back again? Let us try once more.");
    // A win on floor 1 makes floor 2 current, so the bubble moves to figure 2 and goes back to its
    // usual line.
    replyFight({{"tower", record({{"process", 1}})}, {"battle", {{"success", 1}}}});
    fight();
    backFromBattle();
    EXPECT_EQ(text(kTowerScreen, figure(2, "dialog_img/talk_tx")), "You will not pass this floor.");
}

// The offer opens at a show; the choice can be left, and the same offer is not put again
// until a new record comes from the server.
TEST_F(TowerBuildingMainPanelScreen, ABuffOfferOpensTheChoiceWhichCanBeLeftUntilANewRecord) {
    // The offer is already in the record, so the tower's first show puts the choice on top.
    openTower(record({{"have_buff", Json::array({1, 3, 5})}}));
    ASSERT_TRUE(present(kBuffScreen));
    ASSERT_EQ(tap(kBuffScreen, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kBuffScreen)) << "left: not put again at the tower's show";
    // The reply brings a fresh offer together with the next floor; its record lifts the hold that
    // leaving the choice had set.
    replyFight({{"tower", record({{"process", 4}, {"have_buff", Json::array({2, 4, 6})}})}, {"battle", {{"success", 1}}}});
    fight();
    backFromBattle();
    EXPECT_TRUE(present(kBuffScreen)) << "a new record's offer";
}

TEST_F(TowerBuildingMainPanelScreen, APendingOfferComesBeforeTheShopWhichWaitsForALaterShow) {
    host_.battle().setField(std::make_unique<host::headless::WindowBattleField>(host_.windows()));
    openTower(record());
    // The lost fight calls for the shop and the record holds an offer, so both wait for the same
    // show.
    replyFight({{"tower", record({{"fail_flag", 1}, {"have_buff", Json::array({1, 3, 5})}})}, {"battle", {{"success", 0}}}});
    fight();
    host_.battle().HideBattleFieldPanel();
    host_.advance(0.5);
    EXPECT_TRUE(present(kBuffScreen));
    // One show opens one screen: the offer goes first and the shop is not even requested.
    EXPECT_EQ(sent("treasureshop", "get"), 0u);
    // Leaving the choice shows the tower again; the left offer is skipped, and the shop gets its
    // turn.
    ASSERT_EQ(tap(kBuffScreen, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(sent("treasureshop", "get"), 1u);
}

TEST_F(TowerBuildingMainPanelScreen, OffersThatAreNotThreeIdsOpenNoChoice) {
    // A null among the ids, too few ids, an object and a plain string each leave the record
    // readable but without an offer.
    for (const Json& offer : {Json::array({1, nullptr, 3}), Json::array({1, 2}), Json(Json::object()), Json("1,2,3")}) {
        SCOPED_TRACE(offer.dump());
        openTower(record({{"have_buff", offer}}));
        EXPECT_TRUE(present(kTowerScreen));
        EXPECT_FALSE(present(kBuffScreen));
        closeScreen(kTowerScreen);
    }
    // An id sent as a numeric string is accepted.
    EXPECT_EQ(tower::readTowerRecord(record({{"have_buff", Json::array({"4", 5, 6})}}))->offer,
              (std::array<std::int64_t, 3>{4, 5, 6}));
}

TEST_F(TowerBuildingMainPanelScreen, ABusMessageWithARecordRedrawsAndAnyOtherIsIgnored) {
    openTower(record());
    // One message has no "tower" field and the other holds a string there; after both the panel
    // must still show floor 4.
    UiMan::sendMessage(UiMan::MSG::TOWER_UPDATE_ALL, {{"other", 1}});
    UiMan::sendMessage(UiMan::MSG::TOWER_UPDATE_ALL, {{"tower", "not a record"}});
    EXPECT_EQ(text(kTowerScreen, figure(1, "cur_bid_tx")), "Floor 4");
    // A real record redraws at once: process 6 makes floor 7 the first figure, and the milestone
    // at 1 lights the reward button.
    UiMan::sendMessage(UiMan::MSG::TOWER_UPDATE_ALL, {{"tower", record({{"process", 6}, {"award", {{"2", 1}}}})}});
    EXPECT_EQ(text(kTowerScreen, figure(1, "cur_bid_tx")), "Floor 7");
    EXPECT_TRUE(visible(kTowerScreen, "reward_btn/light_ico"));
    EXPECT_TRUE(visible(kTowerScreen, "reward_btn/point_ico"));
    UiMan::sendMessage(UiMan::MSG::TOWER_UPDATE_ALL, {{"tower", record({{"award", {{"2", 0}}}})}});
    EXPECT_FALSE(visible(kTowerScreen, "reward_btn/light_ico"));
}

TEST_F(TowerBuildingMainPanelScreen, AMissingFloorOrMonsterRowStopsTheRedrawWithALogLine) {
    // No monster row answers to this id. Floor 5 is the middle of the group, so floor 4 is drawn
    // before the update stops.
    GameData::instance().findRow("tower.dat", "5")->set("Boss", "9999");
    openTower(record({{"process", 3}}));
    EXPECT_TRUE(present(kTowerScreen));
    EXPECT_EQ(linesHolding("monData must be here !"), 1);
    EXPECT_EQ(text(kTowerScreen, figure(1, "cur_bid_tx")), "Floor 4");
    EXPECT_EQ(text(kTowerScreen, figure(2, "cur_bid_tx")), "") << "the update stopped at floor 5";
    closeScreen(kTowerScreen);
    // The first row is put back so that the second half meets only the missing floor.
    GameData::instance().findRow("tower.dat", "5")->set("Boss", "1001");
    // Changing the Id takes floor 7 out of reach, and with process 6 it is the first floor to be
    // looked up.
    GameData::instance().findRow("tower.dat", "7")->set("Id", "70");
    openTower(record({{"process", 6}}));
    EXPECT_EQ(linesHolding("bidData must be here !"), 1);
}

// A reply that comes after the tower closed still counts for the player.
TEST_F(TowerBuildingMainPanelScreen, AFightReplyAfterTheTowerClosedAppliesTheAwardsAndDrawsNothing) {
    openTower(record());
    const std::int64_t gold = values().gold;
    // The reply has no tower record, so the awards have to be applied without one.
    replyFight({{"awards", Json::array({Json::array({"user", "gold", 100})})}, {"battle", {{"success", 1}}}});
    ASSERT_EQ(tap(kTowerScreen, figure(1, "role_img")), "");
    host_.advance(0.1);
    replySave();
    ASSERT_EQ(tap(EmBattlePanel::kScreenName, "fight_btn"), "");
    // Stops right after the request is sent, so that the tower can be closed before its reply is
    // handled.
    for (int i = 0; i < 100 && sent("tower", "fight") == 0; ++i) host_.advance(0.01);
    ASSERT_EQ(sent("tower", "fight"), 1u);
    closeScreen(kTowerScreen);
    EXPECT_EQ(values().gold, gold + 100);
    EXPECT_TRUE(host_.battle().calls().empty()) << "no battle for a closed tower";
}

}  // namespace
}  // namespace vestrano
