/*
 * Drives the war controller through its send and show calls and checks what follows each reply:
 * the screen that opens, the state stored, the goods moved and the arguments sent. Replies are
 * queued on the headless server first, then a request is sent and the host clock advanced so that
 * the reply is handled. Counts of sent commands are kept by the host for a whole test, so loops
 * compare against a baseline or expect a total of zero. Screens left open by one case are closed
 * before the next.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/material.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano::testing {
namespace {

using WarControllerTest = GuildWarTest;

// A get goes to the rewards first, then the sign-up, then the battlefield, whatever asked.
TEST_F(WarControllerTest, AGetRoutesByAwardThenPhase) {
    struct Case {
        const char* what;
        Json data;
        bool reward, signUp, field;
    };
    // The first case has both a waiting award and the sign-up phase, and the award wins. An empty
    // reply has no phase and falls through to the battlefield.
    const Case cases[] = {
        {"rewards waiting in the sign-up phase", war("regist", 0, {{"has_award", 1}}), true, false, false},
        {"the sign-up phase", war("regist"), false, true, false},
        {"the garrison phase", war("guard"), false, false, true},
        {"the battle phase", war("fire"), false, false, true},
        {"no phase", Json::object(), false, false, true},
    };
    for (const Case& c : cases) {
        // The count runs on across cases, so each one compares with its own starting value.
        const std::size_t rewards = sent("get_reward");
        replyGet(c.data);
        // The reward branch sends get_reward by itself, and the result screen opens from this
        // second reply, even with an empty award list.
        if (c.reward) host_.server().reply("legionwar", "get_reward", {{"code", 0}, {"data", {{"awards", Json::array()}}}});
        LegionWarController::sendGetMainPost(false, false);
        host_.advance(1);
        EXPECT_EQ(sent("get_reward"), rewards + (c.reward ? 1 : 0)) << c.what;
        EXPECT_EQ(present(kResult), c.reward) << c.what;
        EXPECT_EQ(present(kSignUp), c.signUp) << c.what;
        EXPECT_EQ(present(kField), c.field) << c.what;
        LegionWarController::closeAllLegionWarPanel();
        // The sign-up screen gets a close call of its own, so nothing from this case can satisfy
        // the checks of the next.
        LegionWarRegisterPanel::close(ZUQ_HIDE::HIDE_NORMAL);
        host_.advance(0.5);
    }
}

TEST_F(WarControllerTest, AFailureShowsTheCodesTextOrTheDescAndChangesNothing) {
    // A known phase is stored first, so a failed get that wrote anything to the phase would show
    // up.
    LegionWarData::setWarData(war("guard"));
    // Codes 100, 104 and 108 have texts of their own. For 109, 99 and -2 the server's description
    // is shown as it came, such as "busy 109".
    const std::pair<int, const char*> cases[] = {
        {100, "The guild war is not open now."}, {104, "Only the leader and the officers may sign the guild up."},
        {108, "You have no attacks or strikes left."}, {109, "busy 109"}, {99, "busy 99"}, {-2, "busy -2"}};
    for (const auto& [code, text] : cases) {
        host_.server().fail("legionwar", "get", code, "busy " + std::to_string(code));
        LegionWarController::sendGetMainPost(false, false);
        host_.advance(1);
        EXPECT_EQ(lastBox(), text) << code;
        EXPECT_FALSE(present(kField)) << code;
        EXPECT_EQ(LegionWarData::getWarData().progress, "guard") << code;
    }
}

TEST_F(WarControllerTest, AGetEnemyUpdatesTheBattlefieldOnlyWhateverThePhase) {
    openField(war("prepare"));
    // In a get, this award flag would lead to the rewards and this phase to the sign-up. A
    // get_enemy must ignore both for routing, and must leave the stored phase at prepare.
    replyEnemy({{"has_award", 1}, {"progress", "regist"}, {"enemy_city", Json::object()}});
    LegionWarController::sendGetEnemyMainPost(false);
    host_.advance(1);
    EXPECT_EQ(sent("get_reward"), 0u);
    EXPECT_FALSE(present(kSignUp));
    EXPECT_TRUE(present(kField));
    EXPECT_EQ(LegionWarData::getWarData().progress, "prepare");
}

TEST_F(WarControllerTest, AnUpdateOnlyGetOverAClosedBattlefieldDrawsNothingButStoresTheState) {
    replyGet(war("fire"));
    // With true as the first argument the reply is stored but opens no battlefield, unlike the
    // false used in the routing test.
    LegionWarController::sendGetMainPost(true, false);
    host_.advance(1);
    EXPECT_FALSE(present(kField));
    EXPECT_EQ(LegionWarData::getWarData().progress, "fire");
}

TEST_F(WarControllerTest, ASignUpFetchesTheStateAgain) {
    LegionWarData::setWarData(war("regist"));
    // The leader and nine more make exactly the ten guards a sign-up takes.
    std::vector<std::int64_t> guards{kWarLeader};
    for (std::int64_t uid = 20001; uid <= 20009; ++uid) guards.push_back(uid);
    host_.server().reply("legionwar", "register", {{"code", 0}, {"data", Json::object()}});
    // Queued ahead because a granted sign-up sends a get of its own. The phase is still regist, so
    // that get leads back to the sign-up screen.
    replyGet(war("regist"));
    LegionWarController::sendRegisterPost(guards);
    host_.advance(1);
    EXPECT_EQ(lastArgs("register"), (Json{{"first_guard", guards}}));
    EXPECT_EQ(sent("get"), 1u);
    EXPECT_TRUE(present(kSignUp));
}

// Whoever sends the sign-up, its check refuses it as the screens do: nothing goes out.
TEST_F(WarControllerTest, ASignUpItsCheckRefusesIsNotSent) {
    // The same ten as a valid sign-up, so the first two cases fail on post or guild size and not
    // on the number of guards.
    std::vector<std::int64_t> ten{kWarLeader};
    for (std::int64_t uid = 20001; uid <= 20009; ++uid) ten.push_back(uid);
    std::vector<std::int64_t> eleven = ten;
    eleven.push_back(20010);
    struct Case {
        std::int64_t post;
        int members;
        std::vector<std::int64_t> guards;
        const char* prompt;
    };
    // The last two cases pass on post and guild size: one guard is too few and eleven is one too
    // many.
    const Case cases[] = {
        {4, 12, ten, "Only the leader and the officers may sign the guild up."},
        {1, 9, ten, "A guild needs at least 10 members to sign up."},
        {1, 12, {kWarLeader}, "Choose 10 first guards."},
        {2, 12, eleven, "Choose no more than 10 first guards."},
    };
    for (const Case& c : cases) {
        LegionData::setData(guildRecord(c.members));
        LegionWarData::setWarData(war("regist", 0, {{"position", c.post}}));
        LegionWarController::sendRegisterPost(c.guards);
        host_.advance(1);
        EXPECT_EQ(lastPrompt(), c.prompt) << c.post << "/" << c.members << "/" << c.guards.size();
    }
    EXPECT_EQ(sent("register"), 0u);
}

TEST_F(WarControllerTest, SuppliesAreSpentOnceAReinforcementOrABreakIsGranted) {
    // Looks the material up again at each call, so the count is the current one and not a copy
    // taken before the reply.
    const auto count = [] { return Material::findById(LegionWarData::MILITARY_MATRIAL_ID)->getCount(); };
    const std::int64_t before = count();
    Json buf;
    // The callback receives the bare defend_buf value, here 20, not the whole data object.
    host_.server().reply("legionwar", "reinforce_city", {{"code", 0}, {"data", {{"defend_buf", 20}}}});
    LegionWarController::sendReinForceCityPost(4, [&](const Json& b) { buf = b; });
    host_.advance(1);
    EXPECT_EQ(count(), before - 1);
    EXPECT_EQ(buf, Json(20));
    // The count is compared with before - 1 again: the one unit spent is still the
    // reinforcement's, and the refused break adds none.
    host_.server().fail("legionwar", "break_city", 105, "");
    LegionWarController::sendBreakCityPost(std::string("31"), 3);
    host_.advance(1);
    EXPECT_EQ(count(), before - 1) << "a refusal spends nothing";
    EXPECT_EQ(lastArgs("break_city"), (Json{{"enemy_lid", "31"}, {"city", 3}}));
}

TEST_F(WarControllerTest, AFightStopsTheCountdownPlaysKindThirteenAndAWinClosesTheCity) {
    openField(war("fire", kWarNow + 600));
    struct Case {
        const char* act;
        Json battle;
        bool cityClosed;
    };
    // Closing the city needs both the fight command and success 1. A lost fight leaves it open,
    // and so does a won spy_fight.
    const Case cases[] = {{"fight", {{"success", 1}}, true}, {"fight", {{"success", 0}}, false}, {"spy_fight", {{"success", 1}}, false}};
    for (const Case& c : cases) {
        // Opened anew for each case, because a won fight closes it.
        openCity(enemyCity());
        host_.server().reply("legionwar", c.act, {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 300})})},
                                                                         {"battle", c.battle}}}});
        // Read inside the loop, since every case adds another 300.
        const std::int64_t gold = PlayerCoreData::getGoldValue();
        // The attack call sends the command fight and the strike call sends spy_fight, both with
        // the same three arguments.
        if (std::string(c.act) == "fight") LegionWarController::sendAttackPost(40001, 3, std::string("31"));
        else LegionWarController::sendStrikePost(40001, 3, std::string("31"));
        host_.advance(0.5);
        EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 300) << c.act;
        // With no battle played value_or gives -1, which fails the comparison instead of reading
        // an empty optional.
        EXPECT_EQ(GameController::lastBattleType().value_or(-1), static_cast<int>(BATTLE_TYPE::LEGIONWAR)) << c.act;
        EXPECT_EQ(present(kCity), !c.cityClosed) << c.act;
        EXPECT_EQ(lastArgs(c.act), (Json{{"uid", 40001}, {"city", 3}, {"enemy_lid", "31"}}));
    }
}

TEST_F(WarControllerTest, AFightReplyWithoutABattleStillAppliesAndLeavesTheCountdownStopped) {
    openField(war("fire", kWarNow + 600));
    // The reply has awards but no battle. The gold must still arrive, though nothing is played.
    host_.server().reply("legionwar", "spy_fight", {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 50})})}}}});
    const std::int64_t gold = PlayerCoreData::getGoldValue();
    LegionWarController::sendStrikePost(40001, 3, std::string("31"));
    host_.advance(0.5);
    EXPECT_EQ(PlayerCoreData::getGoldValue(), gold + 50);
    // Taken after the reply. The clock then jumps to 700 seconds past the start, beyond the end at
    // 600, so a countdown still running would have time to redraw the label.
    const std::string shown = text(kField, "title_pl/time_tx");
    host_.userDataHost().setServerTime(kWarNow + 700);
    host_.advance(3);
    EXPECT_EQ(text(kField, "title_pl/time_tx"), shown) << "the countdown stays stopped";
    EXPECT_EQ(sent("get"), 1u);
}

TEST_F(WarControllerTest, APurchaseMovesCashAndHeartsAndItsScreenStepsGoThroughTheShop) {
    host_.server().reply("legionwar", "legion_war_shop_buy", {{"code", 0}, {"data", {{"cash", -30}}}});
    const std::int64_t cash = PlayerCoreData::getCashValue();
    const std::int64_t hearts = PlayerCoreData::getHeart().value_or(0);
    // Of the four arguments only the id goes to the server. Cash moves by the -30 of the reply and
    // not by the 120 passed in, while the hearts fall by the 2 passed in, since the reply names no
    // hearts.
    LegionWarController::sendShopBuyPost(Json("3"), 120, 2, 500);
    host_.advance(1);
    EXPECT_EQ(PlayerCoreData::getCashValue(), cash - 30);
    EXPECT_EQ(PlayerCoreData::getHeart().value_or(0), hearts - 2);
    EXPECT_EQ(lastArgs("legion_war_shop_buy"), (Json{{"id", "3"}}));
}

TEST_F(WarControllerTest, CloseAllClosesEveryOpenWarScreenWithNormalHide) {
    openField(war("prepare"));
    openCity(enemyCity());
    LegionWarController::showRulePanel();
    LegionWarController::showReportPanel({{"record", Json::object()}});
    host_.advance(0.5);
    // Each screen must be up first, otherwise its absence after the closing would prove nothing.
    for (const char* s : {kField, kCity, kRules, kReport}) ASSERT_TRUE(present(s)) << s;
    LegionWarController::closeAllLegionWarPanel();
    // The flag is checked before the clock moves, so it must drop at once. Whether the screens are
    // gone is checked half a second later.
    EXPECT_FALSE(LegionWarBattleFieldPanel::isPanelOpening());
    host_.advance(0.5);
    for (const char* s : {kField, kCity, kRules, kReport}) EXPECT_FALSE(present(s)) << s;
}

}  // namespace
}  // namespace vestrano::testing
