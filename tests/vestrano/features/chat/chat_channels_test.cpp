/*
 * Tests ChatController as a store with two pools for a channel: new records that a poll delivered
 * and old ones already listed on screen. Replies go in through addNewMsg, where the key picks the
 * channel: ims is world, legiontalks and legionmsg are guild, and headlines split into bulletins
 * and loudspeaker lines. moveNewToOld then carries records from the first pool to the second and
 * returns the ones that are newly listed. The tests also pin the size limit, the sorting by time
 * and the handling of repeated guild events.
 */
#include "vestrano/features/chat/chat_channels.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"

namespace vestrano::testing {
namespace chat_controller_test {

class ChatControllerTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The second address holds "_big" twice, to show that both are replaced when it is turned
        // into an icon path.
        table("role.dat", "Id\tName\tUrl", "5\tROLE_NAME_5\thero/5_big.png\n6\tROLE_NAME_6\thero/boss_big_big.png\n");
        host_.texts().setText("E_STR_CHAT_MSG_SHAKE_GOLD_TREE_DESC", "%s shook the tree");
        host_.texts().setText("E_STR_RED_BAG_CHAT", "red envelope");
        host_.texts().setText("E_STR_CHAT_MSG_SECRET_ROOM_2_DESC", "room of kind 2");
        // Runs last, once the table and texts above are in place.
        ChatController::load();
    }

    static std::vector<std::string> contents(const ChatPool& pool) {
        std::vector<std::string> out;
        for (const auto& r : pool) out.push_back(r.content);
        return out;
    }
    static std::vector<std::int64_t> times(const ChatPool& pool) {
        std::vector<std::int64_t> out;
        for (const auto& r : pool) out.push_back(r.sortTime());
        return out;
    }
    // The sender matters for headlines: uid 0 makes a bulletin, another uid a loudspeaker line.
    static Json message(std::int64_t time, const std::string& content, std::int64_t uid = 20) {
        return Json{{"uid", uid}, {"name", "P"}, {"content", content}, {"time", time}};
    }
    // The name fills the %s of the gold tree text, and flag 2 picks the text for a room of kind 2.
    // The time is fixed at 50, so events built here tie when sorted and their order must come from
    // something else.
    static Json event(const std::string& type, std::int64_t uid = 20) {
        return Json{{"uid", uid}, {"name", "Thorn"}, {"type", type}, {"time", 50}, {"flag", 2}};
    }
};

// The "*|" mark is taken out of a bulletin but stays in a player's line, which is filed as it was
// typed.
TEST_F(ChatControllerTest, HeadlinesWithoutASenderAreBulletinsTheOthersLoudspeakerLines) {
    ChatController::addNewMsg({{"headlines", Json::array({message(1, "Won by *|Moss", 0), message(2, "hi *|x", 77)})}});
    EXPECT_EQ(contents(*ChatController::getNewMsgPool(CHAT_CHANNEL::BULLETIN)), std::vector<std::string>{"Won by Moss"});
    EXPECT_EQ(contents(*ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)), std::vector<std::string>{"hi *|x"});
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->empty());
}

TEST_F(ChatControllerTest, RecordsTakeTheirFieldsAndDefaults) {
    // The first record gives its uid as text, which is read as the number 31. The second has
    // nothing but content, to show the defaults.
    ChatController::addNewMsg({{"ims", Json::array({{{"uid", "31"}, {"name", "Moss"}, {"content", "hello"},
                                                     {"time", 1767243400}, {"level", 18}, {"vip", 2}, {"headpic", 5}},
                                                    Json{{"content", "bare"}}})}});
    const auto pool = ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD);
    ASSERT_EQ(pool->size(), 2u);
    const ChatRecord& bare = pool->front();  // no time sorts as 0, before the other
    EXPECT_EQ(bare.uid, 0);
    EXPECT_EQ(bare.name, "");
    // A missing time stays distinguishable from a real 0, although both sort alike; the chat list
    // relies on this to show an empty time label.
    EXPECT_FALSE(bare.time.has_value());
    EXPECT_EQ(bare.headpic, "");
    EXPECT_FALSE(bare.type.has_value());
    const ChatRecord& full = pool->back();
    EXPECT_EQ(full.uid, 31);
    EXPECT_EQ(full.content, "hello");
    EXPECT_EQ(full.time, 1767243400);
    EXPECT_EQ(full.level, 18);
    EXPECT_EQ(full.vip, 2);
    EXPECT_EQ(full.headpic, "uires/ui_3rd/icon/hero/5_icon.png");
}

// The id may be a number or text. An id outside the table, or a null one, gives an empty path.
TEST_F(ChatControllerTest, HeadIconsComeFromTheHeroTable) {
    EXPECT_EQ(ChatController::headIconOf(5), "uires/ui_3rd/icon/hero/5_icon.png");
    EXPECT_EQ(ChatController::headIconOf("6"), "uires/ui_3rd/icon/hero/boss_icon_icon.png");
    EXPECT_EQ(ChatController::headIconOf(99), "");
    EXPECT_EQ(ChatController::headIconOf(Json()), "");
}

