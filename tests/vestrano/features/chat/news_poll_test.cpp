/*
 * Drives the news poll against a scripted server and a loop whose time moves only when a test
 * advances it. A reply's "messages" become news records and its "ims" go to the chat pools, after
 * which a bus message tells listeners that the poll is through. The tests therefore queue replies
 * first, launch or request, advance the loop, and then read the sent requests, the stores and the
 * recorded bus messages. The sentence and window-size tests skip the server and hand data straight
 * to the parser.
 */
#include "vestrano/features/chat/news_poll.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "vestrano/state/guild_data.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"

namespace vestrano::testing {
namespace news_mgr_test {

class NewsManagerTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Each key gets its own wording, so a finished sentence shows which text was picked. The
        // pieces are joined without a separator, so spaces must come from the texts: "You
        // challenged " + "N" + "win, same rank" gives "You challenged Nwin, same rank".
        const std::vector<std::pair<const char*, const char*>> texts = {
            {"E_STR_PLUNDER_YOUR_GOLDMINE", " plundered %d"},
            {"E_STR_YOU_PLUNDERED", "You plundered "},
            {"E_STR_SNATCHED_GOLD", " taking %d"},
            {"E_STR_KEEP_MINE_SUCCESS", " failed, kept %d"},
            {"E_STR_KEEP_MINE_SUCCESS_AND_FULL", " failed on a full mine"},
            {"E_STR_YOU_WANT_TO_PLUNDER", "You tried "},
            {"E_STR_GRAB_MINE_FAILED", " and lost %d"},
            {"E_STR_CHALLENGE_YOU", " challenged you: "},
            {"E_STR_YOU_CHALLENGE", "You challenged "},
            {"E_STR_YOU_WIN_RANKING_UNCHANGED", "win, same rank"},
            {"E_STR_YOU_WIN_RANK_UP", "win, up %d"},
            {"E_STR_YOU_DEFEATED_RANKING_UNCHANGED", "lost, same rank"},
            {"E_STR_YOU_DEFEATED_RANK_DOWN", "lost, down %d"},
        };
        for (const auto& [key, text] : texts) host_.texts().setText(key, text);
        UiMan::load();
        LegionData::load();
        ChatController::load();
        NewsManager::load();
        // Records the parameter of each bus message, so the size of busParams counts how often the
        // chat list was told.
        UiMan::registerMessage(UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, listener, [this](const std::string&, const Json& param) {
            busParams.push_back(param);
        });
    }

    std::vector<const host::headless::RequestRecord*> polls() { return host_.messages().find("message", "get"); }
    // The gold amounts are negative on purpose, because the sentences show them without the sign:
    // -300 reads as 300. There is no time here; infoOf adds it.
    static Json element(const std::string& type, double succ, double flag) {
        return Json{{"type", type}, {"name", "N"}, {"succ", succ}, {"flag", flag}, {"atkgold", -40}, {"defgold", -300}};
    }
    // The sentence of one element, handed over as the newest news.
    std::string infoOf(Json e) {
        // A rising time puts this element ahead of those from earlier calls, which is what makes
        // front() below the right record to read.
        e["time"] = ++newsTime;
        NewsManager::parseNewsData({{"messages", Json::array({e})}}, false);
        // The fallback keeps a record without a sentence apart from one whose sentence is empty.
        return NewsManager::getNewsData().front().info.value_or("(none)");
    }

    std::int64_t newsTime = 0;
    Lifetime listener;
    std::vector<Json> busParams;
};

