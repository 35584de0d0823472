/*
 * Drives the main screen, the difficulty picker and the challenge screen on a headless host: a
 * test stores a count, scripts the server's answers, taps widgets by path, advances the clock,
 * then reads widgets, player values and sent requests. The count in ProtectData is the state the
 * three screens share. It decides the next wave, its boss and its price, and a won fight raises it
 * by one up to five. The fixture's enter() opens the main screen and pick() goes on from there
 * through the picker, so enter() has to come first. Answers are scripted before the tap that sends
 * their request.
 */
#include "vestrano/features/challenges/protect_prince_screen.h"

#include <gtest/gtest.h>

#include "host/headless/battle.h"
#include "host/typed_widget.h"
#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/features/challenges/protect_rules.h"
#include "vestrano/features/challenges/protect_select_screen.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace protect_screen_test {

constexpr const char* kMain = ProtectPrincePanel::kScreenName;
constexpr const char* kPick = ProtectSelectDiffPanel::kScreenName;
constexpr const char* kWave = ProtectChallengePanel::kScreenName;
constexpr const char* kVip = "vip-prompt-tips-vst";
// Paths start at the screen's root, so bg("protect_btn") gives "protect_bg_img/protect_btn". Nodes
// outside that background, such as the challenge's dialog_tx, are named without it.
std::string bg(const std::string& path) { return "protect_bg_img/" + path; }

// The sample player: level 12 (difficulties 4 and 5 open at 20 and 35), 48 food; waves cost 5,
// 10, 15, then 20 food for every later one.
class ProtectPrincePanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.battle().setField(std::make_unique<host::headless::WindowBattleField>(host_.windows()));
    }
    // Hands back the queued answer by reference so that a test can still alter it:
    // replyGet(3).latency = 0.1 holds that answer back.
    host::headless::Answer& replyGet(std::int64_t count) {
        return host_.server().reply("protect", "get", {{"code", 0}, {"data", {{"count", count}}}});
    }
    host::headless::Answer& replyFight(const Json& data) {
        return host_.server().reply("protect", "fight", {{"code", 0}, {"data", data}});
    }
    // The main screen on a stored count that the server confirms.
    void enter(std::int64_t count) {
        // Store and server get the same number, so no run of the track starts and the marker
        // already stands at its point when the half second is over.
        ProtectData::setData(Json{{"count", count}});
        replyGet(count);
        ProtectPrincePanel::enter();
        host_.advance(0.5);
        // A failed ASSERT in a helper returns from the helper alone. The calling test goes on, so
        // its later checks may fail as well for the same cause.
        ASSERT_TRUE(present(kMain));
    }
    // Needs the main screen open, a count below 5 and food for the next wave; otherwise the first
    // tap does not lead to the picker. It does not check that the challenge opened, because some
    // tests want to assert that themselves.
    void pick(int difficulty) {
        ASSERT_EQ(tap(kMain, bg("protect_btn")), "");
        host_.advance(0.2);
        ASSERT_TRUE(present(kPick));
        ASSERT_EQ(tap(kPick, bg("diff_" + std::to_string(difficulty) + "_btn")), "");
        host_.advance(0.2);
    }
    // Marker and bar follow the same count, so tests check them together: count 2 means x -38 and
    // 40 percent.
    host::Point marker() { return widget(kMain, bg("pro_bg_img/dao_ico")).getPosition(); }
    double bar() { return widget(kMain, bg("pro_bg_img/pro_loadingbar")).getPercent(); }
    // The smallest winning reply. With no food or awards in it, the count is what a test has to
    // follow.
    static Json won() { return Json{{"battle", {{"success", 1}}}}; }
    static Json lost() { return Json{{"battle", {{"success", 0}}}}; }
};

