/*
 * Drives the secret room's details, challenge, record, rule and friendship screens against a
 * headless host whose server answers are scripted. A test builds room data as JSON and opens a
 * screen with it, then scripts the answers the next tap will need, taps, and advances the host's
 * clock so that requests, battles and screen changes can run. It then reads widgets, prompts, the
 * requests sent and the player's values. Everything hangs on the one host of the fixture, so
 * counts of sent requests add up over a whole test, and an answer has to be scripted before the
 * clock is advanced to the request that uses it.
 */
#include "vestrano/features/challenges/secret_room_details_screen.h"

#include <gtest/gtest.h>

#include "host/headless/battle.h"
#include "vestrano/features/challenges/secret_room_challenge_screen.h"
#include "vestrano/features/challenges/secret_room_friendly_screen.h"
#include "vestrano/features/challenges/secret_room_main_screen.h"
#include "vestrano/features/challenges/secret_room_result_screen.h"
#include "vestrano/features/challenges/secret_room_rule_screen.h"
#include "vestrano/features/challenges/secret_room_rules.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace secret_room_details_test {

using secret_room::GuardView;
constexpr const char* kRoom = SecretRoomDetailsPanel::kScreenName;
constexpr const char* kGuard = SecretRoomChallengePanel::kScreenName;
constexpr const char* kRecord = SecretRoomLookResultPanel::kScreenName;
// The server time set in SetUp and the base of the close time in room(), so the seconds left on
// opening are exactly the closeIn a test passes.
constexpr std::int64_t kNow = 1767300000;
// Has to equal the sample player's uid: the joiner tables below write the same number as the text
// key "10086".
constexpr std::int64_t kMe = 10086;
// Path of a guard's panel in the details screen, or of a widget inside it: item(1, "enter_btn")
// gives "bottom_bg_img/item_1_pl/enter_btn", item(1) the panel itself.
std::string item(int guard, const std::string& part = "") {
    return "bottom_bg_img/item_" + std::to_string(guard) + "_pl" + (part.empty() ? "" : "/" + part);
}
std::string challenge(const std::string& part) { return "bottom_bg_img/bottom_img/" + part; }

// The sample player (uid 10086, VIP 1: two fights a day, 48 food) at level 20; guard fights cost
// 5, 10, then 20 food for every later one.
class SecretRoomDetailsPanelScreen : public testing::PurchaseTest {
protected:
    // The base set-up comes first because the steps after it use its host. The level is written
    // after the login, onto the player the login has put in place.
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        values().level = 20;
        host_.userDataHost().setServerTime(kNow);
        // Fights are played on a field built over the host's windows, which is where the result
        // test looks for the victory and defeat panels.
        host_.battle().setField(std::make_unique<host::headless::WindowBattleField>(host_.windows()));
        // The modules that most tests here open. The friendship screen is not among them, so the
        // test that shows it loads its module itself.
        for (const char* m : {SecretRoomDetailsPanel::kModulePath, SecretRoomChallengePanel::kModulePath,
                              SecretRoomLookResultPanel::kModulePath, SecretRoomRulePanel::kModulePath})
            requireModule(m);
    }
    // Room data as the server sends it. joiner maps a player's uid to the guard challenged;
    // gardStat maps a guard to 0 open, 1 fallen or 2 its challenger lost; gotStat maps a guard to
    // 0 reward waiting or 1 taken. The guard keys are text, so guard 1 is "1".
    static Json room(const Json& joiner, const Json& gardStat, const Json& gotStat = Json::object(), std::int64_t lv = 3,
                     std::int64_t closeIn = 300, std::int64_t fightCount = 0) {
        // The type 7 is there to be recognised: a claim has to send it back, while a fight behind
        // door 102 sends 2.
        return {{"open_room", {{"joiner", joiner}, {"gard_stat", gardStat}, {"lv", lv}, {"close_time", kNow + closeIn}, {"type", 7}}},
                {"door_id", 102}, {"got_stat", gotStat}, {"fight_count", fightCount}};
    }
    // Opens the screen straight from data, without a request. The pool holds the owners the arrows
    // move through, starting at the first. The 0.1 seconds let the screen appear without using up
    // a whole second of the countdown. The ASSERT leaves this helper only, so a test carries on
    // after it fails.
    void show(const Json& data, std::vector<std::int64_t> pool = {20001}) {
        SecretRoomDetailsPanel::show(data, pool);
        host_.advance(0.1);
        ASSERT_TRUE(present(kRoom));
    }
    // Scripts the next answer to a room request. Several answers to the same request are used in
    // the order they were scripted, which the browsing test needs.
    host::headless::Answer& replyRoom(const Json& data) { return host_.server().reply("room", "get", {{"code", 0}, {"data", data}}); }
    // The label's text with its font tags, which the countdown test matches on purpose.
    std::string time() { return widget(kRoom, "bottom_bg_img/time_tx").getText(); }
};

