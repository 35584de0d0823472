/*
 * Drives the chat drawer as a player would, by taps, typing and drags, with a host that stands in
 * for server, shop and clock. Incoming chat is filed in ChatController and then announced by a UI
 * message, on which the drawer moves records from the new pool to the old one and lists them.
 * Outgoing actions are checked by the recorded request, and their prepared reply takes effect once
 * the clock is advanced. The guild channel, its buttons and its dots depend on the player having
 * joined a guild, and world and loudspeaker messages depend on the stock of an item.
 */
#include "vestrano/features/chat/chat_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/director.h"
#include "host/objects.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/chat/loudspeaker.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace chat_main_panel_test {

constexpr const char* kName = ChatMainPanel::kScreenName;
// The player's own uid; the drawer compares senders with it to leave out own guild events and to
// keep the dots dark for own messages.
constexpr std::int64_t kMe = 10086;

// Fields in extra are merged last and replace the defaults, which is how type and flag get in.
Json msg(std::int64_t uid, const std::string& name, const std::string& content, std::int64_t time, Json extra = Json::object()) {
    Json m{{"uid", uid}, {"name", name}, {"content", content}, {"time", time}, {"level", 12}, {"vip", 0}};
    m.update(extra);
    return m;
}

// Starts as a level 12 player without a guild, with the drawer already built and still shut.
class ChatMainPanelScreen : public testing::ScreenTest {
protected:
    ChatMainPanelScreen() : ScreenTest(ChatMainPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Filled in before show(), so the drawer is built for this player.
        auto& me = host_.player().mutableValues();
        me.uid = kMe;
        me.name = "Wanderer";
        me.level = 12;
        me.authKey = "secret-key-1";
        ChatMainPanel::show();
        host_.advance(0.1);
        ASSERT_TRUE(present(kName));
    }
    // Changes the guild data and nothing else: the drawer gets no message about it, so tests
    // follow up with a tap or an arrival.
    void joinGuild() { LegionData::getData()["id"] = 5; }
    void setLoudspeakers(std::int64_t id, std::int64_t n) {
        host_.objectStore().setCount(host::OBJECT_TYPE_MATERIAL, id, n);
    }
    // What the poll does with a reply.
    void arrive(const Json& data) {
        // Filing comes before the message, because the drawer reads the pool when it is told; the
        // other way round it would find nothing new.
        ChatController::addNewMsg(data);
        UiMan::sendMessage(UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, Json::object());
    }
    host::Widget w(const std::string& path) { return widget(kName, path); }
    // Looked up afresh at each call, since arrivals and rebuilds change the items.
    std::vector<host::Widget> items() { return w("chat_info_sv").getItems(); }
    // The list's contents from the top: "name : |content", a "+" when the item has a button.
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const host::Widget& item : items())
            out.push_back(item.getChildByName("player_name_tx").getText() + "|" + item.getChildByName("content_tx").getText() +
                          (item.getChildByName("func_btn") ? "+" : ""));
        return out;
    }
    // Goes through the host's typing, which also ends the editing and so runs the word filter;
    // setText on the box does not. An ASSERT in a helper like this leaves just the helper, and the
    // calling test carries on after the failure.
    void typeText(const std::string& text) { ASSERT_EQ(host_.uiSvr().type(w("chat_info_bg_ico"), text), ""); }
    void send() { ASSERT_EQ(tap(kName, "send_btn"), ""); }
    void selectChannel(const std::string& key) { ASSERT_EQ(tap(kName, key + "_btn"), ""); }
    std::vector<std::string> prompts() { return host_.prompts().shownTexts(); }
    // The left edge of the drawer: 0 when it is out, minus its width when it is shut.
    double drawerX() { return w("chat_bg_img").getPosition().x; }
    double drawerWidth() { return w("chat_bg_img").getSize().width; }
    std::size_t sent(const char* module, const char* act) { return host_.messages().find(module, act).size(); }
    const host::headless::RequestRecord* last(const char* module, const char* act) { return host_.messages().last(module, act); }
    std::vector<std::string> seamCalls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& c : seams::calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(ChatMainPanelScreen, OpensShutOverTheCityOnTheWorldChannel) {
    EXPECT_EQ(host_.windows().findShown(kName).getPanelObj().GetRawPanel().getZOrder(), 999999);
    const host::Size win = host::director().getWinSize();
    EXPECT_DOUBLE_EQ(drawerX(), -drawerWidth());
    // The drawer is centred vertically, with half of the height it leaves free below it.
    EXPECT_DOUBLE_EQ(w("chat_bg_img").getPosition().y, (win.height - w("chat_bg_img").getSize().height) / 2);
    EXPECT_EQ(w("world_btn").getTextureNormal(), "uires/ui_3rd/common/button/page_3_selected.png");
    // The button of the channel on show takes no touch, so the current channel cannot be selected
    // again.
    EXPECT_FALSE(w("world_btn").isTouchEnabled());
    EXPECT_TRUE(w("world_btn_font_1_img").isVisible());
    EXPECT_FALSE(w("world_btn_font_2_img").isVisible());
    // No guild: the guild button is grey and disabled.
    EXPECT_FALSE(w("legion_btn").isEnabled());
    EXPECT_TRUE(w("legion_btn_font_2_img").isGrey());
    EXPECT_TRUE(w("loudspeak_btn").isEnabled());
    // The stock over what one message costs.
    EXPECT_EQ(text(kName, "material_info_tx"), "Small loudspeakers 0/1");
}

