/*
 * Checks the way from the login panel into the city. Entering logs in on the next host tick, which
 * starts two timers: one raises the bar and works through the preload list, the other rotates the
 * tips. Once the bar shows full, the login panel closes and either the city or the first-login
 * intro opens. LoginMgr is a single shared instance, so the tests read and replace its list, tips
 * and timer ids directly, and its state carries over between entries. The second fixture covers
 * what comes earlier: sound defaults, server choice and the notice.
 */
#include "vestrano/features/login/login_manager.h"
#include "vestrano/features/tutorial/first_login_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/campaign_data.h"

#include <algorithm>

#include <cmath>

#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace login_mgr_test {

using host::Json;
constexpr const char* kLogin = LoginPanel::kScreenName;

// Gives n unfinished image entries, img/0.png onwards. Entries of loadtype 1 load at the guide
// steps used here, while those of loadtype 0 are passed over once the step is beyond one.
Json entries(int n, int loadtype = 1) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back(Json{{"key", "image"}, {"name", "img/" + std::to_string(i) + ".png"}, {"loadtype", loadtype},
                            {"finished", false}});
    return list;
}

class LoginMgrRoad : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host_.userDataHost().setServerList(Json::array({{{"serverID", 1}, {"serverName", "One"}, {"status", 1}}}));
        // Store and global data both name the list's only server before the panel is shown; its
        // name is later expected under "lastServerName".
        host::kv().setIntegerForKey("serverID", 1);
        host_.globalData().SetServerID(1);
        showLogin();
    }
    void showLogin() {
        host_.callEntry("loginMgr_showLoginPanel");
        host_.advance(0.1);
    }
    double bar() { return widget(kLogin, "exp_bar").getPercent(); }
    // Enter, then the stand-in login, which starts the loading phase; `list` replaces the
    // preload list before the timers start.
    void enter(const Json& user, const Json* list = nullptr, const Json& mark = Json::object()) {
        host_.login().setLoginData(Json{{"user", user}});
        loginMgr_enterGame();
        if (list != nullptr) LoginMgr::instance().preLoadData = *list;
        // The login runs on this tick and not inside loginMgr_enterGame, so the user data set
        // above must already be in place.
        host_.loop().tick();
        // Written after the login but before the first bar tick, in time for the hand-off, where
        // first_login decides between intro and city.
        host_.userDataHost().setJsonRecord("mark", mark.dump());
        seams::reset();
    }
    // The bar's target after each 0.2 s tick, until the hand-off.
    std::vector<double> ticks(int most) {
        // The loop ends when scheduleId is empty, so the result's size is the number of ticks up
        // to the hand-off; `most` merely bounds a bar that would not finish. The last value
        // belongs to the tick that handed off.
        std::vector<double> out;
        for (int i = 0; i < most && LoginMgr::instance().scheduleId; ++i) {
            host_.advance(LoginMgr::kBarInterval);
            out.push_back(LoginMgr::instance().loginPercent);
        }
        return out;
    }
    bool handedOff() { return !present(kLogin); }
};