// Every case of a guard: who has joined, who challenged it, its state and the claim.
TEST_F(SecretRoomDetailsPanelScreen, DrawsEachGuardByItsState) {
    // One guard, seen by the sample player. The reward frame goes with state 1 and the enter
    // button with state 0, whoever joined; joining decides between the views within a state. A
    // claim needs a gotStat entry of 0: an entry of 1 and no entry both count as claimed. The
    // claimable row has the player joined to guard 2, so a reward does not depend on having fought
    // that very guard.
    struct Case {
        const char* what;
        Json joiner;
        Json gardStat;
        Json gotStat;
        GuardView view;
        const char* status;  // the status image, or none
        bool frame, enter, claim;
    } cases[] = {
        {"joined, its challenger lost", {{"10086", 1}}, {{"1", 2}}, Json::object(), GuardView::Destroyed, "yipohuai.png", false, false, false},
        {"joined, fallen, unclaimed", {{"10086", 2}, {"30001", 1}}, {{"1", 1}}, {{"1", 0}}, GuardView::Claimable, nullptr, true, false, true},
        {"joined, fallen, claimed", {{"10086", 1}}, {{"1", 1}}, {{"1", 1}}, GuardView::Claimed, "yilingqu.png", true, false, false},
        {"joined, fallen, no claim entry", {{"10086", 1}}, {{"1", 1}}, Json::object(), GuardView::Claimed, "yilingqu.png", true, false, false},
        {"joined another guard", {{"10086", 2}}, {{"1", 0}}, Json::object(), GuardView::OnceOnly, nullptr, false, true, false},
        {"not joined, its challenger lost", {{"30001", 1}}, {{"1", 2}}, Json::object(), GuardView::Destroyed, "yipohuai.png", false, false, false},
        {"not joined, fallen", {{"30001", 1}}, {{"1", 1}}, Json::object(), GuardView::Eliminated, "yixiaomie.png", true, false, false},
        {"not joined, open", Json::object(), {{"1", 0}}, Json::object(), GuardView::Open, nullptr, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Json data = room(c.joiner, c.gardStat, c.gotStat);
        // The rule is checked on its own before the screen, so a failure tells a wrong view from a
        // wrong drawing. The dereference relies on room() filling in open_room.
        EXPECT_EQ(secret_room::guardView(*secret_room::readRoom(data).opened, 1, kMe), c.view);
        show(data);
        EXPECT_TRUE(visible(kRoom, item(1)));
        EXPECT_EQ(visible(kRoom, item(1, "status_img")), c.status != nullptr);
        // The texture is compared just for the rows that name an image; for the others the hidden
        // widget is all that counts.
        if (c.status) {
            EXPECT_EQ(widget(kRoom, item(1, "status_img")).getTexture(), std::string("uires/ui_3rd/common/image/") + c.status);
        }
        EXPECT_EQ(visible(kRoom, item(1, "frame_bg_img")), c.frame);
        if (c.frame) {
            EXPECT_EQ(text(kRoom, item(1, "frame_bg_img/num_tx")), "x2") << "door 102's reward";
        }
        EXPECT_EQ(visible(kRoom, item(1, "enter_btn")), c.enter);
        EXPECT_EQ(visible(kRoom, item(1, "get_reward_btn")), c.claim);
        // Closed before the next case, so that each one is drawn by a freshly opened screen.
        closeScreen(kRoom);
    }
}

// Guards above lv, or without a state, are not shown.
TEST_F(SecretRoomDetailsPanelScreen, OnlyTheGuardsOfTheRoomsLevelAreShown) {
    // All three guards have a state but the level is 1, so the level alone hides 2 and 3.
    show(room(Json::object(), {{"1", 0}, {"2", 0}, {"3", 0}}, Json::object(), 1));
    EXPECT_TRUE(visible(kRoom, item(1)));
    EXPECT_FALSE(visible(kRoom, item(2)));
    EXPECT_FALSE(visible(kRoom, item(3)));
    closeScreen(kRoom);
    // The level is back at the default 3, and the gap at guard 2 must not hide guard 3 behind it.
    show(room(Json::object(), {{"1", 0}, {"3", 0}}));
    EXPECT_FALSE(visible(kRoom, item(2))) << "no state: no such guard";
    EXPECT_TRUE(visible(kRoom, item(3)));
    EXPECT_EQ(widget(kRoom, "bottom_bg_img").getTexture(), "uires/ui_3rd/common/function/secret_room/secret_room_bg_2.jpg");
}

// The time left, every second: minutes only when there are any; the room closes at zero.
TEST_F(SecretRoomDetailsPanelScreen, CountsTheTimeLeftAndClosesAtZero) {
    // 61 seconds cover both edges: 1 min 1 s on opening, 1 min 0 s a second later, then 59 s with
    // the minutes gone.
    show(room(Json::object(), {{"1", 0}}, Json::object(), 3, 61));
    const std::string o = "<font color=\"#ff8c00\">";
    EXPECT_NE(time().find("1 min "), std::string::npos) << time();
    EXPECT_NE(time().find("1 s"), std::string::npos);
    host_.advance(1);
    // The leading bracket pins the whole number: a bare "0 s" would also be found in "60 s".
    EXPECT_NE(time().find(">1 min </font>"), std::string::npos) << "exactly 60 seconds: " << time();
    EXPECT_NE(time().find(">0 s</font>"), std::string::npos);
    host_.advance(1);
    EXPECT_EQ(time().find("min"), std::string::npos) << "no minutes part: " << time();
    EXPECT_NE(time().find("59 s"), std::string::npos);
    EXPECT_NE(time().find(" until the room disappears"), std::string::npos);
    // With the 2.1 seconds already spent this makes 61.6, just past the closing time.
    host_.advance(59.5);
    EXPECT_FALSE(present(kRoom));
}

// Browsing: arrows within the pool; a room gone is dropped and the next asked for; the last one
// gone closes the screen; another failure puts the index back on the room shown.
TEST_F(SecretRoomDetailsPanelScreen, BrowsesTheOwnersAndSkipsTheRoomsGone) {
    // With one owner in the pool there is nowhere to go, so both arrows are hidden.
    show(room(Json::object(), {{"1", 0}}), {20001});
    EXPECT_FALSE(visible(kRoom, "bottom_bg_img/left_btn"));
    EXPECT_FALSE(visible(kRoom, "bottom_bg_img/right_btn"));
    closeScreen(kRoom);

    show(room(Json::object(), {{"1", 0}}), {20001, 20002, 20003, 20004});
    EXPECT_TRUE(visible(kRoom, "bottom_bg_img/right_btn"));
    // Two answers for a single tap: the 110 meets the request for 20002, the room after it the
    // request that follows by itself.
    host_.server().fail("room", "get", 110, "gone");
    replyRoom(room({{"30001", 1}}, {{"1", 1}, {"2", 0}}));
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/right_btn"), "");
    // Long enough for two requests in turn; steps with one request mostly wait 0.3.
    host_.advance(0.6);
    const auto asks = host_.messages().find("room", "get");
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0]->args, (Json{{"room_id", 20002}}));
    // Dropping 20002 leaves 20001, 20003, 20004. The index stays at 1 and now means 20003; moving
    // it on as well would skip that owner.
    EXPECT_EQ(asks[1]->args, (Json{{"room_id", 20003}})) << "20002 is gone: its place goes to the next";
    // The first room had no guard 2, so seeing it proves that the new room was drawn.
    EXPECT_TRUE(visible(kRoom, item(2)));
    EXPECT_TRUE(visible(kRoom, "bottom_bg_img/left_btn"));

    // A refusal other than 110: the index goes back, so the claim names the room shown.
    host_.server().fail("room", "get", 5, "busy");
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/right_btn"), "");
    host_.advance(0.3);
    host_.server().reply("room", "get_reward", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/left_btn"), "");  // the request for 20001 is answered by nothing scripted
    host_.advance(0.3);
    closeScreen(kRoom);

    // The last room gone.
    show(room(Json::object(), {{"1", 0}}), {20001, 20002});
    // One refusal for each room of the pool. The number of requests is not checked, just the
    // prompt and the closed screen.
    host_.server().fail("room", "get", 110, "gone");
    host_.server().fail("room", "get", 110, "gone");
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/right_btn"), "");
    host_.advance(0.6);
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_FALSE(present(kRoom));
}