TEST_F(ChatMainPanelScreen, NewMessagesGoNewestOnTopAsPlainFilteredTextWithTheirTime) {
    // Markup in a name or text must come out as plain characters, or a player could style the
    // list. The filter replaces a text as a whole: one listed word turns "sell cheat here" into
    // "***".
    arrive({{"ims", Json::array({msg(2, "Ann", "hello", 1767243400), msg(3, "<font color=\"#ff0000\">Bo</font>", "a<br/>b", 1767243500),
                                 msg(4, "Cy", "sell cheat here", 1767243600)})}});
    EXPECT_EQ(listed(), (std::vector<std::string>{"Cy : |***", "<font color=\"#ff0000\">Bo</font> : |a<br/>b", "Ann : |hello"}));
    // Listing empties the new pool into the old one, which a later rebuild of the list reads.
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->empty());
    EXPECT_EQ(ChatController::getOldMsgPool(CHAT_CHANNEL::WORLD)->size(), 3u);
    const host::Widget top = items().front();
    EXPECT_EQ(top.getChildByName("time_tx").getText().size(), 5u);  // "hh:mm"
    EXPECT_EQ(top.getChildByName("time_tx").getText()[2], ':');
    EXPECT_DOUBLE_EQ(top.getPosition().x, 205);

    // A record without a time shows an empty time label.
    Json noTime = msg(5, "Dee", "late", 0);
    noTime.erase("time");
    arrive({{"ims", Json::array({noTime})}});
    EXPECT_EQ(items().size(), 4u);
    // The record is looked up by name because its place among the four items is not what this test
    // fixes.
    bool found = false;
    for (const host::Widget& item : items())
        if (item.getChildByName("player_name_tx").getText() == "Dee : ") {
            found = true;
            EXPECT_EQ(item.getChildByName("time_tx").getText(), "");
        }
    EXPECT_TRUE(found);
}