TEST_F(LoginMgrRoad, BarRisesByTicksAndHandsOffOnceTheBarShowsFull) {
    struct Case {
        int n;
        std::vector<double> values;
    };
    // The first tick gives 5, then five entries a tick share out 90. For 48 entries a step is 90 *
    // 5 / 48 = 9.375, so nine steps reach 5 + 84.375 = 89.375 with 45 entries done. For 45 entries
    // the step is 10, and an empty list rises by 30. The closing 100 appears twice because the
    // target is full one tick before the moving bar is, and the hand-off waits for the bar.
    const Case cases[] = {
        {48, {5, 14.375, 23.75, 33.125, 42.5, 51.875, 61.25, 70.625, 80, 89.375, 96, 100, 100}},
        {45, {5, 15, 25, 35, 45, 55, 65, 75, 85, 95, 96, 100, 100}},
        {0, {5, 35, 65, 95, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The hand-off of the case before has closed the panel, so each case needs a new one.
        showLogin();
        const Json list = entries(c.n);
        enter(Json{{"guide_step", 5}}, &list);
        const std::vector<double> got = ticks(20);
        ASSERT_EQ(got.size(), c.values.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.values[i]) << "tick " << i + 1;
        EXPECT_TRUE(handedOff());
        // The hand-off must end the tip timer as well as the bar's, as the label it writes to is
        // gone.
        EXPECT_FALSE(LoginMgr::instance().scheduleTipsId);
    }
}

TEST_F(LoginMgrRoad, ShippedListLoadsEveryEntryFiveATick) {
    enter(Json{{"guide_step", 0}});
    const std::size_t n = LoginMgr::instance().preloadCount;
    // With five entries or fewer, the count of 5 below could not tell a tick's share from the
    // whole list.
    ASSERT_GT(n, 5u);
    host_.advance(LoginMgr::kBarInterval);  // 0 -> 5, nothing loaded
    host_.advance(LoginMgr::kBarInterval);
    int finished = 0;
    for (const Json& e : LoginMgr::instance().preLoadData) finished += e["finished"] == Json(true);
    EXPECT_EQ(finished, 5);
    ticks(30);
    for (const Json& e : LoginMgr::instance().preLoadData) EXPECT_EQ(e["finished"], Json(true)) << e.dump();
    // Image entries end up as textures, json entries as layouts read and animation entries as
    // animations loaded. This line takes the shipped list's first entry to be a texture, so
    // reordering that list can fail here.
    EXPECT_TRUE(host_.effects().hasTexture(LoginMgr::instance().preLoadData[0]["name"].get<std::string>()));
    EXPECT_FALSE(host_.effects().layoutsRead().empty());
    EXPECT_FALSE(host_.effects().animationsLoaded().empty());
}

TEST_F(LoginMgrRoad, TutorialEntriesWaitPastStepOneAndAreLoggedEachTick) {
    Json list = entries(2, 0);
    for (const Json& e : entries(8)) list.push_back(e);
    enter(Json{{"guide_step", 2}}, &list);
    // Waiting entries do not use up a tick's share of five: the second tick passes entries 0 and 1
    // and loads 2 to 6, the third passes them again and loads 7 to 9. That makes two log lines for
    // entry 0 and a finished entry 9.
    host_.advance(LoginMgr::kBarInterval * 3);  // the first tick loads nothing
    EXPECT_EQ(linesHolding("[[img/0.png  NO NEED LOAD ]]"), 2);
    EXPECT_FALSE(LoginMgr::instance().preLoadData[0]["finished"].get<bool>());
    EXPECT_TRUE(LoginMgr::instance().preLoadData[9]["finished"].get<bool>());
}

TEST_F(LoginMgrRoad, WaitingEntryIsMetOnlyOnceTheWalkReachesIt) {
    Json list = entries(6);
    list.push_back(Json{{"key", "animation"}, {"name", "late"}, {"loadtype", 0}, {"finished", false}});
    list.push_back(Json{{"key", "json"}, {"name", "panel/last.json"}, {"loadtype", 1}, {"finished", false}});
    for (const Json& e : entries(20)) list.push_back(e);  // keeps the bar loading for a while
    enter(Json{{"guide_step", 4}}, &list);
    const char* kLate = "[[late  NO NEED LOAD ]]";
    host_.advance(LoginMgr::kBarInterval * 2);  // the second tick loads the first five
    // The walk stops after its fifth load, at index 4, and so has not yet met the waiting entry at
    // index 6.
    EXPECT_EQ(linesHolding(kLate), 0);
    host_.advance(LoginMgr::kBarInterval);  // the sixth, then past the waiting one on
    EXPECT_EQ(linesHolding(kLate), 1);
    // Passing over an entry does not end the walk: index 7 is loaded in the same tick.
    EXPECT_EQ(host_.effects().layoutsRead(), std::vector<std::string>{"panel/last.json"});
    host_.advance(LoginMgr::kBarInterval);
    // The entry stays unfinished, so the next tick meets it and logs it again.
    EXPECT_EQ(linesHolding(kLate), 2);
    EXPECT_TRUE(host_.effects().animationsLoaded().empty());
}

TEST_F(LoginMgrRoad, OrdinaryHandOffOpensTheCityStartsNewsClaimsAndPlaysMusicPastStepOne) {
    const Json none = Json::array();
    for (int step : {1, 3}) {
        SCOPED_TRACE(step);
        showLogin();
        // The host's counters run on through both rounds, so each round compares with the values
        // it started from.
        const int builds = host_.city().builds();
        const std::size_t updates = host_.city().functionOpenedTimes().size();
        const std::size_t sounds = host_.sound().events().size();
        enter(Json{{"guide_step", step}}, &none);
        // Set after the login and before the hand-off, which is where the claim is sent.
        DuplicateData::setProgress(7);  // far enough for the idle claim
        const std::size_t claims = host_.messages().find("battle", "get_hung").size();
        ticks(10);
        ASSERT_TRUE(handedOff());
        // The road's own claim comes before the city, which the host builds on the next tick
        // and which claims again at its first show: two background claims, each on its own.
        EXPECT_EQ(host_.messages().find("battle", "get_hung").size(), claims + 1);
        host_.loop().tick();
        const auto sent = host_.messages().find("battle", "get_hung");
        ASSERT_EQ(sent.size(), claims + 2);
        EXPECT_EQ(sent.back()->kind, host::headless::RequestKind::Background);
        EXPECT_EQ(host_.city().builds(), builds + 1);
        EXPECT_EQ(host_.city().functionOpenedTimes().size(), updates + 1);
        EXPECT_TRUE(NewsManager::scheduleId().has_value());
        EXPECT_FALSE(host_.messages().find("rank", "get").empty()) << "the city fetches the arena";
        EXPECT_TRUE(host_.windows().IsPanelPresent("CMainScenePanel"));
        bool music = false;
        // Only events from this round are searched, so music from the round before cannot count.
        for (std::size_t i = sounds; i < host_.sound().events().size(); ++i)
            music |= host_.sound().events()[i].name == "E_CITY_BGM";
        // Music is the one thing that differs between the two rounds; city, news and claims come
        // at step 1 as well.
        EXPECT_EQ(music, step > 1);
        EXPECT_FALSE(host_.login().isLoginPanel());
        EXPECT_EQ(host::kv().getStringForKey("lastServerName"), "One");
    }
}

TEST_F(LoginMgrRoad, FirstLoginOpensOnlyTheIntro) {
    const Json none = Json::array();
    enter(Json{{"guide_step", 3}}, &none, Json{{"first_login", 1}});
    ticks(10);
    // The city would be built on the tick after the hand-off, so its absence means something only
    // once that tick has run.
    host_.loop().tick();
    EXPECT_TRUE(handedOff());
    EXPECT_TRUE(seams::calls().empty());
    EXPECT_TRUE(host_.windows().IsPanelPresent(FirstLoginPanel::kScreenName));
    EXPECT_EQ(host_.city().builds(), 0);
    EXPECT_FALSE(NewsManager::scheduleId().has_value());
}

TEST_F(LoginMgrRoad, AbandonedEntryStopsTheLoadingPhase) {
    const Json none = Json::array();
    enter(Json{{"guide_step", 3}}, &none);
    host_.advance(LoginMgr::kBarInterval);
    host_.callEntry("loginMgr_hideLoginBar");
    EXPECT_TRUE(visible(kLogin, "enter_game_btn"));
    EXPECT_FALSE(visible(kLogin, "exp_bg_ico"));
    // Five seconds are 25 bar ticks, and an empty list hands off on the sixth, so a timer left
    // running would show.
    host_.advance(5);
    EXPECT_FALSE(handedOff());
    EXPECT_EQ(host_.city().builds(), 0);
    EXPECT_TRUE(seams::calls().empty());
}

TEST_F(LoginMgrRoad, TipsRotateEveryThreeSeconds) {
    enter(Json{{"guide_step", 3}});
    LoginMgr& self = LoginMgr::instance();
    // Replaced after the entry, so that the order is known instead of shuffled.
    self.tipsTab = {"a", "b"};
    host::scheduler().unschedule(*self.scheduleId);  // keeps the bar from handing off
    // The first rotation moves on to the second tip, and the next wraps round to the first.
    host_.advance(LoginMgr::kTipInterval);
    EXPECT_EQ(text(kLogin, "tips_tx"), "b");
    host_.advance(LoginMgr::kTipInterval);
    EXPECT_EQ(text(kLogin, "tips_tx"), "a");
}

// Uses the plain fixture, because LoginMgrRoad's SetUp already stores a server and shows the
// panel, and these tests need to start before that.
class LoginMgrStart : public testing::ScreenTest {};

TEST_F(LoginMgrStart, SoundDefaultsComeFromTheStore) {
    host_.callEntry("loginMgr_showLoginPanel");
    // On an empty store the first showing writes "1" for both and sets full volume; a value
    // already there, such as the "0" below, is kept and applied.
    EXPECT_EQ(host::kv().getStringForKey("music"), "1");
    EXPECT_EQ(host::kv().getStringForKey("sound"), "1");
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 1);
    EXPECT_EQ(host_.sound().getEffectsVolume(), 1);
    EXPECT_TRUE(host_.login().isLoginPanel());

    host::kv().setStringForKey("music", "0");
    host_.callEntry("loginMgr_showLoginPanel");
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(host::kv().getStringForKey("music"), "0");
}

TEST_F(LoginMgrStart, DefaultServerIsTheStoredOneElseTheHighestId) {
    // One id is text and the other a number, so the search for the highest has to read both as
    // numbers.
    const Json servers = Json::array({{{"serverID", "7"}, {"serverName", "Seven"}, {"serverUrl", "u7"}, {"status", 1}},
                                      {{"serverID", 2}, {"serverName", "Two"}, {"serverUrl", "u2"}, {"status", 1}}});
    host_.userDataHost().setServerList(servers);
    struct Case {
        std::int64_t stored;
        int chosen;
        const char* url;
    };
    // 0 and 9 match no server and fall back to the highest id, 7, while 2 is found and kept. The
    // choice is written back to the store, which is why each case sets its own stored id first.
    for (const Case& c : {Case{0, 7, "u7"}, Case{9, 7, "u7"}, Case{2, 2, "u2"}}) {
        host::kv().setIntegerForKey("serverID", c.stored);
        loginMgr_setServerInfo();
        EXPECT_EQ(host_.globalData().serverId(), c.chosen);
        EXPECT_EQ(host_.globalData().gatewayUrl(), c.url);
        EXPECT_EQ(host::kv().getIntegerForKey("serverID"), c.chosen);
    }

    host_.userDataHost().setServerList(Json::array());
    host::kv().setIntegerForKey("serverID", 0);
    // The last case left server 2 in the global data; with an empty list nothing is chosen and the
    // stored id stays 0.
    host_.globalData().SetServerID(0);
    loginMgr_setServerInfo();
    EXPECT_EQ(host::kv().getIntegerForKey("serverID"), 0);
}

TEST_F(LoginMgrStart, NoticeOpensOnlyForText) {
    loginMgr_showMainTainPanel();
    EXPECT_FALSE(present("UpdateNoticePanel-in-vst"));
    host_.globalData().setNoticeContent("Maintenance at noon.");
    loginMgr_showMainTainPanel();
    host_.advance(0.1);
    EXPECT_TRUE(present("UpdateNoticePanel-in-vst"));
}

}  // namespace
}  // namespace vestrano
