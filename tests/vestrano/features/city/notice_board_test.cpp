/*
 * Takes the notice board from the request through the scripted reply and the stored cache to the
 * list on screen, then through reading and claiming. A reply is merged into the cache or replaces
 * it, and showBoard builds the list from the cache, so cases may also fill the cache and open the
 * board directly. Tapped ids and claimed ids are kept apart from the records and decide the new
 * marks and what is listed. SetUp fixes the clock and the player's level, and a reply must be
 * scripted before the clock is advanced to deliver it.
 */
#include "vestrano/features/city/notice_board.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace bulletin_board_test {

constexpr const char* kName = "bulletin-board-vst";
// Notice times are offsets from this fixed clock, so whether a notice is current never depends on
// the day of the run.
constexpr std::int64_t kNow = 1767243600;

// The sample pack: BulletinOpenLevel 5, the sign-in opens at level 8.
class BulletinBoardScreen : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Lets taps through while a reply is awaited; the claim cases need it to tap twice and to
        // close the board in between.
        host_.messages().setWaitingBlocksTaps(false);
        host_.player().mutableValues().uid = 10086;
        // Above both opening levels, 5 and 8, so neither gate interferes unless a case lowers it.
        host_.player().mutableValues().level = 12;
        host_.userDataHost().setServerTime(kNow);
    }
    // Gives a record that is current, from 100 s before the clock to 100 s after it. The entries
    // of extra are merged last and win, so notice(0, 0, {{"Id", "12"}}) ends up with the text "12"
    // as its id.
    static Json notice(int id, int reward = 0, const Json& extra = Json::object()) {
        Json r = {{"Id", id},         {"Button", "Notice " + std::to_string(id)},
                  {"Content", "body"}, {"Reward", reward},
                  {"StartTime", kNow - 100}, {"EndTime", kNow + 100}};
        if (reward != 0) {
            r["Award1"] = Json::array({"user", "gold", 500});
            r["Award2"] = Json::array({"user", "cash", 20});
        }
        r.update(extra);
        return r;
    }
    void cache(const Json& records) { GameController::setStringForKey(BulletinBoard::kCacheKey, json::encode(records)); }
    // hasNew 0 merges the rewards into the cache, 1 puts them in its place.
    void replyWith(const Json& rewards, int hasNew = 0) {
        // The server clock reads kNow when the reply arrives.
        host_.server()
            .reply("user", "new_systemreward",
                   {{"code", 0}, {"serverTime", kNow}, {"data", {{"rewards", rewards}, {"has_new", hasNew}}}})
            .setServerTime = kNow;
    }
    // Passing 1 takes the login path, which may lead on to the sign-in; 0 asks for the board
    // alone. The second that follows delivers the reply.
    void request(int openSignIn) {
        requestSystemReward(openSignIn);
        host_.advance(1);
    }
    std::vector<std::int64_t> cachedIds() {
        std::vector<std::int64_t> out;
        // Throws on a record without a numeric Id, so this suits caches made of plain notice()
        // records.
        for (const Json& r : BulletinBoard::readCache()) out.push_back(r.at("Id").get<std::int64_t>());
        return out;
    }
    host::Widget list() { return widget(kName, "notice_bg_img/left_sv"); }
    host::Widget button(int n) { return host::Widget(list().getItem(n)).getChildByName("notice_btn"); }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (std::size_t n = 0; n < list().getItems().size(); ++n) out.push_back(button(static_cast<int>(n)).getTitleText());
        return out;
    }
    // The sign-ins entered since the mark: each asks the server for its calendar.
    std::size_t signIns() { return host_.messages().find("activity", "get_new_sign").size(); }
    // Counts from signInMark_, which a case with several logins moves forward before each of them.
    std::string signInCalls() { return std::to_string(signIns() - signInMark_); }
    std::size_t signInMark_ = 0;
};