TEST_F(NewsManagerTest, LaunchAsksForEverythingAtOnceThenForWhatIsNewEvery30Seconds) {
    host_.server().reply("message", "get", {{"code", 0}, {"data", Json::object()}}).repeat = true;
    NewsManager::launchNews();
    ASSERT_EQ(polls().size(), 1u);
    EXPECT_EQ(polls()[0]->args, (Json{{"all", 1}, {"legion", 0}}));
    EXPECT_NE(polls()[0]->channel, 0);  // the poll's own channel, not the shared one
    // Stops just short of the 30 s interval; the further second below crosses it.
    host_.loop().advance(29.5);
    EXPECT_EQ(polls().size(), 1u);
    // The guild id changes between two polls, and the next one sends legion 1, so the flag is
    // worked out for each request and not once at launch.
    LegionData::getData()["id"] = 12;
    host_.loop().advance(1);
    ASSERT_EQ(polls().size(), 2u);
    EXPECT_EQ(polls()[1]->args, (Json{{"all", 0}, {"legion", 1}}));
    EXPECT_EQ(polls()[1]->channel, polls()[0]->channel);

    // A second launch replaces the timer and asks for everything again.
    NewsManager::launchNews();
    // The relaunch came at 30.5 s, so its timer fires at 60.5 s and this stops at 61 s. The first
    // timer, had it survived, would have fired at 60 s and made a fifth poll.
    host_.loop().advance(30.5);
    ASSERT_EQ(polls().size(), 4u);
    EXPECT_EQ(polls()[2]->args["all"], 1);
    EXPECT_EQ(polls()[3]->args["all"], 0);
    NewsManager::stopNewsSchedule();
    EXPECT_FALSE(NewsManager::scheduleId().has_value());
    host_.loop().advance(60);
    EXPECT_EQ(polls().size(), 4u);
}

// That the marquee looks after the chat list is checked with the marquee (LoudSpeakPanel tests).
TEST_F(NewsManagerTest, AReplyFillsBothStoresThenTellsTheChatList) {
    host_.server().reply("message", "get",
                         {{"code", 0},
                          {"data",
                           {{"messages", Json::array({{{"type", "patrol"}, {"time", 5}}, {{"type", "mine"}, {"time", 9}}})},
                            {"ims", Json::array({{{"uid", 3}, {"content", "hi"}, {"time", 7}}})}}}});
    // The second reply has no data member at all, yet must still lead to a bus message.
    host_.server().reply("message", "get", {{"code", 0}});
    NewsManager::requestNews(true);
    host_.loop().advance(0.1);
    const auto& news = NewsManager::getNewsData();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].type, "mine");  // newest first
    EXPECT_TRUE(news[0].info.has_value());
    EXPECT_EQ(news[1].type, "patrol");
    EXPECT_FALSE(news[1].info.has_value());
    // The element came without a name, and this is the placeholder stored in its place.
    EXPECT_EQ(news[1].name, "xxx");
    EXPECT_EQ(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->size(), 1u);
    EXPECT_EQ(busParams, std::vector<Json>{Json::object()});

    // A reply that brings nothing still tells the list.
    NewsManager::requestNews(false);
    host_.loop().advance(0.1);
    EXPECT_EQ(busParams.size(), 2u);
}

TEST_F(NewsManagerTest, AFailedReplyIsLoggedAndDroppedAndThePollGoesOn) {
    // The first poll takes the failure and the second the good reply, so the single bus message
    // counted at the end belongs to the second.
    host_.server().fail("message", "get", 7, "busy");
    host_.server().reply("message", "get", {{"code", 0}, {"data", Json::object()}});
    NewsManager::launchNews();
    host_.loop().advance(0.1);
    EXPECT_TRUE(host_.console().contains("request error : busy"));
    EXPECT_TRUE(busParams.empty());
    host_.loop().advance(30);
    EXPECT_EQ(busParams.size(), 1u);
}