TEST_F(ChatControllerTest, GuildTalkAndGuildEventsGetTheirTexts) {
    Json talks = Json::array({event("talk"), event("cash_tree")});
    talks[0]["content"] = "at nine";
    // The keys become record ids and are ordered as numbers: 3, 12, 7001. As text, "12" would come
    // before "3". The event of unknown kind is still filed, with empty content.
    Json events = {{"12", event("room")}, {"7001", event("red_bag")}, {"3", event("mystery")}};
    ChatController::addNewMsg({{"legiontalks", talks}, {"legionmsg", events}});
    const auto pool = ChatController::getNewMsgPool(CHAT_CHANNEL::LEGION);
    EXPECT_EQ(contents(*pool), (std::vector<std::string>{"at nine", "Thorn shook the tree", "", "room of kind 2", "red envelope"}));
    std::vector<std::int64_t> ids;
    for (const auto& r : *pool) ids.push_back(r.id);
    // Records from a list carry no key and get id 0, so an id identifies guild events but not
    // talk.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{0, 0, 3, 12, 7001}));  // guild events in key order
    EXPECT_EQ((*pool)[3].type, "room");
}

TEST_F(ChatControllerTest, PoolsAreSortedOldestFirstAndHandedOutThemselves) {
    ChatController::addNewMsg({{"ims", Json::array({message(30, "c"), message(10, "a"), message(20, "b")})}});
    auto pool = ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD);
    EXPECT_EQ(contents(*pool), (std::vector<std::string>{"a", "b", "c"}));
    // The handle is the live pool, not a copy, so removing a record through it also shortens what
    // the next caller gets.
    pool->pop_front();
    EXPECT_EQ(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->size(), 2u);

    // A channel that was never used gives an empty pool instead of null, so callers can use the
    // result without a check.
    EXPECT_TRUE(ChatController::getOldMsgPool("never used")->empty());
    // Clearing puts a new pool in place and doesn't empty the old one, so a caller still walking
    // the earlier handle is undisturbed.
    ChatController::clearNewMsgPool(CHAT_CHANNEL::WORLD);
    EXPECT_EQ(contents(*pool), (std::vector<std::string>{"b", "c"}));  // the list handed out earlier keeps its records
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->empty());
}

TEST_F(ChatControllerTest, EveryPoolKeepsTheNewestRecordsOfItsWindow) {
    Json ims = Json::array();
    // Filed newest first, so a limit that just kept the last arrivals would keep 1 to 100; the
    // right result is 51 to 150.
    for (int t = 150; t >= 1; --t) ims.push_back(message(t, std::to_string(t)));
    ChatController::addNewMsg({{"ims", ims}});
    const auto fresh = ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD);
    ASSERT_EQ(fresh->size(), ChatController::kPoolLimit);
    EXPECT_EQ(fresh->front().sortTime(), 51);
    EXPECT_EQ(fresh->back().sortTime(), 150);

    // A list of far more than a pool holds is read only for its newest records, in either order,
    // as a list or a record, with one log line each.
    Json many = Json::array();
    Json keyed = Json::object();
    for (int t = 1; t <= 20000; ++t) many.push_back(message(100000 + t, "w"));
    // Key 1 has the latest time here, 299999, so this list runs newest first while the one above
    // runs oldest first.
    for (int t = 1; t <= 300; ++t) keyed[std::to_string(t)] = message(300000 - t, "g");
    // Cleared so that the exact comparison of log lines below sees just what the next call writes.
    host_.console().clear();
    ChatController::addNewMsg({{"ims", many}, {"legiontalks", keyed}});
    // The handle taken before this call shows the new content. The times of the long list end at
    // 120000, so its newest hundred start at 119901 and push out the earlier records.
    EXPECT_EQ(fresh->front().sortTime(), 100000 + 20000 - 99);
    EXPECT_EQ(fresh->back().sortTime(), 120000);
    const auto guild = ChatController::getNewMsgPool(CHAT_CHANNEL::LEGION);
    ASSERT_EQ(guild->size(), ChatController::kPoolLimit);
    EXPECT_EQ(guild->front().sortTime(), 300000 - 100);
    EXPECT_EQ(guild->back().sortTime(), 300000 - 1);
    EXPECT_EQ(host_.console().shown(), (std::vector<std::string>{"ChatController: a chat list of 20000 elements, the newest 100 read",
                                                                "ChatController: a chat list of 300 elements, the newest 100 read"}));

    // The limit also holds when old records are added one at a time: of 120, the first 20 drop out
    // and 21 is the oldest left.
    for (int t = 1; t <= 120; ++t) {
        ChatRecord r;
        r.time = t;
        ChatController::addOldMsg(CHAT_CHANNEL::LEGION, r);
    }
    const auto old = ChatController::getOldMsgPool(CHAT_CHANNEL::LEGION);
    ASSERT_EQ(old->size(), ChatController::kPoolLimit);
    EXPECT_EQ(old->front().sortTime(), 21);
}