TEST_F(BulletinBoardScreen, TheRequestNamesTheNewestCachedNoticeAndItsVersion) {
    struct Case {
        const char* name;
        Json cached;
        int id, version;
    };
    // The newest is the highest id and not the last entry: from 3, 7, 5 the request takes id 7
    // with version 2, not the 9 that belongs to id 5. A missing version is sent as 0, and ids or
    // versions held as text are sent as numbers.
    const Case cases[] = {
        {"no cache", Json::array(), 0, 0},
        {"version of the newest", Json::array({notice(3), notice(7, 0, {{"Version", 2}}), notice(5, 0, {{"Version", 9}})}), 7, 2},
        {"newest without a version", Json::array({notice(3, 0, {{"Version", 4}}), notice(7), notice(5)}), 7, 0},
        {"ids as texts", Json::array({notice(3), notice(0, 0, {{"Id", "12"}, {"Version", "3"}})}), 12, 3},
    };
    for (const Case& c : cases) {
        cache(c.cached);
        // An empty reply without has_new leaves the cache alone, so nothing but the prepared
        // records shapes the request.
        replyWith(Json::array());
        request(0);
        const auto* sent = host_.messages().last("user", "new_systemreward");
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->args, Json({{"id", c.id}, {"version", c.version}})) << c.name;
        // The board opened by the reply is closed before the next round asks again.
        UiMan::hide(host_.windows().findShown(kName));
        host_.advance(0.1);
    }
}

TEST_F(BulletinBoardScreen, RepliesReplaceTheCacheOnlyWithHasNewAndKeepOneRecordPerId) {
    cache(Json::array({notice(3), notice(5, 0, {{"Button", "old five"}})}));
    replyWith(Json::array({notice(5, 0, {{"Button", "new five"}}), notice(8)}));
    request(0);
    // Id 5 is in both lists and appears once; 3 comes from the cache alone and 8 from the reply
    // alone.
    EXPECT_EQ(cachedIds(), (std::vector<std::int64_t>{3, 5, 8}));
    EXPECT_EQ(BulletinBoard::readCache()[1].at("Button"), "new five");
    UiMan::hide(host_.windows().findShown(kName));

    replyWith(Json::array({notice(9)}), 1);
    request(0);
    EXPECT_EQ(cachedIds(), (std::vector<std::int64_t>{9}));
    UiMan::hide(host_.windows().findShown(kName));
    // An empty reply with has_new still replaces, which leaves a stored empty array and not a
    // missing value.
    replyWith(Json::array(), 1);
    request(0);
    EXPECT_EQ(GameController::getStringForKey(BulletinBoard::kCacheKey), "[]");
}

TEST_F(BulletinBoardScreen, AFailedReplyOpensNeitherTheBoardNorTheSignIn) {
    host_.server().fail("user", "new_systemreward", 5, "busy");
    request(1);
    EXPECT_FALSE(present(kName));
    // Even on the login path a failure ends the chain, so the sign-in is not entered either.
    EXPECT_EQ(signInCalls(), "0");
}

TEST_F(BulletinBoardScreen, AtLoginOnlyACurrentUnseenPopUpNoticeOpensTheBoard) {
    struct Case {
        const char* name;
        Json rewards;
        bool board;
    };
    // A notice opens the board at login when it is Displayable, has begun and has not been tapped.
    // A start equal to the clock does not count as begun, which the second case pins down.
    const Case cases[] = {
        {"forever, not a pop-up", Json::array({notice(1, 0, {{"Forever", 1}, {"StartTime", 0}, {"EndTime", 0}})}), false},
        {"pop-up starting now", Json::array({notice(2, 0, {{"Displayable", 1}, {"StartTime", kNow}})}), false},
        {"pop-up already tapped", Json::array({notice(4, 0, {{"Displayable", 1}})}), false},
        {"current pop-up", Json::array({notice(3, 0, {{"Displayable", 1}})}), true},
    };
    GameController::setStringForKey(BulletinBoard::kTappedKey, "[4]");
    for (const Case& c : cases) {
        signInMark_ = signIns();
        // has_new is 1, so a notice from an earlier round cannot open the board in this one.
        replyWith(c.rewards, 1);
        request(1);
        EXPECT_EQ(present(kName), c.board) << c.name;
        // Without a board the login goes straight on to the sign-in; with one it waits until the
        // board is closed.
        EXPECT_EQ(signInCalls(), c.board ? "0" : "1") << c.name;
        if (c.board) {
            tap(kName, "close_btn");
            EXPECT_FALSE(present(kName));
            EXPECT_EQ(signInCalls(), "1") << "closing the login board opens the sign-in";
        }
    }
}