// The index moves before the answer is known, so a refusal has to move it back. The room shown has
// a reward waiting because a claim names the owner the screen is on: with the index left at the
// second place, it would be sent to 20002.
TEST_F(SecretRoomDetailsPanelScreen, AFailedSwitchLeavesTheShownOwnerForTheNextRequests) {
    show(room({{"10086", 1}}, {{"1", 1}}, {{"1", 0}}), {20001, 20002});
    host_.server().fail("room", "get", 5, "busy");
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/right_btn"), "");
    host_.advance(0.3);
    EXPECT_FALSE(visible(kRoom, "bottom_bg_img/left_btn")) << "back on the first";
    host_.server().reply("room", "get_reward", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kRoom, item(1, "get_reward_btn")), "");
    host_.advance(0.3);
    // The type is the one in the open room's data, not a number worked out from the door or the
    // guard.
    EXPECT_EQ(host_.messages().last("room", "get_reward")->args, (Json{{"room_id", 20001}, {"gard_id", 1}, {"type", 7}}));
}

// A claim: the awards and equipment are the player's, their lines shown, the guard claimed; a
// room gone closes the screen.
TEST_F(SecretRoomDetailsPanelScreen, ClaimsAFallenGuardsRewardOnce) {
    // Two rewards wait at once, so that a second claim can be tried while the first is still out.
    show(room({{"10086", 1}, {"30001", 2}}, {{"1", 1}, {"2", 1}}, {{"1", 0}, {"2", 0}}, 3), {20001});
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    // An award row is a table, a field and an amount: this one adds 200 to the player's gold and
    // gives the prompt its line.
    host_.server().reply("room", "get_reward", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 200})})}}}});
    ASSERT_EQ(tap(kRoom, item(1, "get_reward_btn")), "");
    ASSERT_EQ(tap(kRoom, item(2, "get_reward_btn")), "") << "one claim at a time";
    host_.advance(0.3);
    // Both taps landed, yet one request went out: the second was dropped, not kept for later.
    EXPECT_EQ(sent("room", "get_reward"), 1u);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 200);
    EXPECT_EQ(lastPrompt(), "You gained 200 Gold");
    // No new room data is scripted, so the claimed look has to come from the answer to the claim
    // itself.
    EXPECT_EQ(widget(kRoom, item(1, "status_img")).getTexture(), "uires/ui_3rd/common/image/yilingqu.png");
    EXPECT_FALSE(visible(kRoom, item(1, "get_reward_btn")));

    // Neither awards nor equipment: no line, the guard claimed all the same.
    const std::size_t lines = prompts().size();
    host_.server().reply("room", "get_reward", {{"code", 0}, {"data", Json::object()}});
    // The same button that was ignored above works now, which shows that an answered claim frees
    // the screen for the next one.
    ASSERT_EQ(tap(kRoom, item(2, "get_reward_btn")), "");
    host_.advance(0.3);
    EXPECT_EQ(prompts().size(), lines);
    EXPECT_FALSE(visible(kRoom, item(2, "get_reward_btn")));
    closeScreen(kRoom);

    show(room({{"10086", 1}}, {{"1", 1}}, {{"1", 0}}));
    host_.server().fail("room", "get_reward", 110, "gone");
    ASSERT_EQ(tap(kRoom, item(1, "get_reward_btn")), "");
    host_.advance(0.6);
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_FALSE(present(kRoom));
}