// The track: one marker point per count, the bar at a fifth a wave, the next wave's text, cost
// and boss, or the day done.
TEST_F(ProtectPrincePanelScreen, DrawsTheDayForEveryCount) {
    // A null wave marks the finished day. Its cost is null too, and neither label is read for that
    // case.
    struct Case {
        std::int64_t count;
        double x;
        const char* wave;
        const char* cost;
    } cases[] = {{0, -182, "Wave 1 of 5 marches on the prince", "5"}, {1, -118, "Wave 2 of 5 marches on the prince", "10"},
                 {2, -38, "Wave 3 of 5 marches on the prince", "15"}, {3, 38, "Wave 4 of 5 marches on the prince", "20"},
                 {4, 118, "Wave 5 of 5 marches on the prince", "20"}, {5, 196, nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        enter(c.count);
        EXPECT_EQ(marker().x, c.x);
        EXPECT_EQ(marker().y, 22) << "the marker's bob stands at its point between its moves";
        // Count 3 gives 60 percent and count 5 a full bar.
        EXPECT_DOUBLE_EQ(bar(), static_cast<double>(c.count) * 20);
        // On a finished day the button is disabled and its picture swapped, while the finish mark
        // takes the place of the boss and the price.
        const bool done = c.wave == nullptr;
        EXPECT_EQ(widget(kMain, bg("protect_btn")).isEnabled(), !done);
        EXPECT_EQ(visible(kMain, bg("finish_img")), done);
        EXPECT_EQ(visible(kMain, bg("enemy_pl")), !done);
        EXPECT_EQ(visible(kMain, bg("food_ico")), !done);
        EXPECT_EQ(widget(kMain, bg("protect_btn/btn_img")).getTexture(),
                  done ? "uires/ui_3rd/common/font/mingrizaizhan.png" : "uires/ui_3rd/common/font/diyulaixi.png");
        if (!done) {
            EXPECT_EQ(text(kMain, bg("plaint_img/bo_label")), c.wave);
            EXPECT_EQ(text(kMain, bg("food_ico/food_label")), c.cost);
            EXPECT_EQ(widget(kMain, bg("food_ico/food_label")).getColor(), (host::Color{255, 226, 34})) << "48 food is enough";
        }
        // The screen has to go before the next pass, so that enter() draws the new count from
        // scratch instead of finding the old screen.
        closeScreen(kMain);
    }
}

// The boss is the first difficulty's, a god at full size, another at 0.8.
TEST_F(ProtectPrincePanelScreen, ShowsTheFirstDifficultysBossOfTheNextWave) {
    // The next wave is the count plus one, so counts 0 and 2 ask for the bosses of waves 1 and 3.
    for (auto [count, monster, scale] : {std::tuple{0, 1006, 0.8}, std::tuple{2, 1003, 1.0}}) {
        SCOPED_TRACE(count);
        enter(count);
        const auto figures = widget(kMain, bg("enemy_pl")).getChildren();
        // One boss stands in the holder. The ASSERT also stops the test before figures[0] could
        // read from an empty list.
        ASSERT_EQ(figures.size(), 1u);
        host::ui::Legion boss = host::ui::as<host::ui::Legion>(figures[0]);
        EXPECT_EQ(boss.GetRoleId(), monster);
        EXPECT_DOUBLE_EQ(boss.getScaleX(), scale);
        EXPECT_EQ(boss.getPosition(), (host::Point{174, 40}));
        closeScreen(kMain);
    }
}

// The server's count is stored and animated to; the same count redraws nothing; a refusal keeps
// what the stored count drew.
TEST_F(ProtectPrincePanelScreen, TakesTheServersCountAndRunsTheTrackToIt) {
    // enter() will not do here, because store and server must disagree: 1 against 3.
    ProtectData::setData(Json{{"count", 1}});
    replyGet(3).latency = 0.1;
    ProtectPrincePanel::enter();
    // Looks halfway through the 0.1 second latency, while the stored count is still all the screen
    // has.
    host_.advance(0.05);
    ASSERT_TRUE(present(kMain));
    EXPECT_EQ(marker().x, -118) << "first drawn from the store";
    host_.advance(0.1);
    EXPECT_EQ(ProtectData::getData().count, 3);
    // The bounds are the two ends of the run, x from -118 to 38 and the bar from 20 to 60. Any
    // point between them passes, so the test does not depend on the exact pace, just on the run
    // being finished 0.3 seconds later.
    host_.advance(0.25);
    EXPECT_GT(marker().x, -118) << "on its way";
    EXPECT_LT(marker().x, 38);
    EXPECT_GT(bar(), 20);
    EXPECT_LT(bar(), 60);
    host_.advance(0.3);
    EXPECT_EQ(marker().x, 38);
    EXPECT_DOUBLE_EQ(bar(), 60);
    EXPECT_EQ(text(kMain, bg("plaint_img/bo_label")), "Wave 4 of 5 marches on the prince");
    closeScreen(kMain);

    // The 3 stored by the first half stays in ProtectData, so the reopened screen draws x 38 from
    // it and the failed request must not disturb that.
    host_.server().fail("protect", "get", 5, "closed");
    ProtectPrincePanel::enter();
    host_.advance(0.5);
    EXPECT_EQ(ProtectData::getData().count, 3);
    EXPECT_EQ(marker().x, 38);
}

TEST_F(ProtectPrincePanelScreen, ShortOfFoodOffersFoodInsteadOfThePicker) {
    // One below the price of 15, and set before the screen opens so that the price is drawn in its
    // short-of-food colour.
    values().food = 14;
    enter(2);  // the third wave costs 15
    EXPECT_EQ(widget(kMain, bg("food_ico/food_label")).getColor(), (host::Color{230, 45, 40}));
    ASSERT_EQ(tap(kMain, bg("protect_btn")), "");
    host_.advance(0.2);
    EXPECT_TRUE(present(kVip));
    EXPECT_FALSE(present(kPick));
}

// Level 12: difficulties 4 and 5 are shut and say from which level; the lower ones are open.
TEST_F(ProtectPrincePanelScreen, ThePickerShutsTheDifficultiesAboveThePlayersLevel) {
    enter(0);
    ASSERT_EQ(tap(kMain, bg("protect_btn")), "");
    host_.advance(0.2);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const std::string b = bg("diff_" + std::to_string(i) + "_btn");
        // The text naming the level goes with the shut button: buttons 1 to 3 are enabled without
        // it, 4 and 5 disabled with it.
        EXPECT_EQ(widget(kPick, b).isEnabled(), i <= 3);
        EXPECT_EQ(visible(kPick, b + "/open_tx"), i > 3);
    }
    EXPECT_EQ(text(kPick, bg("diff_4_btn/open_tx")), "Opens at level 20");
    EXPECT_EQ(text(kPick, bg("diff_5_btn/open_tx")), "Opens at level 35");
    // The tap lands on the background node itself, not on a button, and that closes the picker.
    ASSERT_EQ(tap(kPick, "protect_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPick));
}

// The picker checks again: the day done since, or the food spent since.
TEST_F(ProtectPrincePanelScreen, ThePickerChecksTheDayAndTheFoodAgain) {
    enter(4);
    ASSERT_EQ(tap(kMain, bg("protect_btn")), "");
    host_.advance(0.2);
    // Changes the store under an open picker. The main screen let the player through at count 4,
    // so the refusal can come only from a fresh look at the count.
    ProtectData::setData(Json{{"count", 5}});
    ASSERT_EQ(tap(kPick, bg("diff_1_btn")), "");
    EXPECT_EQ(lastPrompt(), "No tries left today.");
    EXPECT_FALSE(present(kWave));

    // Back to 4 so that the day no longer refuses and the food decides: 19 against a price of 20.
    // The second tap relies on the picker having stayed open after the first refusal.
    ProtectData::setData(Json{{"count", 4}});
    values().food = 19;
    ASSERT_EQ(tap(kPick, bg("diff_1_btn")), "");
    host_.advance(0.2);
    EXPECT_TRUE(present(kVip));
    EXPECT_FALSE(present(kWave));
}

// The wave's fight holds these refusals itself: the challenge's own fight (the formation's
// button), or any other sender, is refused alike and sends nothing.
TEST_F(ProtectPrincePanelScreen, TheFightRefusesTheDoneDayAndShortFoodForAnySender) {
    struct Case {
        std::int64_t count, food;
        const char* refusal;  // "" sends
    };
    // Each refusal is isolated. Count 5 has plenty of food, so the day alone refuses; count 4 is
    // tried one below its price of 20 and exactly on it; count 0 has exactly its 5.
    const Case cases[] = {{5, 500, "E_STR_ARENA_NO_BUY_COUNT"}, {4, 19, protect::FightProtect::kShortOfFood}, {4, 20, ""}, {0, 5, ""}};
    for (const Case& c : cases) {
        ProtectData::setData(Json{{"count", c.count}});
        values().food = c.food;
        const protect::FightProtect fight(1);
        // check() yields something that tests false when nothing stands in the way, and otherwise
        // a refusal carrying its text key.
        EXPECT_EQ(fight.check() ? fight.check()->textKey : "", c.refusal) << c.count << "/" << c.food;
        // The tally of sent requests runs through the whole test, so each case compares it before
        // and after its own command.
        const std::size_t before = sent("protect", "fight");
        sendCommand(fight, UiMan::systemRef());
        EXPECT_EQ(sent("protect", "fight") - before, *c.refusal ? 0u : 1u) << c.count << "/" << c.food;
    }
}

// The chosen difficulty's boss of the next wave, its words, its pictures and its rewards.
TEST_F(ProtectPrincePanelScreen, TheChallengeShowsTheChosenDifficultysWave) {
    // Count 2 with difficulty 2 means wave 3. The two number pictures are then 2.png and 3.png, so
    // mixing up difficulty and wave would show.
    enter(2);
    pick(2);
    ASSERT_TRUE(present(kWave));
    EXPECT_TRUE(present(kPick)) << "the picker stays under it";
    EXPECT_EQ(widget(kWave, bg("girl_img")).getTexture(), "uires/ui_3rd/icon/monster/1003_big.png");
    EXPECT_EQ(widget(kWave, "bid_1_ico").getTexture(), "uires/ui_3rd/common/function/protect_prince/2.png");
    EXPECT_EQ(widget(kWave, "bid_2_ico").getTexture(), "uires/ui_3rd/common/function/protect_prince/3.png");
    EXPECT_EQ(text(kWave, "dialog_tx"), "Kneel.");
    EXPECT_EQ(text(kWave, "item_3_img/name_tx"), "Strength Pill");
    EXPECT_EQ(widget(kWave, "item_3_img/photo_ico").getTexture(), "uires/ui_3rd/icon/material/6.png");
    EXPECT_EQ(text(kWave, "item_2_img/num_tx"), "800");
    // Both are closed by hand because pick() starts again from the main screen's button and
    // expects the picker to open.
    closeScreen(kWave);
    closeScreen(kPick);

    // Wave 4 of difficulty 1: no words, two rewards.
    ProtectData::setData(Json{{"count", 3}});
    pick(1);
    EXPECT_EQ(text(kWave, "dialog_tx"), "no text ...");
    EXPECT_TRUE(visible(kWave, "item_2_img"));
    EXPECT_FALSE(visible(kWave, "item_3_img"));
}

// A difficulty or wave the tables lack: the challenge opens as its layout has it and sends nothing.
TEST_F(ProtectPrincePanelScreen, AWaveWithoutItsRowsLeavesTheButtonsInert) {
    // Leaves one difficulty. Count n reads column Bid(n+1): count 1 meets "x", which is no number,
    // and count 2 meets 9999, which has no battle row.
    overlay("protect.dat", "difficulties\nId\tOpenLv\tBid1\tBid2\tBid3\tBid4\tBid5\n1\t1\t3011\tx\t9999\t3014\t3015\n");
    // Comes after the overlay, so a table read while the module loads is the replaced one.
    requireModule(ProtectChallengePanel::kModulePath);
    for (std::int64_t count : {1, 2}) {  // wave 2 has no battle id, wave 3 a battle activitybattle.dat lacks
        SCOPED_TRACE(count);
        // The first argument is the count, not the wave's number, and the direct call skips the
        // main screen and the picker.
        ProtectChallengePanel::show(count, 1);
        host_.advance(0.2);
        ASSERT_TRUE(present(kWave));
        ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
        ASSERT_EQ(tap(kWave, bg("embattle_btn")), "");
        host_.advance(0.2);
        EXPECT_EQ(sent("protect", "fight"), 0u);
        EXPECT_FALSE(present(EmBattlePanel::kScreenName));
        closeScreen(kWave);
    }
    // Two taps follow each opening, yet each cause is logged once.
    EXPECT_EQ(linesHolding("bid must be here"), 1);
    EXPECT_EQ(linesHolding("battleData must be here"), 1);
    // The overlay has a row for difficulty 1 alone, so 7 fails on the difficulty itself, with a
    // message of its own.
    ProtectChallengePanel::show(0, 7);
    host_.advance(0.2);
    EXPECT_EQ(linesHolding("hardData must be here"), 1);
}

// A won wave: both screens close, the awards, food and count are the player's, the battle plays,
// and the victory screen's return runs the track on.
TEST_F(ProtectPrincePanelScreen, AWonWaveClosesBothScreensRaisesTheCountAndPlaysTheBattle) {
    enter(1);
    pick(1);
    // Food is a change and not a total: -10 takes 48 to 38. The reply carries no count; the client
    // raises that itself from 1 to 2 on success.
    replyFight(Json{{"awards", Json::array({Json::array({"user", "gold", 500})})}, {"food", -10},
                    {"battle", {{"success", 1}}}, {"be_strong", {{"shop", 1}}}});
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "") << "a second tap while the first is out";
    host_.advance(0.3);
    EXPECT_EQ(sent("protect", "fight"), 1u);
    // The request names the chosen difficulty and not the wave.
    EXPECT_EQ(host_.messages().last("protect", "fight")->args, (Json{{"level", 1}}));
    EXPECT_FALSE(present(kWave));
    EXPECT_FALSE(present(kPick));
    EXPECT_EQ(ProtectData::getData().count, 2);
    EXPECT_EQ(PlayerCoreData::getFoodValue(), 38);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 500);
    // The stored battle data keeps the awards alone; food, the battle and be_strong are not copied
    // into it.
    EXPECT_EQ(BattleData::getBattleData(), (Json{{"awards", Json::array({Json::array({"user", "gold", 500})})}}));
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"shop", 1}}));
    ASSERT_FALSE(host_.battle().calls().empty());
    // The last call holds the battle as JSON text, then the jump type, then the kind of battle.
    // The text has to be decoded before its battleId can be compared.
    const Json played = host_.battle().calls().back().args;
    EXPECT_EQ(played[1], 4) << "no replay of it is skipped";
    EXPECT_EQ(played[2], static_cast<int>(BATTLE_TYPE::PROTECT));
    EXPECT_EQ(intField(json::decode(played[0].get<std::string>()), "battleId"), 3012);
    host_.advance(3.5);
    ASSERT_TRUE(present("BattleVictoryPanel"));
    ASSERT_EQ(tap("BattleVictoryPanel", "victory_bg_img/return_btn"), "");
    host_.advance(1);
    // The main screen stayed open beneath the battle, and its track ran from count 1 to 2: x from
    // -118 to -38, the bar from 20 to 40.
    EXPECT_EQ(marker().x, -38);
    EXPECT_DOUBLE_EQ(bar(), 40);
}