TEST_F(ChatMainPanelScreen, ARebuildKeepsTheThirtyNewestRecords) {
    Json many = Json::array();
    for (int i = 1; i <= 35; ++i) many.push_back(msg(2, "P", "m" + std::to_string(i), 1000 + i));
    // All 35 fit on arrival, as they are under the pool limit; the cut to 30 comes with the
    // rebuild on a channel change.
    arrive({{"ims", many}});
    EXPECT_EQ(items().size(), 35u);
    selectChannel(CHAT_CHANNEL::SPEAK);
    EXPECT_TRUE(items().empty());
    selectChannel(CHAT_CHANNEL::WORLD);
    const auto shown = listed();
    // Times run from 1001 to 1035, so dropping the five oldest leaves m6 to m35. The store is cut
    // together with the list, which keeps the two the same length.
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "P : |m35");  // the newest stays, at the top
    EXPECT_EQ(shown.back(), "P : |m6");
    EXPECT_EQ(ChatController::getOldMsgPool(CHAT_CHANNEL::WORLD)->size(), 30u);

    // Between rebuilds the list keeps no more than the store: the oldest items leave at the bottom.
    for (int batch = 0; batch < 2; ++batch) {
        Json more = Json::array();
        // One batch of 80 stays below the limit of 100, so it is the sum that overflows: 30 and 80
        // make 110, cut to 100, and the second batch pushes out 80 more. The last record is n160.
        for (int i = 1; i <= 80; ++i) more.push_back(msg(2, "P", "n" + std::to_string(batch * 80 + i), 2000 + batch * 80 + i));
        arrive({{"ims", more}});
    }
    EXPECT_EQ(items().size(), ChatController::kPoolLimit);
    EXPECT_EQ(listed().front(), "P : |n160");
}

// Seven records arrive and five are listed. The player's own talk stays, but the own gold tree and
// the own envelope are left out, as their buttons are meant for others. The two talks both have id
// 0 and are still both listed.
TEST_F(ChatMainPanelScreen, GuildEventsCarryButtonsAndThePlayersOwnEventsAreNotListed) {
    joinGuild();
    arrive({{"legiontalks", Json::array({msg(3, "Moss", "Dungeon at nine", 10, {{"type", "talk"}}),
                                         msg(kMe, "Wanderer", "mine", 11, {{"type", "talk"}}),
                                         msg(4, "Thorn", "", 12, {{"type", "cash_tree"}}),
                                         msg(kMe, "Wanderer", "", 13, {{"type", "cash_tree"}})})},
            {"legionmsg", {{"7001", msg(4, "Thorn", "", 14, {{"type", "red_bag"}})},
                           {"7002", msg(3, "Moss", "", 15, {{"type", "room"}, {"flag", 1}})},
                           {"7003", msg(kMe, "Wanderer", "", 16, {{"type", "red_bag"}})}}}});
    ASSERT_EQ(tap(kName, "close_btn"), "");  // the handle's touch selects the guild channel
    const auto shown = listed();
    // Newest on top by time: room 15, envelope 14, gold tree 12, then the talks at 11 and 10.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[3], "Wanderer : |mine");
    EXPECT_EQ(shown[4], "Moss : |Dungeon at nine");
    EXPECT_EQ(shown[0].back(), '+');  // room
    EXPECT_EQ(shown[1].back(), '+');  // red envelope
    EXPECT_EQ(shown[2].back(), '+');  // gold tree
    EXPECT_EQ(items()[0].getChildByName("btn_font_img").getTexture(), "uires/ui_3rd/common/font/qianwangtansuo.png");
    EXPECT_EQ(items()[1].getChildByName("func_btn").getTextureNormal(), "uires/ui_3rd/common/button/green_15_normal.png");
    EXPECT_DOUBLE_EQ(items()[2].getChildByName("func_btn").getSize().width, 120);
    EXPECT_DOUBLE_EQ(items()[2].getChildByName("func_btn").getSize().height, 51);

    // The room: level 12 is below secret_room's 20; at 20 the room's request goes out.
    ASSERT_EQ(host_.touch().tap(items()[0].getChildByName("func_btn")), "");
    EXPECT_EQ(prompts().back(), "Your level is too low for this.");
    host_.player().mutableValues().level = 20;
    ASSERT_EQ(host_.touch().tap(items()[0].getChildByName("func_btn")), "");
    // A count of one also shows that the tap refused at level 12 sent nothing.
    ASSERT_EQ(host_.messages().find("room", "get").size(), 1u);
    // The room is found by the sender's uid, which is 3 for Moss, and not by the event's own id
    // 7002.
    EXPECT_EQ(last("room", "get")->args, (Json{{"room_id", 3}})) << "the sender's room";
    ASSERT_EQ(host_.touch().tap(items()[2].getChildByName("func_btn")), "");
    EXPECT_EQ(host_.messages().find("legion", "get_cash_tree").size(), 1u) << "the gold tree asks for its record";
}