// The record: nobody has challenged yet, or who challenged which guard and how it ended.
TEST_F(SecretRoomDetailsPanelScreen, TheRecordShowsWhoChallengedWhichGuard) {
    // With no joiner the screen answers from the data it holds and sends no request for the list.
    show(room(Json::object(), {{"1", 0}}));
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/challenge_result_btn"), "");
    EXPECT_EQ(lastPrompt(), "Nobody has challenged this room yet.");
    EXPECT_EQ(sent("room", "get_join_list"), 0u);
    closeScreen(kRoom);

    show(room({{"30001", 1}, {"30002", 2}}, {{"1", 1}, {"2", 2}}));
    // The list is keyed by uid. It mixes the forms the screen has to bear: conf_id as text and as
    // a number, a door without a row, and an entry that is no object at all. A stat of 1 is a won
    // fight, 2 a lost one.
    host_.server().reply("room", "get_join_list",
                         {{"code", 0}, {"data", {{"list_info", {{"30001", {{"headpic", 1}, {"name", "Bob</font>"}, {"lv", 22}, {"fight_force", 5200}, {"stat", 1}, {"conf_id", "102"}}},
                                                                {"30002", {{"headpic", 1001}, {"name", "Moss"}, {"lv", 18}, {"fight_force", 3100}, {"stat", 2}, {"conf_id", 999}}},
                                                                {"bad", 3}}}}}});
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/challenge_result_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kRecord));
    EXPECT_EQ(host_.messages().last("room", "get_join_list")->args, (Json{{"room_id", 20001}}));
    const std::string rows = "bottom_bg_img/bottom_img/frame_bg/";
    EXPECT_EQ(text(kRecord, rows + "#1/left_player_item/name_tx"), "Bob</font>") << "a name as written";
    EXPECT_EQ(widget(kRecord, rows + "#1/left_player_item/photo_img").getTexture(), "uires/ui_3rd/icon/hero/1_icon.png");
    // One stat sets both halves of a row: the player's win is the guard's defeat.
    EXPECT_TRUE(visible(kRecord, rows + "#1/left_player_item/win_img"));
    EXPECT_TRUE(visible(kRecord, rows + "#1/right_player_item/failed_img"));
    EXPECT_EQ(text(kRecord, rows + "#1/right_player_item/name_tx"), "Vault Keeper");
    EXPECT_EQ(text(kRecord, rows + "#1/right_player_item/level_tx"), "30");
    EXPECT_EQ(widget(kRecord, rows + "#1/right_player_item/photo_img").getTexture(), "uires/ui_3rd/icon/monster/1005_icon.png");
    // 1000 and above: the layout's picture; a door room.dat lacks: the guard half as the layout has it.
    EXPECT_EQ(widget(kRecord, rows + "#2/left_player_item/photo_img").getTexture(), "uires/ui_3rd/icon/hero/1_icon.png");
    EXPECT_TRUE(visible(kRecord, rows + "#2/left_player_item/failed_img"));
    EXPECT_EQ(text(kRecord, rows + "#2/right_player_item/name_tx"), "");
    // Bob's door 102 is found, so the one line in the log comes from door 999.
    EXPECT_EQ(linesHolding("roomConf must be here"), 1);
    closeScreen(kRecord);

    host_.server().fail("room", "get_join_list", 110, "gone");
    ASSERT_EQ(tap(kRoom, "bottom_bg_img/challenge_result_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_FALSE(present(kRecord));
}

// The guard: its picture, name and level, food and force, reward; the fight is checked first.
TEST_F(SecretRoomDetailsPanelScreen, TheGuardsFightIsCheckedThenSent) {
    // The last argument says that one fight is already used today. The prices run 5, 10, 20, so
    // this fight costs 10.
    show(room(Json::object(), {{"1", 0}, {"2", 0}}, Json::object(), 3, 300, 1));
    ASSERT_EQ(tap(kRoom, item(2, "enter_btn")), "");
    host_.advance(0.2);
    ASSERT_TRUE(present(kGuard));
    EXPECT_EQ(widget(kGuard, challenge("role_photo_img")).getTexture(), "uires/ui_3rd/icon/monster/1005_big.png");
    EXPECT_EQ(text(kGuard, challenge("name_tx")), "Vault Keeper Lv30");
    EXPECT_EQ(text(kGuard, challenge("need_food_tx")), "10") << "the second fight of the day";
    EXPECT_EQ(text(kGuard, challenge("need_fight_tx")), "5400");
    EXPECT_EQ(text(kGuard, challenge("reward_desc_tx")), "Strengthening Pill*2");

    // Food equal to the price is enough.
    values().food = 10;
    host_.server().fail("room", "fight", 110, "gone");
    ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
    host_.advance(0.3);
    // The type is 2 although the room's own type is 7: a fight and a claim do not take it from the
    // same place.
    EXPECT_EQ(host_.messages().last("room", "fight")->args, (Json{{"room_id", 20001}, {"gard_id", 2}, {"type", 2}}));
    EXPECT_EQ(lastPrompt(), "That secret room has disappeared.");
    EXPECT_TRUE(present(kGuard)) << "the challenge stays";
    values().food = 9;
    // The refused fight was not counted, so the price is still 10, and 9 is turned down before
    // anything is sent: the count below stays at 1.
    ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
    EXPECT_EQ(lastPrompt(), "Not enough food.");
    EXPECT_EQ(sent("room", "fight"), 1u);
    closeScreen(kGuard);

    // No fights left; fights beyond the price column pay its last price.
    const std::pair<std::int64_t, const char*> days[] = {{2, "No challenges left today."}};
    // Two fights used is the whole allowance at VIP 1. Food is still 9 and a third fight would
    // cost 20, so this prompt also shows that the fights left are checked before the food.
    for (const auto& [used, shown] : days) {
        SecretRoomChallengePanel::show("102", 1, 20001, used);
        host_.advance(0.2);
        ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
        EXPECT_EQ(lastPrompt(), shown);
        closeScreen(kGuard);
    }
    // Seven fights used lies beyond the three prices, and the last one holds.
    EXPECT_EQ(secret_room::fightFood(7), 20);
}

// A lost fight closes the opened room at once and its defeat screen leads to the own room; a
// won one redraws the guards when the victory screen returns.
TEST_F(SecretRoomDetailsPanelScreen, AFightsResultLeadsBackToTheRoom) {
    show(room(Json::object(), {{"1", 0}, {"2", 0}}));
    SecretRoomChallengePanel::show("102", 1, 20001, 0);
    host_.advance(0.2);
    // Food in the answer is a change, not a new total: 48 - 5 leaves the 43 checked below.
    host_.server().reply("room", "fight", {{"code", 0}, {"data", {{"battle", {{"success", 1}}}, {"food", -5}}}});
    ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
    host_.advance(0.3);
    EXPECT_FALSE(present(kGuard));
    EXPECT_TRUE(present(kRoom));
    EXPECT_EQ(PlayerCoreData::getFoodValue(), 43);
    // The last call made to the battle. Its first argument is itself JSON text and has to be
    // decoded before the battle id can be read; the third is the battle type.
    const Json played = host_.battle().calls().back().args;
    EXPECT_EQ(intField(json::decode(played[0].get<std::string>()), "battleId"), 5102);
    EXPECT_EQ(played[2], static_cast<int>(BATTLE_TYPE::SECRETROOM));
    // Scripted ahead of time for the request that the victory screen's return button sends. In it
    // guard 1 has fallen and its reward waits.
    replyRoom(room({{"10086", 1}}, {{"1", 1}, {"2", 0}}, {{"1", 0}}));
    // Gives the battle time to play through to its result panel.
    host_.advance(3.5);
    ASSERT_TRUE(present("BattleVictoryPanel"));
    ASSERT_EQ(tap("BattleVictoryPanel", "victory_bg_img/return_btn"), "");
    host_.advance(0.6);
    EXPECT_EQ(host_.messages().last("room", "get")->args, (Json{{"room_id", 20001}}));
    // The claim button was not there before the fight, so the room that stayed open has been
    // redrawn from the new data.
    EXPECT_TRUE(visible(kRoom, item(1, "get_reward_btn")));

    SecretRoomChallengePanel::show("102", 2, 20001, 1);
    host_.advance(0.2);
    // A lost fight, and an answer that carries no food at all.
    host_.server().reply("room", "fight", {{"code", 0}, {"data", {{"battle", {{"success", 0}}}}}});
    ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
    host_.advance(0.3);
    EXPECT_FALSE(present(kRoom)) << "closed as soon as the fight is answered";
    // This answer has my_room in place of open_room, and that shape leads to the main screen. It
    // serves the request sent from the defeat screen.
    replyRoom(Json{{"my_room", {{"door", {{"101", 1}}}, {"refresh_time", kNow + 600}, {"fight_count", 2}}}, {"in_legion", 1}});
    host_.advance(3.5);
    ASSERT_TRUE(present("BattleFailedPanel"));
    ASSERT_EQ(tap("BattleFailedPanel", "failed_bg_img/return_btn"), "");
    host_.advance(0.6);
    // The player's own uid, not the owner 20001 whose room was just lost.
    EXPECT_EQ(host_.messages().last("room", "get")->args, (Json{{"room_id", 10086}}));
    EXPECT_TRUE(present(SecretRoomMainPanel::kScreenName));
}

// A guard whose rows are missing leaves the challenge inert.
TEST_F(SecretRoomDetailsPanelScreen, AGuardWithoutItsRowsSendsNothing) {
    // A number that has no row and a text that is no number: both must still open the screen, and
    // both buttons must then do nothing.
    for (const char* door : {"999", "x"}) {
        SCOPED_TRACE(door);
        SecretRoomChallengePanel::show(door, 1, 20001, 0);
        host_.advance(0.2);
        ASSERT_TRUE(present(kGuard));
        ASSERT_EQ(tap(kGuard, challenge("fight_btn")), "");
        ASSERT_EQ(tap(kGuard, challenge("embattle_btn")), "");
        host_.advance(0.2);
        EXPECT_EQ(sent("room", "fight"), 0u);
        closeScreen(kGuard);
    }
    // Counted over both doors: two lines for two openings and four taps, so the taps do not add
    // one each.
    EXPECT_EQ(linesHolding("invalid bid"), 2);
}

TEST_F(SecretRoomDetailsPanelScreen, TheRulesAndTheFriendshipPointShowTheirTexts) {
    SecretRoomRulePanel::show();
    host_.advance(0.2);
    const std::string rules = text(SecretRoomRulePanel::kScreenName, "rule_bg_img/rule_frame_img/content_sv/content_desc_tx");
    // A search from the end limited to position 0 matches at the very start only, so this checks
    // how the text begins. The rules are joined by line-break tags, which the next check relies
    // on.
    EXPECT_EQ(rules.rfind("Every player owns a secret room with several doors.<br/>", 0), 0u);
    EXPECT_NE(rules.find("<br/>Guild members can refresh the door qualities for gold."), std::string::npos);
    // A tap on the background is enough to close the rules.
    ASSERT_EQ(tap(SecretRoomRulePanel::kScreenName, "rule_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(SecretRoomRulePanel::kScreenName));

    requireModule(SecretRoomAddFriendlyPanel::kModulePath);
    // Just the old number of points is passed in; the screen works out the new one by adding one,
    // 12 to 13.
    SecretRoomAddFriendlyPanel::show(12, "Wren");
    host_.advance(0.2);
    const char* f = SecretRoomAddFriendlyPanel::kScreenName;
    EXPECT_EQ(text(f, "bottom_bg_img/bottom_img/desc_tx"), "You joined the secret room of Wren.");
    EXPECT_EQ(text(f, "bottom_bg_img/bottom_img/old_point_tx"), "Friendship points: 12");
    EXPECT_EQ(text(f, "bottom_bg_img/bottom_img/new_point_tx"), "13");
}

}  // namespace
}  // namespace vestrano
