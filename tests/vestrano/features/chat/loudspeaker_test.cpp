#include "vestrano/features/chat/loudspeaker.h"

#include <gtest/gtest.h>

#include "host/director.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/city/player_info_frame.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace loudspeakpanel_test {

Json speaker(std::int64_t uid, const std::string& name, const std::string& content, std::int64_t time) {
    return Json{{"uid", uid}, {"name", name}, {"content", content}, {"time", time}, {"level", 9}};
}

class LoudSpeakPanelTest : public testing::ScreenTest {
protected:
    LoudSpeakPanelTest() : ScreenTest(LoudSpeakPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        parent_ = host_.windows().getTopView();
    }
    void create() {
        createLoudSpeakPanel(parent_);
        marquee_ = LoudSpeakPanel::marquee();
        ASSERT_TRUE(marquee_.alive());
    }
    static void arrive(Json headlines) { ChatController::addNewMsg(Json{{"headlines", std::move(headlines)}}); }
    host::Widget part(const char* name) { return marquee_.getChildByName(name); }
    std::string showing() { return marquee_.isVisible() ? part("name_tx").getText() + "|" + part("say_tx").getText() : "(hidden)"; }

    host::Widget parent_, marquee_;
};

TEST_F(LoudSpeakPanelTest, IsInstalledHiddenAndPlacedBelowTheTopOfTheWindow) {
    EXPECT_EQ(linesHolding("[LoudSpeakPanel installed]"), 1);
    create();
    EXPECT_FALSE(marquee_.isVisible());
    EXPECT_EQ(marquee_.getParent(), parent_);
    const host::Size win = host::director().getWinSize();
    const host::Size size = marquee_.getSize();
    EXPECT_DOUBLE_EQ(marquee_.getPosition().x, (win.width - size.width) / 2 + 50);
    EXPECT_DOUBLE_EQ(marquee_.getPosition().y, win.height - size.height - 95);
    // Placed by its lower left corner, so the whole bar lies on the window, 95 below its top,
    // right of the player's frame (its fight force ends before x 230).
    EXPECT_EQ(marquee_.getAnchorPoint().x, 0);
    EXPECT_EQ(marquee_.getAnchorPoint().y, 0);
    // Drawn over the city's frames, whose event buttons share its row.
    EXPECT_GT(marquee_.getZOrder(), PlayerInfoFrame::kZOrder);
}

TEST_F(LoudSpeakPanelTest, LoudspeakerMessagesPassTwiceOldestFirstThenBulletinsThenItHides) {
    create();
    arrive(Json::array({speaker(7, "Newer", "second", 20), speaker(0, "", "Maintenance at noon", 5),
                        speaker(8, "Older", "first", 10)}));
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(showing(), "Older|first");
    EXPECT_EQ(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->size(), 1u);  // left its pool on start
    EXPECT_EQ(part("name_tx").getColor(), COLOR_TYPE::GREEN);
    EXPECT_EQ(part("say_tx").getColor(), COLOR_TYPE::WHITE);

    // The text starts just right of the window and runs out to the left, twice.
    const host::Widget window = part("content_sv");
    const host::Widget say = part("say_tx");
    EXPECT_DOUBLE_EQ(say.getPosition().x, window.getSize().width);
    EXPECT_DOUBLE_EQ(window.getPosition().x, part("name_tx").getPosition().x + part("name_tx").getSize().width + 10);
    host_.advance(6.5);
    EXPECT_DOUBLE_EQ(say.getPosition().x, -say.getSize().width);  // the pause after the first pass
    host_.advance(1);
    EXPECT_GT(say.getPosition().x, 0);  // back at the right for the second pass
    EXPECT_EQ(showing(), "Older|first");
    host_.advance(6.6);  // 14.1 s in
    EXPECT_EQ(showing(), "Newer|second");
    host_.advance(14);
    // A bulletin has no sender: an empty name and red text.
    EXPECT_EQ(showing(), "|Maintenance at noon");
    EXPECT_EQ(part("say_tx").getColor(), COLOR_TYPE::RED);
    host_.advance(14);
    EXPECT_EQ(showing(), "(hidden)");
}

TEST_F(LoudSpeakPanelTest, ACheckDuringARunStartsTheNextAtOnceOnlyWhenOneWaits) {
    create();
    arrive(Json::array({speaker(8, "A", "one", 10)}));
    loudSpeakPanel_checkNewMsg();
    host_.advance(3);
    loudSpeakPanel_checkNewMsg();  // nothing waits: the run goes on
    EXPECT_EQ(showing(), "A|one");
    arrive(Json::array({speaker(9, "B", "two", 11)}));
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(showing(), "B|two");
    EXPECT_DOUBLE_EQ(part("say_tx").getPosition().x, part("content_sv").getSize().width);
    host_.advance(14.1);
    EXPECT_EQ(showing(), "(hidden)");  // the cut message is not shown again
}

TEST_F(LoudSpeakPanelTest, TextsAreFilteredAndShownLiterally) {
    create();
    arrive(Json::array({speaker(8, "A", "buy cheat codes", 10)}));
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(part("say_tx").getText(), "***");
    host_.advance(14.1);
    arrive(Json::array({speaker(8, "<font color=\"#ff0000\">A</font>", "line<br/>break", 11)}));
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(part("say_tx").getText(), "line<br/>break");
    EXPECT_EQ(part("name_tx").getText(), "<font color=\"#ff0000\">A</font>");
}

TEST_F(LoudSpeakPanelTest, WithoutAMarqueeChecksTakeNothingFromThePools) {
    arrive(Json::array({speaker(8, "A", "one", 10)}));
    loudSpeakPanel_checkNewMsg();  // before the main city made it
    EXPECT_EQ(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->size(), 1u);
    create();
    marquee_.removeFromParent();  // the main city's panel is gone
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->size(), 1u);
    // A new city brings a new marquee, which starts the message that waited.
    create();
    loudSpeakPanel_checkNewMsg();
    EXPECT_EQ(showing(), "A|one");
}

TEST_F(LoudSpeakPanelTest, ThePollTellsTheChatListBeforeTheMarqueeTakesItsMessage) {
    create();
    Lifetime listener;
    std::vector<std::size_t> waitingAtBus;
    UiMan::registerMessage(UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, listener, [&](const std::string&, const Json&) {
        waitingAtBus.push_back(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->size());
    });
    host_.server().reply("message", "get",
                         {{"code", 0}, {"data", {{"headlines", Json::array({speaker(8, "A", "hello", 10)})}}}});
    NewsManager::requestNews(true);
    host_.advance(0.1);
    EXPECT_EQ(waitingAtBus, std::vector<std::size_t>{1});
    EXPECT_EQ(showing(), "A|hello");
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->empty());
}

}  // namespace
}  // namespace vestrano