TEST_F(ChatControllerTest, TheRebuildCutKeepsTheNewestRecords) {
    // Added newest first, so cutting by order of arrival would lose the wrong end. Of 35 records,
    // times 1 to 5 go and 6 to 35 stay.
    for (int t = 35; t >= 1; --t) {
        ChatRecord r;
        r.time = t;
        ChatController::addOldMsg(CHAT_CHANNEL::WORLD, r);
    }
    ChatController::keepNewestOldMsgs(CHAT_CHANNEL::WORLD, 30);
    const auto old = ChatController::getOldMsgPool(CHAT_CHANNEL::WORLD);
    ASSERT_EQ(old->size(), 30u);
    EXPECT_EQ(old->front().sortTime(), 6);
    EXPECT_EQ(old->back().sortTime(), 35);  // the newest message is still there
}

// The returned records are the ones the screen has to add, so a repeat must be missing from them;
// otherwise the same envelope would be listed twice.
TEST_F(ChatControllerTest, MovingToTheListDropsGuildEventsItAlreadyHolds) {
    ChatController::addNewMsg({{"legionmsg", {{"7001", event("red_bag")}}}});
    EXPECT_EQ(ChatController::moveNewToOld(CHAT_CHANNEL::LEGION).size(), 1u);

    // The poll delivers the envelope again, with a talk and a second copy of a room event.
    Json talks = Json::array({event("talk")});
    ChatController::addNewMsg({{"legiontalks", talks}, {"legionmsg", {{"7001", event("red_bag")}, {"9", event("room")}}}});
    ChatController::addNewMsg({{"legionmsg", {{"9", event("room")}}}});
    const auto moved = ChatController::moveNewToOld(CHAT_CHANNEL::LEGION);
    std::vector<std::string> kinds;
    for (const auto& r : moved) kinds.push_back(*r.type);
    EXPECT_EQ(kinds, (std::vector<std::string>{"talk", "room"}));
    // The envelope from the first move plus the talk and one room event. The repeats are gone from
    // the new pool too, not left waiting for the next move.
    EXPECT_EQ(ChatController::getOldMsgPool(CHAT_CHANNEL::LEGION)->size(), 3u);
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::LEGION)->empty());

    // Once claimed, the envelope leaves the list, so a later delivery is listed again.
    EXPECT_TRUE(ChatController::removeOldMsg(CHAT_CHANNEL::LEGION, "red_bag", 7001));
    // The result says whether a record was found, so a second claim of the same envelope can be
    // told from the first.
    EXPECT_FALSE(ChatController::removeOldMsg(CHAT_CHANNEL::LEGION, "red_bag", 7001));
    ChatController::addNewMsg({{"legionmsg", {{"7001", event("red_bag")}}}});
    EXPECT_EQ(ChatController::moveNewToOld(CHAT_CHANNEL::LEGION).size(), 1u);
}

// A message counts as unread when it waits in the new pool, comes from someone other than the
// given player and is not a guild event that the old pool already holds.
TEST_F(ChatControllerTest, UnreadGuildMessagesAreOthersNotListedAlready) {
    EXPECT_FALSE(ChatController::hasUnreadLegionMsg(20));
    ChatController::addNewMsg({{"legiontalks", Json::array({event("talk", 20)})}});
    EXPECT_FALSE(ChatController::hasUnreadLegionMsg(20));  // the player's own
    ChatController::addNewMsg({{"legionmsg", {{"5", event("red_bag", 21)}}}});
    EXPECT_TRUE(ChatController::hasUnreadLegionMsg(20));
    ChatController::moveNewToOld(CHAT_CHANNEL::LEGION);
    ChatController::addNewMsg({{"legionmsg", {{"5", event("red_bag", 21)}}}});
    EXPECT_FALSE(ChatController::hasUnreadLegionMsg(20));  // that envelope is listed
}

// Taking a record also removes it, so repeated calls walk the queue from the oldest time on and
// end with an empty result.
TEST_F(ChatControllerTest, TheMarqueeTakesTheOldestWaitingRecord) {
    ChatController::addNewMsg({{"headlines", Json::array({message(9, "later", 5), message(4, "first", 6)})}});
    EXPECT_EQ(ChatController::takeOldestNewMsg(CHAT_CHANNEL::SPEAK)->content, "first");
    EXPECT_EQ(ChatController::takeOldestNewMsg(CHAT_CHANNEL::SPEAK)->content, "later");
    EXPECT_FALSE(ChatController::takeOldestNewMsg(CHAT_CHANNEL::SPEAK).has_value());
}

// A value that is not a list at all is passed over, while a list with a bad element drops that
// element and logs it.
TEST_F(ChatControllerTest, ListsOfTheWrongKindFileNothing) {
    ChatController::addNewMsg({{"ims", "text"}, {"headlines", 5}, {"legionmsg", Json::array({7})}});
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::WORLD)->empty());
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::SPEAK)->empty());
    EXPECT_TRUE(ChatController::getNewMsgPool(CHAT_CHANNEL::LEGION)->empty());
    EXPECT_TRUE(host_.console().contains("a chat element that is not a record is dropped"));
    // A null reply has no expectation after it: the call just has to return without throwing.
    ChatController::addNewMsg(Json());
}

}  // namespace
}  // namespace vestrano::testing