TEST_F(ChatMainPanelScreen, ARedEnvelopeIsListedOnceClaimedOnceAndListedAgainAfterItsClaim) {
    joinGuild();
    const Json bag{{"legionmsg", {{"7001", msg(4, "Thorn", "", 14, {{"type", "red_bag"}})}}}};
    arrive(bag);
    ASSERT_EQ(tap(kName, "close_btn"), "");
    arrive(bag);  // delivered again while its record is in the old pool
    ASSERT_EQ(items().size(), 1u);

    host_.server().reply("redbag", "open_chat_bag",
                         {{"code", 0}, {"data", {{"awards", Json::array({Json::array({"material", 38, 2})})}}}});
    // This handle is kept through the claim, so the check below looks at the button of this very
    // item and not at a later one.
    const host::Widget button = items()[0].getChildByName("func_btn");
    ASSERT_EQ(host_.touch().tap(button), "");
    ASSERT_EQ(host_.touch().tap(button), "");  // a second tap while the first is in flight
    EXPECT_EQ(sent("redbag", "open_chat_bag"), 1u);
    // The id is the key under which the envelope came in legionmsg.
    EXPECT_EQ(last("redbag", "open_chat_bag")->args, (Json{{"id", 7001}}));
    host_.advance(0.5);
    EXPECT_FALSE(button.isVisible());
    EXPECT_EQ(host_.player().getMaterialCount(38), 2);
    EXPECT_TRUE(host_.windows().findShown("gain-one-res-panel"));  // the award pop-up of the first award
    // Taking the record out of the old pool is what allows the next delivery to be listed, since
    // repeats are recognised there.
    EXPECT_TRUE(ChatController::getOldMsgPool(CHAT_CHANNEL::LEGION)->empty());
    arrive(bag);
    // The claimed item stays in the list with its button hidden, and the new delivery is added as
    // a second item.
    EXPECT_EQ(items().size(), 2u);
}

// The button and the record go away when the claim succeeds, not when it is sent, so after an
// error the player can try again.
TEST_F(ChatMainPanelScreen, AFailedClaimKeepsTheButtonAndTheRecord) {
    joinGuild();
    arrive({{"legionmsg", {{"7001", msg(4, "Thorn", "", 14, {{"type", "red_bag"}})}}}});
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.server().fail("redbag", "open_chat_bag", 3, "already empty");
    const host::Widget button = items()[0].getChildByName("func_btn");
    ASSERT_EQ(host_.touch().tap(button), "");
    host_.advance(0.5);
    EXPECT_TRUE(button.isVisible());
    EXPECT_EQ(ChatController::getOldMsgPool(CHAT_CHANNEL::LEGION)->size(), 1u);
    EXPECT_EQ(linesHolding("request error : already empty"), 1);
}

TEST_F(ChatMainPanelScreen, SendingRefusesEmptyAndTooLongTexts) {
    // There are no loudspeakers here, yet the prompt is about the text: the checks on the text
    // come before the one on the stock.
    send();
    EXPECT_EQ(prompts().back(), "Type a message first.");
    typeText(std::string(61, 'a'));  // DialogLimit 60 in the sample pack
    send();
    EXPECT_EQ(prompts().back(), "A message holds at most 60 characters.");
    joinGuild();
    ASSERT_EQ(tap(kName, "close_btn"), "");  // the handle selects the guild channel
    // Exactly 60 characters pass, so the limit is inclusive. The guild channel is used because its
    // messages cost no loudspeaker.
    typeText(std::string(60, 'a'));
    send();
    EXPECT_EQ(sent("message", "legiontalk"), 1u);
    // Confirms that neither of the refused texts went out on the world channel.
    EXPECT_EQ(sent("message", "im"), 0u);
}

