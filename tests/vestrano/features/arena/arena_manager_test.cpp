/*
 * Drives the arena's requests against scripted server replies and checks what reaches the arena
 * record, the player's cash and honour, the screens and the battle player. A test scripts its
 * reply first, then sends the request and advances the host's clock so that the answer is handled.
 * Replies can also be held back, which is how late answers and closed screens are covered. Honour
 * in a fetch is a total, while cash and honour in a fight's reply are gains, so expected sums
 * depend on whether the arena was fetched before.
 */
#include "vestrano/features/arena/arena_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/headless/battle.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/battle_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {
namespace rank_mgr_test {

using testing::kArenaMain;
using testing::kArenaView;

// Adds to the arena fixture a counted fetch, a snapshot for requests that must change nothing, a
// standard won fight and a look at the battles handed to the host.
class RankMgrScreen : public testing::ArenaTest {
protected:
    // The main request with a counted follow-up.
    void fetch() {
        // The follow-up counts its own runs, so a reply that was rejected shows as a count that
        // did not move.
        RankMgr::sendMainRequest([this] { ++fetched_; });
        host_.advance(0.1);
    }
    // What a failed fight or purchase must leave as it was.
    struct Kept {
        // The defaulted comparison covers all the fields, so a field added here is checked as soon
        // as kept() fills it. The record is the battle data, not the arena record.
        std::int64_t cash, honor;
        double xp, honour;
        Json record;
        bool operator==(const Kept&) const = default;
    };
    Kept kept() {
        return {PlayerCoreData::getCashValue(), PlayerCoreData::getHonorValue(), RankData::getLastGainRankXp(),
                RankData::getLastGainHonor(), BattleData::getBattleData()};
    }
    // The given fields replace whole top-level entries: passing "battle" swaps the entire report
    // and merges nothing inside it.
    static Json wonFight(const Json& fields = Json::object()) {
        Json data = {{"cash", 20}, {"awards", Json::array({Json::array({"user", "gold", 500})})}, {"rank_xp", 480},
                     {"honor", 60}, {"battle", {{"success", 1}}}, {"be_strong", {{"3", 18}}}};
        data.update(fields);
        return data;
    }
    // Searches from the back, so the newest battle is found first; null means that none was
    // loaded.
    const host::headless::BattleCall* lastPlayed() {
        const auto& calls = host_.battle().calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->op == "LoadBattleForVstPlay") return &*it;
        return nullptr;
    }
    std::size_t played() {
        const auto& calls = host_.battle().calls();
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == "LoadBattleForVstPlay"; }));
    }
    // Counts follow-ups that ran, not requests sent.
    int fetched_ = 0;
};

TEST_F(RankMgrScreen, AFetchReplacesWhatItCarriesAndMovesHonourToTheServersTotal) {
    // The fixture starts the player at 800 honour and this reply says 1200. The result is 1200,
    // not 2000, because the value is a total.
    replyGet();
    fetch();
    EXPECT_EQ(fetched_, 1);
    EXPECT_EQ(RankData::getMyData().newRank, 57);
    EXPECT_EQ(RankData::getTopData().size(), 3u);
    EXPECT_EQ(RankData::getMatchData().front().name, "Bandit Warden");
    EXPECT_EQ(PlayerCoreData::getHonorValue(), 1200);

    // The same total moves nothing; none leaves the honour alone, and a part left out keeps
    // what the store had.
    for (const Json& data : {Json{{"honor", 1200}}, Json{{"rank", record({{"new_rank", 40}})}}}) {
        // The first reply carries honour alone and the second a rank record alone, so the four
        // opponents must survive both and the rank changes only with the second.
        replyGet(data);
        fetch();
        EXPECT_EQ(PlayerCoreData::getHonorValue(), 1200);
        EXPECT_EQ(RankData::getMatchData().size(), 4u);
    }
    EXPECT_EQ(RankData::getMyData().newRank, 40);
    EXPECT_EQ(fetched_, 3);

    // Player lists drop what is not a record; an honour that is no number makes the reply
    // unreadable: nothing of it is applied and the follow-up does not run.
    replyGet(Json{{"top10", Json::array({player(100201, 1, "Ironfist", 1), 7, "x"})}});
    fetch();
    // Of three entries one is a record; the number and the string are dropped with a console line
    // each, and the rest of the reply still counts.
    EXPECT_EQ(RankData::getTopData().size(), 1u);
    EXPECT_EQ(linesHolding("arena: an entry of top10 that is not a record is dropped"), 2);
    // The rank record in this reply is valid by itself. Its 9 must still not replace the 40, which
    // shows that the whole reply is checked before any part is stored.
    replyGet(Json{{"rank", record({{"new_rank", 9}})}, {"honor", "lots"}});
    fetch();
    EXPECT_EQ(RankData::getMyData().newRank, 40);
    EXPECT_EQ(PlayerCoreData::getHonorValue(), 1200);
    // One more than before: the follow-up ran for the shortened list and not for the unreadable
    // reply.
    EXPECT_EQ(fetched_, 4);
}