TEST_F(ProtectPrincePanelScreen, TheFifthWonWaveHoldsTheCountAtFive) {
    enter(4);
    pick(3);
    replyFight(won());
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(ProtectData::getData().count, 5);
    ProtectData::setData(Json{{"count", 5}});
    // Feeds a reply straight to the command, since a finished day refuses to send one. Another
    // success at 5 must not make 6.
    protect::FightProtect(1).settle(R"({"code": 0, "data": {"battle": {"success": 1}}})");
    EXPECT_EQ(ProtectData::getData().count, 5);
}

// A lost wave closes both screens and keeps the count; a refusal keeps both open and changes nothing.
TEST_F(ProtectPrincePanelScreen, ALostOrRefusedWaveKeepsTheCount) {
    enter(2);
    pick(1);
    host_.server().fail("protect", "fight", 3, "no formation");
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
    host_.advance(0.3);
    EXPECT_TRUE(present(kWave));
    EXPECT_TRUE(present(kPick));
    EXPECT_EQ(linesHolding("request error : no formation"), 1);
    EXPECT_EQ(PlayerCoreData::getFoodValue(), 48);

    // The same button sends again, so a refused fight has to release whatever ignores a second tap
    // while a request is out. The lost wave still costs its food: 48 - 15 = 33.
    replyFight(Json{{"battle", {{"success", 0}}}, {"food", -15}});
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
    host_.advance(0.3);
    EXPECT_FALSE(present(kWave));
    EXPECT_FALSE(present(kPick));
    EXPECT_EQ(ProtectData::getData().count, 2);
    EXPECT_EQ(PlayerCoreData::getFoodValue(), 33);
}