TEST_F(ChatMainPanelScreen, TheFilterRunsWhenEditingEndsAndAgainWhenSending) {
    joinGuild();
    ASSERT_EQ(tap(kName, "close_btn"), "");
    typeText("you cheat");
    EXPECT_EQ(host::EditBox(w("chat_info_bg_ico")).getText(), "***");
    // A text set without the end-of-editing event is filtered all the same.
    host::EditBox(w("chat_info_bg_ico")).setText("a scam offer");
    send();
    ASSERT_EQ(sent("message", "legiontalk"), 1u);
    // The request is what counts: the text must be filtered there, whatever the box held.
    EXPECT_EQ(last("message", "legiontalk")->args["content"], "***");
}

TEST_F(ChatMainPanelScreen, AWorldMessageSpendsASmallLoudspeakerAndIsListedOnce) {
    // Two in stock, so that a double charge would show as 0 instead of 1.
    setLoudspeakers(38, 2);
    host_.server().reply("message", "im", {{"code", 0}, {"data", Json::object()}});
    typeText("hi all");
    send();
    send();  // the second tap while the first is in flight sends nothing
    ASSERT_EQ(sent("message", "im"), 1u);
    const Json& args = last("message", "im")->args;
    EXPECT_EQ(args["name"], "Wanderer");
    EXPECT_EQ(args["content"], "hi all");
    // The world request carries the player's key, while the loudspeaker request further down must
    // not.
    EXPECT_EQ(args["key"], "secret-key-1");
    EXPECT_EQ(linesHolding("secret-key-1"), 0);  // never in a log line
    host_.advance(0.5);
    EXPECT_EQ(host_.player().getMaterialCount(38), 1);
    EXPECT_EQ(text(kName, "material_info_tx"), "Small loudspeakers 1/1");
    // The reply holds no message, so the item is made from what the player sent, once the server
    // has accepted it. The blocked second tap leaves one item, not two.
    EXPECT_EQ(listed(), std::vector<std::string>{"Wanderer : |hi all"});
    EXPECT_EQ(host::EditBox(w("chat_info_bg_ico")).getText(), "");
}

// Stock, list and input box change on success alone; after an error the player still has the
// loudspeaker and the text to send again.
TEST_F(ChatMainPanelScreen, AFailedSendTakesNothingAndKeepsTheText) {
    setLoudspeakers(38, 1);
    host_.server().fail("message", "im", 9, "muted");
    typeText("hi all");
    send();
    host_.advance(0.5);
    EXPECT_EQ(host_.player().getMaterialCount(38), 1);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(host::EditBox(w("chat_info_bg_ico")).getText(), "hi all");
    EXPECT_EQ(linesHolding("request error : muted"), 1);
}

TEST_F(ChatMainPanelScreen, WithoutALoudspeakerTheDrawerOffersToBuyOneAndSendsNothing) {
    host_.player().mutableValues().cash = 100;
    typeText("hi all");
    send();
    // Checked first because the next line reads through this pointer.
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "You have no small loudspeaker. Buy one?");
    ASSERT_EQ(host_.messageBoxes().press(host::headless::BoxButton::Confirm), "");
    // The quantity dialog shows the loudspeaker (owned 0) at its shop price of 10.
    const char* dialog = "confirm-buy-vst";
    ASSERT_TRUE(present(dialog));
    EXPECT_EQ(text(dialog, "own_tx"), "Owned: 0");
    EXPECT_EQ(text(dialog, "need_honor_num_tx"), "10");
    EXPECT_EQ(widget(dialog, "material_ico").getTexture(), "uires/ui_3rd/icon/material/small_loudspeaker.png");
    ASSERT_EQ(host_.uiSvr().type(widget(dialog, "number_bg_ico"), "3"), "");

    host_.server().reply("inventory", "buy",
                         {{"code", 0},
                          {"data", {{"cost_type", "cash"}, {"cost_num", -30}, {"awards", Json::array({Json::array({"material", 38, 3})})}}}});
    const std::int64_t cash = host_.player().values().cash;
    ASSERT_EQ(tap(dialog, "buy_btn"), "");
    // The shop's item id 102 is sent, not the material id 38 that the awards use.
    EXPECT_EQ(last("inventory", "buy")->args, (Json{{"id", 102}, {"num", 3}}));
    host_.advance(0.5);
    // The cost arrives as a negative amount and is added: three at 10 each give -30, so 100
    // becomes 70.
    EXPECT_EQ(host_.player().values().cash, cash - 30);
    EXPECT_EQ(text(kName, "material_info_tx"), "Small loudspeakers 3/1");
    EXPECT_EQ(prompts().back(), "Purchase succeeded");
    // Buying doesn't send the text that was waiting; the player has to tap send again.
    EXPECT_EQ(sent("message", "im"), 0u);
}