TEST_F(RankMgrScreen, AViewTakesTheCallersKnowledgeOverTheReplyAndHeroesInNumberOrder) {
    // Name, rank, power and uid in the reply all differ from the caller's, so a value taken from
    // the wrong side would show on the screen. The hero keys "2", "10" and "1" tell number order
    // from text order, where "10" would come before "2".
    host_.server().reply("rank", "get_user",
                         {{"code", 0},
                          {"data", {{"name", "Server name"}, {"rank", 1}, {"fightForce", 1}, {"uid", 1},
                                    {"infos", {{"2", {{"id", 1002}, {"monster", 1}}}, {"10", {{"id", 1005}, {"monster", 1}}},
                                               {"1", {{"id", 1003}, {"monster", 1}}}}}}}});
    RankMgr::sendLookRolesRequest(5012, {"Bandit Warden", 52, 16000, true});
    // Only the id travels to the server; the name, rank and power given by the caller are kept for
    // the view.
    EXPECT_EQ(host_.messages().last("rank", "get_user")->args, (Json{{"id", 5012}}));
    host_.advance(0.1);
    ASSERT_TRUE(present(kArenaView));
    EXPECT_EQ(text(kArenaView, "player_info_tx"), "Player: Bandit Warden");
    EXPECT_EQ(text(kArenaView, "player_rank_tx"), "Rank 52");
    EXPECT_EQ(text(kArenaView, "enemy_fight_force_tx"), "Their power: 16000");
    // Keys 1, 2 and 10 lead to ids 1003, 1002 and 1005, in that order.
    EXPECT_EQ(text(kArenaView, "roles_pv/#1/#1/name_tx"), "Raider Chief");
    EXPECT_EQ(text(kArenaView, "roles_pv/#1/#2/name_tx"), "Hill Shaman");
    EXPECT_EQ(text(kArenaView, "roles_pv/#1/#3/name_tx"), "Storm Seer");
}

TEST_F(RankMgrScreen, TheRankingAsksForPageOneByDefaultAndKeepsTheCurrentRank) {
    host_.server().reply("rank", "get_ranks", {{"code", 0}, {"data", {{"my_rank", 31}}}});
    RankMgr::sendRankListRequest();
    EXPECT_EQ(host_.messages().last("rank", "get_ranks")->args, (Json{{"page", 1}}));
    host_.advance(0.1);
    // The ranking's my_rank updates the arena record too, from 57 or whatever was held to 31.
    EXPECT_EQ(RankData::getMyData().newRank, 31);
    ASSERT_TRUE(present(RankListPanel::kScreenName));
    EXPECT_EQ(text(RankListPanel::kScreenName, "page_num_tx"), "1/1");
    host_.server().fail("rank", "get_ranks", 2, "busy");
    RankMgr::sendRankListRequest(3, false);
    host_.advance(0.1);
    EXPECT_EQ(text(RankListPanel::kScreenName, "page_num_tx"), "1/1") << "a failed page changes nothing";
}