// A reply that comes after the challenge closed still applies, and plays nothing.
TEST_F(ProtectPrincePanelScreen, AFightAnsweredAfterTheChallengeClosedAppliesAndDrawsNothing) {
    enter(0);
    pick(1);
    replyFight(Json{{"battle", {{"success", 1}}}, {"food", -5}}).latency = 1;
    ASSERT_EQ(tap(kWave, bg("fight_btn")), "");
    // The request is out with a second of latency, so its answer finds no challenge screen. Count
    // and food must not depend on that screen.
    closeScreen(kWave);
    host_.advance(1);
    EXPECT_EQ(ProtectData::getData().count, 1);
    EXPECT_EQ(PlayerCoreData::getFoodValue(), 43);
    EXPECT_TRUE(host_.battle().calls().empty());
    EXPECT_TRUE(present(kPick)) << "the close message goes with the challenge's redraw";
}

// The tutorial's targets: the alive main screen's button, the picker's first difficulty, the
// challenge's fight.
TEST_F(ProtectPrincePanelScreen, TheTutorialFindsItsButtons) {
    // With no main screen there is still a handle to ask, one that is not alive, so callers test
    // alive() before using it.
    EXPECT_FALSE(ProtectPrincePanel::protectBtn().alive());
    enter(0);
    EXPECT_EQ(ProtectPrincePanel::protectBtn().getName(), "protect_btn");
    closeScreen(kMain);
    EXPECT_FALSE(ProtectPrincePanel::protectBtn().alive()) << "none once its screen is gone";
}

// The picker and the challenge answer their pointer messages while they live; every hide closes
// the pointer.
TEST_F(ProtectPrincePanelScreen, ThePickerAndTheChallengeAnswerTheirPointers) {
    const Json place{{"widgetID", "84"}, {"word", ""}, {"ifFixed", false}};
    enter(0);
    ASSERT_EQ(tap(kMain, bg("protect_btn")), "");
    host_.advance(0.2);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_PROTECTSELECT_TYPE1BTN, place);
    host_.advance(0.1);
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName));
    ASSERT_EQ(tap(kPick, bg("diff_1_btn")), "");
    host_.advance(0.2);
    ASSERT_TRUE(present(kWave));
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_PROTECT_DOBATTLEBTN, place);
    host_.advance(0.1);
    EXPECT_TRUE(present(PlayerGuidePanel::kScreenName));
    closeScreen(kWave);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName)) << "the challenge's hide closed it";
    // The picker is still open here, but this message belongs to the challenge, so no pointer
    // appears.
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_PROTECT_DOBATTLEBTN, place);
    host_.advance(0.1);
    EXPECT_FALSE(present(PlayerGuidePanel::kScreenName)) << "no challenge to point into";
}

}  // namespace
}  // namespace vestrano