TEST_F(ChatMainPanelScreen, ALoudspeakerMessageStartsTheMarqueeAndLeavesTheListAlone) {
    requireModule(LoudSpeakPanel::kModulePath);
    // The marquee belongs to another panel, which has to be loaded and created before a
    // loudspeaker message can appear in it.
    createLoudSpeakPanel(host_.windows().getTopView());
    // This channel spends material 39, where the world channel spends 38, so the label has to
    // change with the channel.
    setLoudspeakers(39, 1);
    selectChannel(CHAT_CHANNEL::SPEAK);
    EXPECT_EQ(text(kName, "material_info_tx"), "Big loudspeakers 1/1");
    host_.server().reply("message", "headline", {{"code", 0}, {"data", Json::object()}});
    typeText("big news");
    send();
    EXPECT_FALSE(last("message", "headline")->args.contains("key"));
    host_.advance(0.5);
    const host::Widget marquee = LoudSpeakPanel::marquee();
    EXPECT_TRUE(marquee.isVisible());
    EXPECT_EQ(marquee.getChildByName("say_tx").getText(), "big news");
    // The message is shown by the marquee and not added to the list, even though its own channel
    // is selected.
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(text(kName, "material_info_tx"), "Big loudspeakers 0/1");
}

// One tap on the handle toggles the drawer. It takes no touch while sliding, so a second tap
// cannot turn the drawer around halfway, and the arrow is mirrored while the drawer is out.
TEST_F(ChatMainPanelScreen, TheHandleSlidesTheDrawerOutAndBack) {
    ASSERT_EQ(tap(kName, "close_btn"), "");
    EXPECT_FALSE(w("close_btn").isTouchEnabled());  // during the slide
    host_.advance(0.2);
    EXPECT_DOUBLE_EQ(drawerX(), 0);
    EXPECT_TRUE(w("close_btn").isTouchEnabled());
    EXPECT_DOUBLE_EQ(w("arrow_img").getScaleX(), -1);
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.2);
    EXPECT_DOUBLE_EQ(drawerX(), -drawerWidth());
    EXPECT_DOUBLE_EQ(w("arrow_img").getScaleX(), 1);
}

TEST_F(ChatMainPanelScreen, ADragReleasedAwayFromTheHandleSettlesByHowFarItWent) {
    const host::Rect box = w("close_btn").getWorldBox();
    // The centre of the handle while the drawer is shut. The point is used again for the second
    // drag, which works because the drawer has returned to this place by then.
    const host::Point from{box.x + box.width / 2, box.y + box.height / 2};
    const double width = drawerWidth();
    // Released above the handle, which follows the drag sideways only.
    ASSERT_EQ(host_.touch().press(w("close_btn"), from), "");
    ASSERT_EQ(host_.touch().move({from.x + width * 0.3, from.y + 200}), "");
    EXPECT_DOUBLE_EQ(drawerX(), -width * 0.7);  // the drawer follows the finger
    ASSERT_EQ(host_.touch().move({from.x + width * 2, from.y + 200}), "");
    EXPECT_DOUBLE_EQ(drawerX(), 0);  // no further than open
    // Going back from beyond the end puts the drawer at 0.3 again: the distance counts from the
    // point of the press, not from where the drawer was stopped.
    ASSERT_EQ(host_.touch().move({from.x + width * 0.3, from.y + 200}), "");
    ASSERT_EQ(host_.touch().release(), "");
    host_.advance(0.2);
    // A drag of 0.3 of the width is less than half, so the drawer slides back.
    EXPECT_DOUBLE_EQ(drawerX(), -width);
    ASSERT_EQ(host_.touch().drag(w("close_btn"), from, {from.x + width * 0.7, from.y + 200}), "");
    host_.advance(0.2);
    EXPECT_DOUBLE_EQ(drawerX(), 0);  // more than half: out
    // After drags the handle still answers a plain tap, which here shuts the open drawer.
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.2);
    EXPECT_DOUBLE_EQ(drawerX(), -width);
}