TEST_F(BulletinBoardScreen, BelowTheBoardsLevelNothingIsSent) {
    // Level 4: below the board (5) and the sign-in (8): each gate in its own prompt.
    host_.player().mutableValues().level = 4;
    // On the login path the last prompt is the sign-in's, naming level 8; the plain request after
    // it names the board's level 5.
    request(1);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 8.");
    EXPECT_EQ(host_.prompts().batches().back().lines.back().colour, COLOR_TYPE::RED);
    request(0);
    EXPECT_EQ(host_.prompts().shownTexts().back(), "Opens at level 5.");
    EXPECT_EQ(signInCalls(), "0");
    // With the sign-in open from level 3, the login opens it alone.
    GameData::instance().getMapData("activities.dat").find("signin")->set("OpenLevel", "3");
    // Level 4 now passes the sign-in's gate but still fails the board's.
    request(1);
    EXPECT_EQ(signInCalls(), "1");
    EXPECT_FALSE(present(kName));
    EXPECT_TRUE(host_.messages().find("user", "new_systemreward").empty());
}

TEST_F(BulletinBoardScreen, TheBoardListsCurrentUnclaimedNoticesAwardsFirstAndNewestFirst) {
    cache(Json::array({
        notice(1),
        notice(2, 1),
        notice(3, 0, {{"StartTime", kNow + 10}}),                                    // not begun
        notice(4, 0, {{"Forever", 1}, {"EndTime", kNow - 10}}),                      // listed whatever the time
        notice(5, 1),                                                                 // claimed
        notice(6, 0, {{"Displayable", 1}}),                                           // seen pop-up without awards
        notice(7, 1, {{"Displayable", 1}}),                                           // seen pop-up with awards
    }));
    GameController::setStringForKey(BulletinBoard::kTappedKey, "[6, 7]");
    UserData::setSystemRewardData({5});
    BulletinBoard::showBoard(0);
    ASSERT_TRUE(present(kName));
    const std::string pad = "          ";
    // Notices with awards come first, 7 before 2, then those without, 4 before 1. A seen pop-up
    // drops out unless it has awards, which is why 7 stays and 6 does not.
    EXPECT_EQ(titles(), (std::vector<std::string>{pad + "Notice 7", pad + "Notice 2", pad + "Notice 4", pad + "Notice 1"}));
    // The first is selected: its button stops taking taps; the others' new marks show unless tapped before.
    EXPECT_FALSE(button(0).isTouchEnabled());
    EXPECT_TRUE(button(1).isTouchEnabled());
    EXPECT_FALSE(button(0).getChildByName("new_ico").isVisible());
    EXPECT_TRUE(button(1).getChildByName("new_ico").isVisible());
}

TEST_F(BulletinBoardScreen, TappingANoticeMarksItSeenAndShowsItsAwardsAndBody) {
    cache(Json::array({notice(2, 1, {{"Content", "Line one|<font color=\"#ff0000\">two</font>"}}), notice(1)}));
    BulletinBoard::showBoard(0);
    // Opening the board selects the first entry, so notice 2 counts as seen before anything is
    // tapped. It comes first because it has awards.
    EXPECT_EQ(GameController::getStringForKey(BulletinBoard::kTappedKey), "[2]");
    EXPECT_TRUE(visible(kName, "right_bg_img/award_btn"));
    EXPECT_TRUE(widget(kName, "right_bg_img/award_btn").isEnabled());
    // The amounts are those of Award1 and Award2 in notice().
    EXPECT_EQ(text(kName, "right_bg_img/award_frame_1/num_tx"), "500");
    EXPECT_EQ(text(kName, "right_bg_img/award_frame_2/num_tx"), "20");
    host::Widget view = widget(kName, "right_bg_img/right_sv");
    EXPECT_EQ(view.getSize().height, 220);
    ASSERT_EQ(view.getItems().size(), 1u);
    const std::string body = host::Widget(view.getItem(0)).getText();
    // "Line one" has 8 characters and the break 5, hence 13; the bar in the content became the
    // line break.
    EXPECT_EQ(body.substr(0, 13), "Line one<br/>");
    EXPECT_EQ(body.find("<font"), std::string::npos) << "the server's marks are shown as text: " << body;

    EXPECT_EQ(host_.touch().tap(button(1)), "");
    // Ids are appended in the order they were seen, not sorted.
    EXPECT_EQ(GameController::getStringForKey(BulletinBoard::kTappedKey), "[2,1]");
    EXPECT_FALSE(visible(kName, "right_bg_img/award_btn"));
    EXPECT_FALSE(visible(kName, "right_bg_img/award_frame_1"));
    // Without awards the body takes over their space and grows by 120, from 220 to 340; its y is
    // then minus half the new height.
    EXPECT_EQ(view.getSize().height, 340);
    EXPECT_EQ(view.getPosition().y, -170);
    EXPECT_FALSE(button(1).isTouchEnabled());
    EXPECT_TRUE(button(0).isTouchEnabled());
}