TEST_F(NewsManagerTest, MineAndArenaSentences) {
    // Sentences are told from the player's side: flag 1 means the player attacked, while succ is
    // the attacker's result. In the arena the player has thus won when succ equals flag, so succ 0
    // with flag 0 and rank 5 reads "win, up 5". Without a rank the place is unchanged. Mine
    // sentences show atkgold when the player attacked and defgold when he was raided.
    const std::vector<std::pair<Json, std::string>> cases = {
        {element("mine", 1, 0), "N plundered 300"},
        {element("mine", 1, 1), "You plundered N taking 40"},
        {element("mine", 0, 0), "N failed, kept 300"},
        {[] { Json e = element("mine", 0, 0); e["full"] = 1; return e; }(), "N failed on a full mine"},
        {element("mine", 0, 1), "You tried N and lost 40"},
        {element("rank", 0, 0), "N challenged you: win, same rank"},
        {element("rank", 1, 0), "N challenged you: lost, same rank"},
        {element("rank", 1, 1), "You challenged Nwin, same rank"},
        {[] { Json e = element("rank", 0, 1); e["rank"] = 3; return e; }(), "You challenged Nlost, down 3"},
        {[] { Json e = element("rank", 0, 0); e["rank"] = 5; return e; }(), "N challenged you: win, up 5"},
    };
    for (const auto& [e, expected] : cases) EXPECT_EQ(infoOf(e), expected) << e.dump();
    EXPECT_EQ(NewsManager::getNewsData().front().succ, 0);  // kept for "rank" only
}

// Three batches bring times 0 to 299. The list ends at 100, so the limit comes to 200 records and
// the oldest 100 were dropped across batches, not within one.
TEST_F(NewsManagerTest, TheNewsListKeepsTheNewestRecordsOfItsWindow) {
    for (int batch = 0; batch < 3; ++batch) {
        Json messages = Json::array();
        for (int i = 0; i < 100; ++i) messages.push_back({{"type", "patrol"}, {"time", batch * 100 + i}});
        NewsManager::parseNewsData({{"messages", messages}}, false);
    }
    const auto& news = NewsManager::getNewsData();
    ASSERT_EQ(news.size(), NewsManager::kNewsLimit);
    EXPECT_EQ(news.front().time, 299);
    EXPECT_EQ(news.back().time, 100);
}

TEST_F(NewsManagerTest, TheAuthKeyNeverReachesALogOrTheRequestDump) {
    host_.player().setAuthKey("secret-auth-0042");
    // The reply echoes the key as chat content, so the check covers logging of received data as
    // well as of the request.
    host_.server().reply("message", "get", {{"code", 0}, {"data", {{"ims", Json::array({{{"content", "secret-auth-0042"}}})}}}});
    NewsManager::requestNews(true);
    host_.loop().advance(0.1);
    for (const auto& line : host_.console().lines()) EXPECT_EQ(line.text.find("secret-auth-0042"), std::string::npos);
    EXPECT_EQ(host_.messages().dump().find("secret-auth-0042"), std::string::npos);
}

TEST_F(NewsManagerTest, AReloadStopsTheOldTimer) {
    host_.server().reply("message", "get", {{"code", 0}}).repeat = true;
    NewsManager::launchNews();
    // Loading again must cancel the running timer. Left alive, it would fire at 30 s and 60 s and
    // bring the count to 3 instead of 1.
    NewsManager::load();
    host_.loop().advance(61);
    EXPECT_EQ(polls().size(), 1u);
}

TEST_F(NewsManagerTest, TheSampleFixtureFeedsTheNewsAndEveryChannel) {
    std::ifstream in(std::string(VESTRANO_SOURCE_DIR) + "/assets/server/news.json");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_GT(host_.server().loadFixtures(Json::parse(text.str())), 0);
    NewsManager::launchNews();
    host_.loop().advance(0.1);
    EXPECT_EQ(NewsManager::getNewsData().size(), 2u);
    for (const char* channel : {CHAT_CHANNEL::WORLD, CHAT_CHANNEL::SPEAK, CHAT_CHANNEL::BULLETIN, CHAT_CHANNEL::LEGION})
        EXPECT_FALSE(ChatController::getNewMsgPool(channel)->empty()) << channel;
    // The second poll needs an answer too, or the bus count below would stay at 1.
    host_.loop().advance(30);
    EXPECT_EQ(polls().size(), 2u);
    EXPECT_EQ(busParams.size(), 2u);
}

}  // namespace
}  // namespace vestrano::testing