TEST_F(ChatMainPanelScreen, NewGuildMessagesOfOthersLightTheDotsUntilTheDrawerShuts) {
    joinGuild();
    arrive({{"legiontalks", Json::array({msg(3, "Moss", "hi", 10, {{"type", "talk"}})})}});
    EXPECT_TRUE(w("close_btn/point_ico").isVisible());  // the world channel is shown: guild news waits
    EXPECT_TRUE(w("legion_btn/point_ico").isVisible());
    ASSERT_EQ(tap(kName, "close_btn"), "");  // opens on the guild channel, which takes them in
    host_.advance(0.2);
    arrive({{"legiontalks", Json::array({msg(kMe, "Wanderer", "mine", 11, {{"type", "talk"}})})}});
    EXPECT_FALSE(w("close_btn/point_ico").isVisible());  // only the player's own
    // Leaving the guild channel matters: while it is shown, the next message would be listed at
    // once and light no dot.
    selectChannel(CHAT_CHANNEL::WORLD);
    arrive({{"legiontalks", Json::array({msg(3, "Moss", "again", 12, {{"type", "talk"}})})}});
    EXPECT_TRUE(w("legion_btn/point_ico").isVisible());
    ASSERT_EQ(tap(kName, "close_btn"), "");  // shutting hides them
    EXPECT_FALSE(w("close_btn/point_ico").isVisible());
    EXPECT_FALSE(w("legion_btn/point_ico").isVisible());
}

// Closing from outside differs from a tap on the handle in that the handle disappears too, so the
// drawer cannot be opened until the visibility is worked out again from the level: 12 against 8
// shows it, 7 hides it.
TEST_F(ChatMainPanelScreen, TheHostsCloseShutsAndHidesTheHandleUntilTheCityShowsAgain) {
    ASSERT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.2);
    ChatMainPanel_closePanelAndHide();
    host_.advance(0.2);
    EXPECT_DOUBLE_EQ(drawerX(), -drawerWidth());
    EXPECT_FALSE(w("close_btn").isVisible());
    ChatMainPanel_updateCloseBtnVis();  // level 12, ChatOpenLevel 8
    EXPECT_TRUE(w("close_btn").isVisible());
    host_.player().mutableValues().level = 7;
    ChatMainPanel_updateCloseBtnVis();
    EXPECT_FALSE(w("close_btn").isVisible());
}

// Loads the module without calling show(), so the entries exist while the drawer does not.
class ChatMainPanelBeforeTheCity : public testing::ScreenTest {
protected:
    ChatMainPanelBeforeTheCity() : ScreenTest(ChatMainPanel::kModulePath) {}
};

// The host may call these entries before there is a drawer. They must then return null, create no
// panel and raise no script error.
TEST_F(ChatMainPanelBeforeTheCity, TheHostsEntriesDoNothing) {
    EXPECT_EQ(host_.entries().call("ChatMainPanel_updateCloseBtnVis", Json::array()), Json());
    EXPECT_EQ(host_.entries().call("ChatMainPanel_closePanelAndHide", Json::array()), Json());
    EXPECT_FALSE(present(kName));
    EXPECT_EQ(host_.trap().errorCount(), 0);
}

}  // namespace
}  // namespace vestrano