TEST_F(RankMgrScreen, APayoutWithoutAwardsChangesNothingAndOnlyTheFirstArenaExperienceCounts) {
    // Starts with the payout not yet collected. The first reply raises the level to 4 but has no
    // awards, so even that level must not be taken over.
    RankData::setMyData(record({{"got", 0}}));
    host_.server().reply("rank", "get_reward", {{"code", 0}, {"data", {{"rank_level", 4}}}});
    RankMgr::sendGetRewardRequest();
    host_.advance(0.1);
    EXPECT_FALSE(RankData::getMyData().gotReward);
    EXPECT_EQ(RankData::getMyData().rankLevel, 3);
    EXPECT_TRUE(prompts().empty());

    host_.server().reply("rank", "get_reward",
                         {{"code", 0},
                          {"data", {{"awards", Json::array({Json::array({"user", "cash", 50}), Json::array({"rank", "xp", 30}),
                                                            Json::array({"rank", "xp", 70})})},
                                    {"rank_level", 4}}}});
    RankMgr::sendGetRewardRequest();
    RankMgr::sendGetRewardRequest();  // one claim at a time
    // One request from the first claim and one from the pair above: the second of the pair is
    // turned away while the other waits for its answer.
    EXPECT_EQ(sent("rank", "get_reward"), 2u);
    host_.advance(0.1);
    EXPECT_TRUE(RankData::getMyData().gotReward);
    // 320 + 30 = 350. The second arena experience entry, 70, is not added, although it still gets
    // its prompt line below.
    EXPECT_EQ(RankData::getMyData().rankExp, 350);
    EXPECT_EQ(RankData::getMyData().rankLevel, 4);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 1050);
    EXPECT_EQ(prompts().size(), 3u) << "one line per award";
}

TEST_F(RankMgrScreen, AWonFightAppliesItsGainsClosesTheViewAndPlaysTheArenaBattle) {
    testing::useGuide("1\t\t\t\tRankBattle,1\t2\t\t\t0\n", 1);
    // Opening the arena brings honour to 1200, which the sums below build on.
    openArena();
    viewOpponent(1);
    replyFight(wonFight());
    RankMgr::sendChallengeRequest(52, 5012);
    RankMgr::sendChallengeRequest(52, 5012);  // one fight at a time
    // The reply is not handled until the clock advances, so the second call meets a fight still
    // under way.
    EXPECT_EQ(sent("rank", "fight"), 1u);
    EXPECT_EQ(host_.messages().last("rank", "fight")->args, (Json{{"rank", 52}, {"target", 5012}}));
    host_.advance(0.1);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 1020);
    // 1200 from the fetch plus the 60 gained; the same 60 is also kept as the pending gain for the
    // arena to show.
    EXPECT_EQ(PlayerCoreData::getHonorValue(), 1260);
    EXPECT_EQ(RankData::getLastGainRankXp(), 480);
    EXPECT_EQ(RankData::getLastGainHonor(), 60);
    // Of the whole reply only the awards are kept as battle data.
    EXPECT_EQ(BattleData::getBattleData(), (Json{{"awards", Json::array({Json::array({"user", "gold", 500})})}}));
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"3", 18}}));
    EXPECT_EQ(RankData::getMyData().fightCount, 4) << "the next fetch brings the attempts";
    EXPECT_FALSE(present(kArenaView));
    const host::headless::BattleCall* call = lastPlayed();
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[1], 4) << "a fight between players cannot be skipped";
    EXPECT_EQ(call->args[2], 1) << "an arena battle";
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    // The arena waits under the battle: its gains show only once it is back on top.
    EXPECT_FALSE(present(testing::kGainPopup));

    // Once the battle is gone the arena is on top again and shows the gain.
    host_.battle().HideBattleFieldPanel();
    // Taking the battle away is not enough by itself: the arena reacts when the clock moves on.
    host_.advance(0.1);
    EXPECT_TRUE(present(testing::kGainPopup));
    closeScreen(testing::kGainPopup);

    // A fight without a report or advice plays nothing and forgets the advice; without
    // experience the pending gain stays, and its honour replaces the pending honour.
    RankData::setLastGainRankXp(30);
    // This reply holds honour and nothing else, so each missing part shows its own rule: advice
    // and battle data are cleared, experience is left alone.
    replyFight(Json{{"honor", 5}});
    RankMgr::sendChallengeRequest(52, 5012);
    host_.advance(0.1);
    // Still the one battle from the first fight.
    EXPECT_EQ(played(), 1u);
    EXPECT_TRUE(GameController::getLastBeStrongData().is_null());
    EXPECT_EQ(RankData::getLastGainHonor(), 5);
    EXPECT_EQ(RankData::getLastGainRankXp(), 30);
    EXPECT_EQ(BattleData::getBattleData(), Json::object());
}

