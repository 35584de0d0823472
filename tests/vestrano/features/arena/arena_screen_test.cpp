/*
 * Plays the arena's main screen on a simulated host: a test fills the record or prepares a server
 * reply, opens the screen, then taps or advances the clock and reads labels, visibility and sent
 * requests. Two drawings are told apart: one that shows the record at once, and one that runs the
 * level display stage by stage from what was last shown. The pending gains and the record live in
 * RankData, which the screen and its pop-ups share, so they have to be set before the step that
 * reads them. Replies are likewise prepared before the tap or the time step that sends the
 * request. Nearly every table of cases closes the arena after each case, so that the next one
 * starts with a first drawing.
 */
#include "vestrano/features/arena/arena_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/typed_widget.h"
#include "vestrano/features/arena/arena_fixture.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/state/player_core_data.h"

namespace vestrano {
namespace rank_main_panel_test {

using testing::kArenaLevelUp;
using testing::kArenaMain;
using testing::kArenaView;
using testing::kGainPopup;

// Sample levels: 1 ends at 100, 2 at 250, 3 at 450, 4 at 700, 5 at 1000 ... 10 at 4000.
class RankMainPanelScreen : public testing::ArenaTest {
protected:
    std::string levelText() { return info("rank_level_tx"); }
    std::string expText() { return info("rank_exp_tx"); }
    double bar() { return host::ui::as<host::ui::LoadingBar>(widget(kArenaMain, "info_img/exp_bar")).getPercent(); }
    // The level label ends where the experience label begins: with expText() the two read as
    // "Arena level：3 ( EXP：70/200)".
    static std::string levelLine(int level) { return "Arena level：" + std::to_string(level) + " ( EXP："; }
    // The level each stage of a run shows, read half-way through each second (a stage lasts
    // one), until well after the run has come to rest.
    std::vector<int> stages() {
        std::vector<int> seen;
        // Six rounds cover six seconds, and a level read again is folded into the one before:
        // readings of 3, 4, 5, 5, 5, 5 give {3, 4, 5}.
        for (int i = 0; i < 6; ++i) {
            host_.advance(0.5);
            const std::string line = levelText();
            // The colon is the full-width one and takes several bytes, hence the skip by the
            // string's size and not by one. stoi() stops at the space after the number.
            const int level = std::stoi(line.substr(line.find("：") + std::string("：").size()));
            if (seen.empty() || seen.back() != level) seen.push_back(level);
            host_.advance(0.5);
        }
        return seen;
    }
    // A fight's gain waiting when the arena comes back on top (the opponent view closed over it).
    void comeBackWith(double xp, double honour) {
        // Both gains must be in the store before the view closes, because the arena picks them up
        // on its return to the top.
        RankData::setLastGainRankXp(xp);
        RankData::setLastGainHonor(honour);
        viewOpponent(1);
        closeScreen(kArenaView);
        host_.advance(0.1);
    }
};

TEST_F(RankMainPanelScreen, OpensFromItsLevelOnceTheArenaIsFetched) {
    // One level short of the gate: the prompt appears and no request goes out. At 15 the same call
    // gets as far as the fetch, which the prepared failure then answers.
    values().level = 14;
    RankMainPanel::show();
    EXPECT_EQ(lastPrompt(), "This building opens at level 15.");
    EXPECT_EQ(gets(), 0u);
    values().level = 15;
    host_.server().fail("rank", "get", 1, "busy");
    RankMainPanel::show();
    host_.advance(0.1);
    EXPECT_FALSE(present(kArenaMain)) << "a failed fetch opens nothing";
    openArena();
    EXPECT_EQ(info("my_rank_tx"), "57");
    EXPECT_EQ(info("honor_tx"), "1200");
    EXPECT_EQ(text(kArenaMain, "top_img/top_show_bg/rank_1_img/name_tx"), "Ironfist");
    EXPECT_EQ(text(kArenaMain, card(1, "name_tx")), "Bandit Warden");
    EXPECT_EQ(text(kArenaMain, card(4, "rank_tx")), "56");
    EXPECT_EQ(host::ui::as<host::ui::ImageView>(widget(kArenaMain, card(1, "photo_ico"))).getTexture(),
              "uires/ui_3rd/icon/monster/1006_icon.png")
        << "a computer-run opponent wears its boss's picture";
    // The first drawing is at once: level 3 is 250 to 450.
    EXPECT_EQ(levelText(), levelLine(3));
    // Level 3 spans 450 - 250 = 200, and 70 of it means a total of 320 in the sample record; 70 /
    // 200 is the 35 % of the bar.
    EXPECT_EQ(expText(), "70/200)");
    EXPECT_DOUBLE_EQ(bar(), 35);
    // The honour shown is the one the next level brings, so level 3 names level 4's.
    EXPECT_EQ(info("up_level_desc_tx"), "160 Honour");
    EXPECT_FALSE(visible(kArenaMain, "info_img/max_lv_tx"));
    // The opponents fade in over a second; the notice fades out after five.
    EXPECT_LT(widget(kArenaMain, card(1)).getOpacity(), 255);
    // Just past the one second of the fade; the six seconds after it carry the clock beyond the
    // five of the notice.
    host_.advance(1.2);
    EXPECT_EQ(widget(kArenaMain, card(1)).getOpacity(), 255);
    host_.advance(6);
    EXPECT_EQ(widget(kArenaMain, "info_img/rank_tips_img").getOpacity(), 0);
}

// Three independent parts of the left side are checked in one table: honour decides the shop
// light, the number of payouts the notice, and the level the top-level mark.
TEST_F(RankMainPanelScreen, TheLeftSideShowsTheShopLightTheResetNoticeAndTheTopLevel) {
    struct Case {
        std::int64_t honour, payouts, level;
        bool shopLit;
        const char* notice;
        bool top;
    };
    // 20000 honour is the first amount that lights the shop. The days left are 8 less the payouts,
    // held at 0: 3 gives 5, 8 gives 0, and 12 gives 0 and not -4. Level 10 is the top one; level 9
    // still shows what the next level brings.
    const Case cases[] = {
        {20000, 3, 3, true, "Arena levels reset\nin 5 days.", false},
        {19999, 8, 10, false, "Arena levels reset\nin 0 days.", true},
        {0, 12, 9, false, "Arena levels reset\nin 0 days.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.honour);
        openArena(arena(record({{"honor_count", c.payouts}, {"level", c.level}, {"xp", 3000}}), opponents(), c.honour));
        EXPECT_EQ(visible(kArenaMain, "info_img/exchange_btn/light_ico"), c.shopLit);
        EXPECT_EQ(visible(kArenaMain, "info_img/exchange_btn/tips_ico"), c.shopLit);
        // The turn is an action on the icon, so the count tells a light that turns from one that
        // is merely visible.
        EXPECT_EQ(widget(kArenaMain, "info_img/exchange_btn/light_ico").getNumberOfRunningActions(), c.shopLit ? 1 : 0);
        EXPECT_EQ(text(kArenaMain, "info_img/rank_tips_img/clean_notice_tx"), c.notice);
        EXPECT_EQ(visible(kArenaMain, "info_img/max_lv_tx"), c.top);
        EXPECT_EQ(visible(kArenaMain, "info_img/up_level_desc_tx"), !c.top);
        EXPECT_EQ(visible(kArenaMain, "info_img/up_lv_img"), !c.top);
        // A redraw keeps a turning light turning; it does not start a second turn.
        RankMainPanel::updateLeftPanel();
        EXPECT_EQ(widget(kArenaMain, "info_img/exchange_btn/light_ico").getNumberOfRunningActions(), c.shopLit ? 1 : 0);
        closeScreen(kArenaMain);
    }
}

TEST_F(RankMainPanelScreen, TheAttemptsLabelCountsTicketsOnceTheAttemptsAreGone) {
    struct Case {
        std::int64_t buy, used, tickets;
        const char* label;
    };
    // Attempts are 5 free plus the bought less the used. 5 - 4 leaves 1, so the 3 tickets stay
    // unmentioned; 5 + 2 - 7 leaves 0, and the tickets take over the label if there are any. 5 - 9
    // is -4 and is shown as 0.
    const Case cases[] = {
        {0, 4, 3, "Challenges left: <font color=\"#24ff00\">1</font>"},
        {2, 7, 3, "Arena tickets: <font color=\"#24ff00\">3</font>"},
        {2, 7, 0, "Challenges left: <font color=\"#24ff00\">0</font>"},
        {0, 9, 0, "Challenges left: <font color=\"#24ff00\">0</font>"},
    };
    openArena();
    for (const Case& c : cases) {
        // The arena stays open through all cases: the record and the tickets are replaced beneath
        // it and the label alone is redrawn.
        RankData::setMyData(record({{"buy", c.buy}, {"fight_count", c.used}}));
        holdTickets(c.tickets);
        RankMainPanel::updateChallengeTimes();
        EXPECT_EQ(info("challenge_times_tx"), c.label) << c.buy << " " << c.used << " " << c.tickets;
    }
}

TEST_F(RankMainPanelScreen, FewerPlayersLeaveTheirPlacesEmptyAndDeaf) {
    // No top player and two opponents, against three places and four cards on the screen.
    openArena(Json{{"rank", record()}, {"top10", Json::array()},
                   {"matches", Json::array({player(5012, 52, "Bandit Warden", 1), player(100310, 53, "Thistle", 2)})}});
    for (int i = 1; i <= 3; ++i) {
        const std::string place = "top_img/top_show_bg/rank_" + std::to_string(i) + "_img/";
        EXPECT_EQ(text(kArenaMain, place + "name_tx"), "");
        EXPECT_FALSE(visible(kArenaMain, place + "role_ico"));
        EXPECT_FALSE(widget(kArenaMain, place + "role_ico").isTouchEnabled());
    }
    EXPECT_TRUE(visible(kArenaMain, card(2)));
    // Hidden and deaf are separate settings of a widget, so both are checked: a card without an
    // opponent must not answer a touch either.
    for (int i : {3, 4}) {
        EXPECT_FALSE(visible(kArenaMain, card(i)));
        EXPECT_FALSE(widget(kArenaMain, card(i)).isTouchEnabled());
    }
}

TEST_F(RankMainPanelScreen, TheTopThreeAreViewedWithoutAChallenge) {
    openArena();
    replyView(Json::array());
    ASSERT_EQ(tap(kArenaMain, "top_img/top_show_bg/rank_2_img/role_ico"), "");
    // The id is that of the second top player, which ties the picture's place to the entry in the
    // list.
    EXPECT_EQ(host_.messages().last("rank", "get_user")->args, (Json{{"id", 100202}}));
    host_.advance(0.1);
    ASSERT_TRUE(present(kArenaView));
    EXPECT_EQ(text(kArenaView, "player_info_tx"), "Player: Moss");
    EXPECT_FALSE(visible(kArenaView, "challenge_btn"));
}

TEST_F(RankMainPanelScreen, BuyingAnAttemptAsksThePriceOrShowsWhyNot) {
    struct Case {
        std::int64_t bought, cash;
        const char* box;  // the first box, or null for the VIP prompt
        bool sends;
    };
    // The first case has plenty of cash, so its refusal can come from the limit of six alone. The
    // price rises with each purchase: 10 for the first, 60 for the sixth.
    const Case cases[] = {
        {6, 1000, nullptr, false},                                       // the day's six bought: no price asked
        {5, 1000, "Buy one more challenge for 60 cash? Bought today: 5", true},
        {0, 5, "Buy one more challenge for 10 cash? Bought today: 0", false},  // then too little cash
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        values().cash = c.cash;
        openArena(arena(record({{"buy", c.bought}})));
        // Requests add up over the cases, so each case compares with the count before its own tap.
        const std::size_t before = sent("rank", "buy_times");
        host_.server().reply("rank", "buy_times", {{"code", 0}, {"data", {{"cash", -60}, {"buy", c.bought + 1}}}});
        ASSERT_EQ(tap(kArenaMain, "info_img/add_btn"), "");
        host_.advance(0.1);
        if (!c.box) {
            EXPECT_TRUE(present("vip-prompt-tips-vst"));
            EXPECT_EQ(host_.messageBoxes().top(), nullptr);
            closeScreen("vip-prompt-tips-vst");
        } else {
            ASSERT_NE(host_.messageBoxes().top(), nullptr);
            EXPECT_EQ(host_.messageBoxes().top()->text, c.box);
            // Confirming the price is what leads to the check of the cash: with 5 cash the price
            // of 10 is still asked first, and the second box follows.
            host_.messageBoxes().press(host::headless::BoxButton::Confirm);
            host_.advance(0.1);
            if (!c.sends) {
                ASSERT_NE(host_.messageBoxes().top(), nullptr);
                EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough cash. Recharge now?");
                host_.messageBoxes().press(host::headless::BoxButton::Confirm);
                host_.advance(0.1);
                EXPECT_TRUE(present("recharge-panel"));
                closeScreen("recharge-panel");
            }
        }
        EXPECT_EQ(sent("rank", "buy_times"), before + (c.sends ? 1 : 0));
        if (c.sends) {
            // 5 free and 6 bought less the sample's 4 used make 7. With the old count of 5 bought
            // it would read 6, so the label shows that the reply reached the record and was drawn.
            EXPECT_EQ(info("challenge_times_tx"), "Challenges left: <font color=\"#24ff00\">7</font>");
        }
        // A case that sends nothing leaves its reply unused; it is removed before the next case
        // prepares its own.
        host_.server().clear("rank", "buy_times");
        closeScreen(kArenaMain);
    }
}

TEST_F(RankMainPanelScreen, ThePayoutCountdownFetchesAtZeroAndShowsAgainOnceCollected) {
    const std::int64_t payout = 1767225600 + 21 * 3600;  // the sample's payout hour, 21:00
    // The clock is set before the opening, since the countdown takes its length from the server
    // time when it is made: three seconds here.
    host_.userDataHost().setServerTime(payout - 3);
    openArena();
    host::Widget holder = widget(kArenaMain, "top_img/cdtime_tx");
    ASSERT_EQ(holder.getChildrenCount(), 1);
    // This handle is kept to the end of the test, to show that the same widget is hidden at zero
    // and shown again later.
    const host::Widget countdown = holder.getChildren().front();
    EXPECT_EQ(countdown.getText(), "00:00:03");
    EXPECT_FALSE(visible(kArenaMain, "top_img/light_ico"));
    // At zero the arena is fetched and drawn anew, without a run of the level display.
    replyGet(arena(record({{"got", 0}, {"level", 4}, {"xp", 500}}), opponents()));
    host_.advance(3.5);
    // One fetch for the opening and one for the countdown reaching zero.
    EXPECT_EQ(gets(), 2u);
    EXPECT_FALSE(countdown.isVisible()) << "the new payout is not collected yet";
    EXPECT_TRUE(visible(kArenaMain, "top_img/light_ico"));
    EXPECT_EQ(levelText(), levelLine(4));
    // Level 4 runs from 450 to 700, so a total of 500 is 50 of 250.
    EXPECT_EQ(expText(), "50/250)");
    // Collected later in the same opening: the same countdown shows again.
    RankData::setMyData(record());
    RankMainPanel::updateLeftPanel();
    // A redraw that made another countdown would leave two children in the holder.
    EXPECT_EQ(holder.getChildrenCount(), 1);
    EXPECT_TRUE(countdown.isVisible());
    EXPECT_FALSE(visible(kArenaMain, "top_img/light_ico"));
}

// What the screen last drew is where a run starts, so each case opens with the old level and then
// swaps the record beneath the open arena.
TEST_F(RankMainPanelScreen, TheLevelDisplayRunsLevelByLevelFromWhatItShowed) {
    struct Case {
        const char* what;
        std::int64_t fromLevel, fromXp, toLevel, toXp;
        double honour;
        std::vector<int> stages;
        const char* last;     // the experience label at rest
        bool levelUp;         // the pop-up with the pending honour
    };
    // The last label comes from the new total: 180 is 80 into level 2, which starts at 100; 800 is
    // 100 into level 5, which starts at 700. A level down goes straight to the new level, with no
    // stages in between. The pop-up needs both a rise and pending honour.
    const Case cases[] = {
        {"the same level", 2, 150, 2, 180, 200, {2}, "80/150)", false},
        {"two levels up with honour", 3, 300, 5, 800, 200, {3, 4, 5}, "100/300)", true},
        {"two levels up without honour", 3, 300, 5, 800, 0, {3, 4, 5}, "100/300)", false},
        {"a level down", 4, 500, 3, 300, 200, {3}, "50/200)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openArena(arena(record({{"level", c.fromLevel}, {"xp", c.fromXp}})));
        RankData::setMyData(record({{"level", c.toLevel}, {"xp", c.toXp}}));
        RankData::setLastGainHonor(c.honour);
        // The argument asks for a run; without it the new level would be drawn at once.
        RankMainPanel::updateLeftPanel(true);
        // Reading the stages also moves the clock six seconds on. The checks below depend on that,
        // as they look at the screen at rest.
        EXPECT_EQ(stages(), c.stages);
        EXPECT_EQ(expText(), c.last);
        EXPECT_EQ(present(kArenaLevelUp), c.levelUp);
        // Where no pop-up comes, the 200 honour stays pending; where it comes, the store is back
        // at 0.
        EXPECT_EQ(RankData::getLastGainHonor(), c.levelUp ? 0 : c.honour) << "only the pop-up takes the pending honour";
        if (c.levelUp) {
            EXPECT_EQ(text(kArenaLevelUp, "res_num_tx"), "200");
            closeScreen(kArenaLevelUp);
        }
        closeScreen(kArenaMain);
    }
}

TEST_F(RankMainPanelScreen, LevelsTheTableCannotFillShowNothingAndArePassed) {
    // Level 3 has no row, 4 thus no start; 6's Xp lies below 5's.
    overlay("ranklevel.dat", "arena levels\nId\tXp\tHonorByTime\n1\t100\t50\n2\t250\t80\n4\t700\t160\n5\t1000\t200\n6\t900\t260\n");
    // The table is replaced before the opening. Level 2 ends at 250, so 320 is 70 into level 3,
    // but without a row there is no span: the label says 0 and the bar stays empty instead of
    // dividing by it.
    openArena(arena(record({{"level", 3}, {"xp", 320}})));
    EXPECT_EQ(expText(), "70/0)");
    EXPECT_DOUBLE_EQ(bar(), 0);
    RankData::setMyData(record({{"level", 6}, {"xp", 950}}));
    RankData::setLastGainHonor(80);
    RankMainPanel::updateLeftPanel(true);
    // From 3 the run skips 4, which has no start, stops at 5 (700 to 1000) and ends at 6, the
    // target, which is shown although it cannot be filled.
    EXPECT_EQ(stages(), (std::vector<int>{5, 6}));
    // Level 6 would span 900 - 1000 = -100, and the bar rests at 0 for such a span.
    EXPECT_DOUBLE_EQ(bar(), 0);
    EXPECT_TRUE(present(kArenaLevelUp)) << "the rise still brings its honour";
    EXPECT_GE(linesHolding("ranklevel.dat cannot fill level"), 3);
    closeScreen(kArenaLevelUp);
    // Level 2's next level has no row: no honour is promised for it.
    RankData::setMyData(record({{"level", 2}, {"xp", 120}}));
    RankMainPanel::updateLeftPanel();
    EXPECT_FALSE(visible(kArenaMain, "info_img/up_level_desc_tx"));
    EXPECT_FALSE(visible(kArenaMain, "info_img/up_lv_img"));
    closeScreen(kArenaMain);

    // Before any arena data the level is 0: drawn at 0 %, nothing indexed.
    RankData::setMyData(Json::object());
    // create() goes round show(), whose fetch would fill the record first.
    RankMainPanel::create();
    host_.advance(0.1);
    EXPECT_EQ(levelText(), levelLine(0));
    EXPECT_DOUBLE_EQ(bar(), 0);
}

TEST_F(RankMainPanelScreen, TheFirstDrawingOfAnOpeningIsNeverRun) {
    openArena(arena(record({{"level", 3}, {"xp", 300}})));
    closeScreen(kArenaMain);
    // Closing forgets the level shown: had 3 been remembered, this opening would have run through
    // 4 to 5.
    openArena(arena(record({{"level", 5}, {"xp", 800}})));
    EXPECT_EQ(levelText(), levelLine(5));
    EXPECT_EQ(expText(), "100/300)");
    // The label being right is not enough; no action may be left on it that would redraw it later.
    EXPECT_EQ(widget(kArenaMain, "info_img/rank_exp_tx").getNumberOfRunningActions(), 0);
}

// The order under test is pop-up, tap, flying icon, fetch, level run, level-up pop-up; each step
// is checked before the clock moves to the next.
TEST_F(RankMainPanelScreen, BackOnTopTheFightsGainPopsUpFliesIntoTheBarAndRunsTheLevels) {
    openArena();
    // The reply agrees with the gain: 320 + 480 is the total of 800, and 1200 + 60 the honour of
    // 1260.
    const Json after = arena(record({{"fight_count", 5}, {"new_rank", 52}, {"level", 5}, {"xp", 800}}), opponents(), 1260);
    comeBackWith(480, 60);
    ASSERT_TRUE(present(kGainPopup));
    // The gain is taken from the store as soon as its pop-up opens, so a later return to the arena
    // does not show it again.
    EXPECT_EQ(RankData::getLastGainRankXp(), 0);
    EXPECT_EQ(text(kGainPopup, "res_num_tx"), "480");
    const std::size_t before = gets();
    replyGet(after);
    ASSERT_EQ(tap(kGainPopup, "know_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(widget(kArenaMain, "rank_bg_img/fly_rank_xp").alive());
    EXPECT_EQ(gets(), before) << "the icon flies first";
    // Long enough for the icon to land and be removed; the landing is what sends the fetch.
    host_.advance(1.3);
    EXPECT_FALSE(widget(kArenaMain, "rank_bg_img/fly_rank_xp").alive());
    EXPECT_EQ(gets(), before + 1);
    EXPECT_EQ(stages(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(info("my_rank_tx"), "52");
    EXPECT_EQ(info("honor_tx"), "1260");
    // The 60 honour waited through the whole run and is shown after its last stage.
    ASSERT_TRUE(present(kArenaLevelUp));
    EXPECT_EQ(text(kArenaLevelUp, "res_num_tx"), "60");

    // Back on top once more with nothing gained: no pop-up, no icon, no request.
    closeScreen(kArenaLevelUp);
    viewOpponent(2);
    closeScreen(kArenaView);
    host_.advance(0.2);
    EXPECT_FALSE(present(kGainPopup));
    EXPECT_EQ(gets(), before + 1);
}

TEST_F(RankMainPanelScreen, ClosedMeanwhileTheFetchFillsTheStoreAndDrawsNothing) {
    openArena();
    comeBackWith(100, 0);
    replyGet(arena(record({{"new_rank", 50}})));
    ASSERT_EQ(tap(kGainPopup, "know_btn"), "");
    // Replies are held from here on, so the request goes out when the icon lands but its answer
    // stays back until the arena is closed.
    host_.messages().setHoldReplies(true);
    host_.advance(1.4);
    // Makes sure the fetch is really under way; otherwise closing the arena would prove nothing.
    ASSERT_EQ(host_.messages().heldIds().size(), 1u);
    closeScreen(kArenaMain);
    host_.messages().releaseAll();
    host_.advance(0.1);
    // The store takes the reply whether or not a screen is there to draw it.
    EXPECT_EQ(RankData::getMyData().newRank, 50);
    EXPECT_FALSE(present(kArenaMain));
    // And every redraw of a closed arena does nothing.
    RankMainPanel::updateAll(true);
    RankMainPanel::updateChallengeTimes();
    EXPECT_FALSE(present(kArenaMain));
}

TEST_F(RankMainPanelScreen, TheButtonsReachTheirScreensAndNewOpponentsRedraw) {
    openArena();
    // One opponent in place of four: the first card must change and the others must empty.
    replyGet(arena(record(), Json::array({player(5020, 50, "Raider Chief", 17500)})));
    ASSERT_EQ(tap(kArenaMain, "right_img/change_enemy_btn"), "");
    host_.advance(0.1);
    EXPECT_EQ(text(kArenaMain, card(1, "name_tx")), "Raider Chief");
    EXPECT_FALSE(visible(kArenaMain, card(2)));
    ASSERT_EQ(tap(kArenaMain, "info_img/help_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present("help-panel-in-vst"));
    closeScreen("help-panel-in-vst");
    ASSERT_EQ(tap(kArenaMain, "top_img/get_reward_btn"), "");
    host_.advance(0.1);
    EXPECT_TRUE(present(RankGetRewardPanel::kScreenName));
    closeScreen(RankGetRewardPanel::kScreenName);
    ASSERT_EQ(tap(kArenaMain, "top_img/rank_list_btn"), "");
    // For the rank list and the shop the request sent is what is checked, not a screen.
    EXPECT_EQ(host_.messages().last("rank", "get_ranks")->args, (Json{{"page", 1}}));
    ASSERT_EQ(tap(kArenaMain, "info_img/exchange_btn"), "");
    EXPECT_TRUE(host_.messages().last("rank", "get_arena_reward"));
    ASSERT_EQ(tap(kArenaMain, "close_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kArenaMain));
}

TEST_F(RankMainPanelScreen, TheTutorialPointsAtItsTargetsAndHearsTheOpeningAndTheClosing) {
    // The pointer on the fourth opponent, the step ending when the arena closes.
    testing::useGuide("1\t\t\t51\tCloseInterface,10\t2\t\t\t0\n", 1);
    // Listening starts before the opening, so that the messages can be counted from the beginning.
    listen(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    openArena();
    ASSERT_TRUE(present(PlayerGuidePanel::kScreenName));
    // The pointer belongs to another screen than the card, so the card's corner is turned into
    // world coordinates before the two are compared.
    EXPECT_EQ(widget(PlayerGuidePanel::kScreenName, "grid_3_img").getPosition(),
              widget(kArenaMain, card(4)).convertToWorldSpace({0, 0}));
    // The messages nobody sends keep their handlers: the fourth opponent viewed, the close.
    replyView(Json::array());
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RANK_FIRSTPLR);
    EXPECT_EQ(host_.messages().last("rank", "get_user")->args, (Json{{"id", 100312}}));
    // Closings may have been heard already, so the count is taken just before the message that
    // closes the arena.
    const int closes = heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    UiMan::sendMessage(UiMan::MSG::PLAYERGUIDE_RANK_CLOSE);
    host_.advance(0.1);
    EXPECT_FALSE(present(kArenaMain));
    EXPECT_GT(heard(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL), closes);
    // Closing the arena ended step 1 and moved the tutorial on to step 2.
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
}

}  // namespace rank_main_panel_test
}  // namespace vestrano