TEST_F(BulletinBoardScreen, AClaimIsSentOnceAppliedAndRemembered) {
    cache(Json::array({notice(2, 1)}));
    // Kept from before the claim, so the check below measures the gain and not the player's
    // starting gold.
    const std::int64_t gold = host_.player().values().gold;
    host_.server().reply("user", "get_systemreward",
                         {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "gold", 500})})}}}});
    BulletinBoard::showBoard(0);
    EXPECT_EQ(tap(kName, "right_bg_img/award_btn"), "");
    // Falls before the reply has arrived. Its result is left open; what counts is that one message
    // goes out.
    tap(kName, "right_bg_img/award_btn");
    host_.advance(1);
    EXPECT_EQ(host_.messages().find("user", "get_systemreward").size(), 1u);
    EXPECT_EQ(host_.messages().last("user", "get_systemreward")->args, Json({{"id", 2}}));
    EXPECT_EQ(host_.player().values().gold, gold + 500);
    EXPECT_EQ(BulletinBoard::claimedIds(), (std::set<std::int64_t>{2}));
    EXPECT_FALSE(widget(kName, "right_bg_img/award_btn").isEnabled());
    // rfind with position 0 tests for a prefix, so the award names behind it are left open.
    EXPECT_EQ(host_.prompts().shownTexts().back().rfind("Gained ", 0), 0u);
    // Still listed until the board is built again; then gone.
    EXPECT_EQ(list().getItems().size(), 1u);
    UiMan::hide(host_.windows().findShown(kName));
    host_.advance(0.1);
    BulletinBoard::showBoard(0);
    EXPECT_TRUE(list().getItems().empty());
}

TEST_F(BulletinBoardScreen, AFailedClaimChangesNothingAndMayBeTriedAgain) {
    cache(Json::array({notice(2, 1)}));
    host_.server().fail("user", "get_systemreward", 4, "already claimed");
    BulletinBoard::showBoard(0);
    tap(kName, "right_bg_img/award_btn");
    host_.advance(1);
    // A refused claim must not be remembered, or the notice would leave the list with its awards
    // untaken.
    EXPECT_TRUE(BulletinBoard::claimedIds().empty());
    EXPECT_TRUE(widget(kName, "right_bg_img/award_btn").isEnabled());
    // No awards in the reply, yet the claim counts: success is what gets the id remembered.
    host_.server().reply("user", "get_systemreward", {{"code", 0}, {"data", {{"awards", Json::array()}}}});
    tap(kName, "right_bg_img/award_btn");
    host_.advance(1);
    // The refused attempt and the repeated one.
    EXPECT_EQ(host_.messages().find("user", "get_systemreward").size(), 2u);
    EXPECT_EQ(BulletinBoard::claimedIds(), (std::set<std::int64_t>{2}));
}

TEST_F(BulletinBoardScreen, AClaimAnsweredAfterTheBoardClosedStillCounts) {
    cache(Json::array({notice(2, 1)}));
    const std::int64_t cash = host_.player().values().cash;
    host_.server().reply("user", "get_systemreward",
                         {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"user", "cash", 20})})}}}});
    BulletinBoard::showBoard(0);
    tap(kName, "right_bg_img/award_btn");
    // Closed before the clock moves, so the reply finds no board; the gain and the claimed id must
    // not depend on its widgets.
    tap(kName, "close_btn");
    host_.advance(1);
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.player().values().cash, cash + 20);
    EXPECT_EQ(BulletinBoard::claimedIds(), (std::set<std::int64_t>{2}));
}

TEST_F(BulletinBoardScreen, AnUnreadableCacheCountsAsEmpty) {
    // Broken text must come back as an empty list and not as a parse error, and showBoard still
    // opens with nothing to list.
    GameController::setStringForKey(BulletinBoard::kCacheKey, "{not json");
    EXPECT_TRUE(BulletinBoard::readCache().empty());
    BulletinBoard::showBoard(0);
    EXPECT_TRUE(present(kName));
    EXPECT_TRUE(list().getItems().empty());
}

}  // namespace
}  // namespace vestrano