TEST_F(RankMgrScreen, AFightReplyAfterTheArenaClosedStillAppliesAndPlays) {
    openArena();
    viewOpponent(2);
    replyFight(wonFight({{"rank_xp", "many"}}));
    // Replies are held before the fight is sent, so both screens are gone by the time the answer
    // is released. Gains and battle must not depend on an open arena.
    host_.messages().setHoldReplies(true);
    RankMgr::sendChallengeRequest(53, 100310);
    closeScreen(kArenaView);
    closeScreen(kArenaMain);
    host_.messages().releaseAll();
    host_.advance(0.1);
    EXPECT_EQ(PlayerCoreData::getHonorValue(), 1260);
    // A value that cannot be read sets the pending experience to 0, unlike a missing one, which
    // leaves the earlier gain in place.
    EXPECT_EQ(RankData::getLastGainRankXp(), 0) << "experience that is no number counts 0";
    EXPECT_EQ(linesHolding("arena fight: rank_xp \"many\" is not a number; counted 0"), 1);
    EXPECT_NE(lastPlayed(), nullptr);
}

TEST_F(RankMgrScreen, AReportTheBattlePlayerCannotReadGoesToTheTrapAndTheGainsStay) {
    BATTLE_MODE::instance().FROM_VST = 1;  // the system's own battle player reads the report
    replyFight(wonFight({{"battle", "not a report"}}));
    RankMgr::sendChallengeRequest(52, 5012);
    host_.advance(0.1);
    expectTrappedErrors(1);
    EXPECT_EQ(host_.trap().errorCount(), 1);
    EXPECT_EQ(RankData::getLastGainRankXp(), 480);
    EXPECT_EQ(RankData::getLastGainHonor(), 60);
    // 800 + 60: the arena was not opened here, so honour starts from the fixture's value and not
    // from a fetched 1200. The gains are stored even though the report fails.
    EXPECT_EQ(PlayerCoreData::getHonorValue(), 860);
    EXPECT_EQ(GameController::getLastBeStrongData(), (Json{{"3", 18}}));
}

TEST_F(RankMgrScreen, AFightTheServerRefusesChangesNothing) {
    // One row per way a fight can fail. A description means the server refuses with that code.
    // Without one, code 0 means a good answer that comes too late, and any other code a broken
    // answer.
    struct Case {
        const char* what;
        int code;
        const char* desc;
        const char* box;     // the OK box, or null
        bool refetch;        // the ladder moved: the view closes and the arena is fetched
    };
    const Case cases[] = {
        {"the opponent is busy", 7, "That player is fighting someone else.", "That player is fighting someone else.", false},
        {"the ladder moved", 5, "ranks changed", nullptr, true},
        {"no answer in time", 0, nullptr, "timeout", false},
        {"an answer that is not JSON", -99, nullptr, nullptr, false},
    };
    openArena();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view stays open after most failures and is opened again only after a row that closed
        // it.
        if (!present(kArenaView)) viewOpponent(1);
        // Taken once the arena and the view are open, so their own fetches are not mistaken for
        // effects of the failed fight.
        const Kept before = kept();
        const std::size_t gets0 = gets(), boxes = host_.messageBoxes().boxes().size(), batches = host_.prompts().batches().size();
        const bool late = c.desc == nullptr && c.code == 0;
        // Even the late row scripts a full won fight. If the answer were handled after the
        // time-out, the snapshot would differ in cash, honour and experience.
        if (c.desc) host_.server().fail("rank", "fight", c.code, c.desc);
        else if (late) replyFight(wonFight());
        else host_.server().malformed("rank", "fight", "{\"code\": 0, \"data\"");
        // The new ladder has a single opponent, so a redraw can be told from the old one. Its
        // honour is the same 1200 total, which keeps the snapshot equal after the refetch.
        if (c.refetch) replyGet(arena(record(), Json::array({player(5020, 50, "Raider Chief", 17500)})));
        host_.messages().setHoldReplies(late);
        RankMgr::sendChallengeRequest(52, 5012);
        // Eleven seconds carry the late row past the time-out, while the others need just enough
        // time for their answer.
        host_.advance(late ? 11 : 0.1);
        // An answer after the time-out is dropped.
        host_.messages().setHoldReplies(false);
        // Delivers the answer that was held; in the other rows nothing is waiting.
        host_.messages().releaseAll();
        host_.advance(0.1);
        EXPECT_EQ(kept(), before);
        EXPECT_EQ(host_.messageBoxes().boxes().size(), boxes + (c.box ? 1 : 0));
        if (c.box) {
            EXPECT_EQ(host_.messageBoxes().top()->text, c.box);
            EXPECT_EQ(host_.messageBoxes().top()->type, 0) << "an OK box";
            host_.messageBoxes().press(host::headless::BoxButton::Confirm);
        }
        EXPECT_EQ(present(kArenaView), !c.refetch);
        EXPECT_EQ(gets(), gets0 + (c.refetch ? 1 : 0));
        if (c.refetch) {
            EXPECT_EQ(lastPrompt(), "The arena has changed and is shown anew.");
            EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::GREEN);
            EXPECT_EQ(text(kArenaMain, card(1, "name_tx")), "Raider Chief") << "the arena drawn anew";
            // The second card must be hidden, since the new list has one opponent where the old
            // one had four.
            EXPECT_FALSE(visible(kArenaMain, card(2)));
        } else {
            EXPECT_EQ(host_.prompts().batches().size(), batches);
        }
        EXPECT_EQ(lastPlayed(), nullptr);
    }
}

TEST_F(RankMgrScreen, NoFightIsSentWithoutAnAttemptOrATicket) {
    // Five fights used and none bought spend the five free challenges. The default record has used
    // four and so leaves one.
    RankData::setMyData(record({{"fight_count", 5}}));
    RankMgr::sendChallengeRequest(52, 5012);
    EXPECT_EQ(sent("rank", "fight"), 0u);
    EXPECT_EQ(lastPrompt(), "No challenges left today.");
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::RED);
    // The record is unchanged, so the ticket is the only difference between the refused call and
    // the one that is sent.
    holdTickets(1);
    replyFight(wonFight());
    RankMgr::sendChallengeRequest(52, 5012);
    EXPECT_EQ(sent("rank", "fight"), 1u) << "a ticket pays for it";
}

TEST_F(RankMgrScreen, AnAttemptIsBoughtOnceAtATimeWithinTheDaysLimitAndTheCash) {
    openArena();
    // Cash in this reply is a change, not a total: 1000 - 10 = 990, while buy is the new number of
    // purchases.
    host_.server().reply("rank", "buy_times", {{"code", 0}, {"data", {{"cash", -10}, {"buy", 1}}}});
    RankMgr::sendBuyChallengeTimes();
    RankMgr::sendBuyChallengeTimes();
    // The second call falls while the first waits for its answer and sends nothing.
    EXPECT_EQ(sent("rank", "buy_times"), 1u);
    host_.advance(0.1);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 990);
    EXPECT_EQ(RankData::getMyData().buyTimes, 1);
    // Five free plus one bought, less four used, leaves 2.
    EXPECT_EQ(info("challenge_times_tx"), "Challenges left: <font color=\"#24ff00\">2</font>");

    // A refused purchase changes nothing.
    host_.server().fail("rank", "buy_times", 3, "no");
    RankMgr::sendBuyChallengeTimes();
    host_.advance(0.1);
    EXPECT_EQ(RankData::getMyData().buyTimes, 1);
    EXPECT_EQ(PlayerCoreData::getCashValue(), 990);

    // Past the day's purchases: the VIP prompt; short of the price: the way to the recharge.
    RankData::setMyData(record({{"buy", 6}}));
    RankMgr::sendBuyChallengeTimes();
    host_.advance(0.1);
    EXPECT_TRUE(present("vip-prompt-tips-vst"));
    // Two purchases are within the limit of six again, so it is the 29 in cash, too little for the
    // next one, that stops this call.
    RankData::setMyData(record({{"buy", 2}}));
    values().cash = 29;
    RankMgr::sendBuyChallengeTimes();
    EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough cash. Recharge now?");
    // The accepted purchase and the refused one. Both the day's limit and the cash are checked
    // before anything is sent.
    EXPECT_EQ(sent("rank", "buy_times"), 2u);
}

TEST_F(RankMgrScreen, TheHonourShopOpensOnItsGoodsOnly) {
    // The failure comes first, while the shop is not open, so its absence shows that an error
    // reply opens nothing. The second request then shows that a failed one does not block the
    // next.
    host_.server().fail("rank", "get_arena_reward", 4, "closed");
    RankMgr::sendGetHonorShopRequest();
    host_.advance(0.1);
    EXPECT_FALSE(present(RankHonorShopPanel::kScreenName));
    EXPECT_EQ(linesHolding("the honour shop's goods did not come"), 1);
    host_.server().reply("rank", "get_arena_reward", {{"code", 0}, {"data", {{"arena_reward", {{"1", 1}}}}}});
    RankMgr::sendGetHonorShopRequest();
    host_.advance(0.1);
    EXPECT_TRUE(present(RankHonorShopPanel::kScreenName));
}

}  // namespace rank_mgr_test
}  // namespace vestrano
