/*
 * Hands hand-built replies straight to the guild commands' settle() and checks what they leave in
 * LegionData, the static guild record. The fixture wraps a payload as a successful reply, and its
 * result tells whether the command applied it. A test that depends on earlier content first plants
 * it with setData(), then settles a reply and reads the same record back, so leftovers show. The
 * payloads mix numbers, numeric texts and junk to pin which values are converted, defaulted,
 * dropped or refused.
 */
#include "vestrano/features/guild/guild_record.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_commands.h"
#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_record_test {

class GuildRecord : public testing::GuildTest {
protected:
    // Encodes the payload under code 0 and lets the command decode it, so the values pass through
    // JSON text as a real reply's would. False means that the command did not apply the reply.
    template <class Cmd>
    bool settle(const Cmd& cmd, const Json& data) {
        return cmd.settle(json::encode(Json{{"code", 0}, {"data", data}})).applied();
    }
    static const Json& record() { return LegionData::getData(); }
};

TEST_F(GuildRecord, AFetchWithoutAGuildGivesTheGuildlessRecordWithTheReplysLeaveTime) {
    // These values differ from the guildless defaults, so a field that the reply failed to reset
    // would show in the comparison below.
    LegionData::setData({{"id", 7}, {"name", "Old"}, {"type", 2}, {"lv", 5}, {"need", 3}, {"honor", 9},
                         {"list", {{"1", Json::object()}}}});
    // Three shapes of "no guild": null stands for leaving my_legion out altogether, the other two
    // are an empty list and an empty object.
    for (const Json& none : {Json(), Json::array(), Json::object()}) {
        Json data = {{"leave_time", "1767240000"}};
        if (!none.is_null()) data["my_legion"] = none;
        ASSERT_TRUE(settle(LegionGet(), data));
        // Comparing the whole object also catches a missing or surplus key. The leave time arrives
        // as a text and must be stored as a number.
        EXPECT_EQ(record(), (Json{{"id", -1}, {"name", ""}, {"type", 0}, {"icon", -1}, {"lv", 1}, {"num", 0}, {"maxNum", 20},
                                  {"need", 0}, {"notice", ""}, {"honor", 0}, {"exp", 0}, {"list", Json::object()},
                                  {"leave_time", 1767240000}}))
            << none.dump();
    }
    // The record still holds 1767240000 from the loop, so the 0 shows that an absent leave_time
    // resets the field instead of keeping it.
    ASSERT_TRUE(settle(LegionGet(), Json::object()));
    EXPECT_EQ(record()["leave_time"], 0) << "never left: no delay applies";
}

TEST_F(GuildRecord, MembersAreKeyedByUidWithPostsFromTheManagersAndCountedHere) {
    // The same fields come as numbers and as texts. The key "0042" must end up as "42", the power
    // 4100.7 loses its fraction, and the number 1234 becomes a text name. The last two entries are
    // unreadable, one by its key and one by its value.
    const Json members = {
        {"10086", {{"date", 20260101}, {"honor", "120"}, {"level", "30"}, {"name", "Wanderer"}, {"headpic", 1}, {"fight_force", 5200}}},
        {"0042", {{"date", "20251230"}, {"honor", 80}, {"level", 28}, {"name", 1234}, {"headpic", "3"}, {"fight_force", 4100.7}}},
        {"20003", {{"honor", 5}, {"name", "Thorn"}}},
        {"20004", {{"honor", 1}, {"name", "Reed"}}},
        {"abc", {{"honor", 1000}, {"name", "not a uid"}}},
        {"20005", "not a record"},
    };
    // Posts are matched to members by uid. Only the "1" of 0042 is usable: 9 is out of range,
    // "boss" is no number and 99999 has no member, so the other members get post 7.
    const Json managers = {{"0042", "1"}, {"20003", 9}, {"20004", "boss"}, {"99999", 2}};
    ASSERT_TRUE(settle(LegionGet(), {{"my_legion", guild({{"members", members}, {"managers", managers}, {"num", 99}})}}));
    const Json& list = record()["list"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list["10086"], (Json{{"last", 20260101}, {"honor", 120}, {"lv", 30}, {"name", "Wanderer"}, {"headpic", 1},
                                   {"fightforce", 5200}, {"place", 7}}));
    EXPECT_EQ(list["42"], (Json{{"last", 20251230}, {"honor", 80}, {"lv", 28}, {"name", "1234"}, {"headpic", 3},
                                {"fightforce", 4100}, {"place", 1}}));
    EXPECT_EQ(list["20003"]["place"], 7) << "a post outside 1..7 keeps the member ordinary";
    EXPECT_EQ(list["20003"]["last"], 0);
    EXPECT_EQ(list["20004"]["place"], 7);
    EXPECT_FALSE(list.contains("99999")) << "a post without a member adds nobody";
    EXPECT_EQ(record()["num"], 4) << "counted, not the server's 99";
    // The sum of the accepted members: 120 + 80 + 5 + 1. The 1000 of the unreadable entry abc
    // stays out.
    EXPECT_EQ(record()["honor"], 206);
    EXPECT_TRUE(host_.console().contains("member 20003 has the post 9, outside 1..7"));
    EXPECT_TRUE(host_.console().contains("member entry abc cannot be read"));
    EXPECT_TRUE(host_.console().contains("member entry 20005 cannot be read"));
}

TEST_F(GuildRecord, FetchFoundingAndJoinDifferInWhatTheyKeep) {
    struct Case {
        const char* reply;
        Json type, need, leaveTime;
    };
    // Expected type, need and leave time for each reply. Joining keeps the planted type and sets
    // need to -1, while a fetch and a founding take both from the guild object. Only the fetch
    // replaces the leave time.
    const Case cases[] = {
        {"get", 1, 20, 1767200000},
        {"create", 1, 20, 5},
        {"join", "kept", -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Planted anew for each case so that none sees the previous one's result. The text "kept"
        // is no real join rule, so finding it afterwards proves that the field was left alone.
        LegionData::setData({{"type", "kept"}, {"leave_time", 5}});
        const Json g = guild({{"members", {{"1", {{"honor", 3}}}}}});
        const std::string which = c.reply;
        if (which == "get") {
            // A fetch carries the guild under my_legion with the leave time beside it; founding
            // and joining carry it under legion.
            ASSERT_TRUE(settle(LegionGet(), {{"my_legion", g}, {"leave_time", 1767200000}}));
        }
        if (which == "create") {
            ASSERT_TRUE(settle(LegionCreate("Dawn Riders", 3), {{"legion", g}}));
        }
        if (which == "join") {
            ASSERT_TRUE(settle(LegionJoin(12), {{"legion", g}}));
        }
        EXPECT_EQ(record()["id"], 12);
        EXPECT_EQ(record()["name"], "Dawn Riders");
        EXPECT_EQ(record()["icon"], 3);
        EXPECT_EQ(record()["lv"], 2);
        EXPECT_EQ(record()["maxNum"], 25);
        EXPECT_EQ(record()["notice"], "Fight at nine");
        EXPECT_EQ(record()["exp"], 340);
        EXPECT_EQ(record()["num"], 1);
        EXPECT_EQ(record()["honor"], 3);
        EXPECT_EQ(record()["type"], c.type);
        EXPECT_EQ(record()["need"], c.need);
        EXPECT_EQ(record()["leave_time"], c.leaveTime);
    }
}

TEST_F(GuildRecord, FieldsThatAreNoNumbersTakeTheirDefaults) {
    // Numeric texts count as numbers, so "12" and "9" are read. The text "x", a list, a boolean
    // and an object do not, and each such field falls back to its own default: level 1, icon -1,
    // need 0, an empty name.
    ASSERT_TRUE(settle(LegionGet(), {{"my_legion", {{"lid", "12"}, {"level", "x"}, {"icon", Json::array()}, {"point", "9"},
                                                     {"level_limit", true}, {"name", Json::object()}}}}));
    EXPECT_EQ(record()["id"], 12);
    EXPECT_EQ(record()["lv"], 1);
    EXPECT_EQ(record()["icon"], -1);
    EXPECT_EQ(record()["exp"], 9);
    EXPECT_EQ(record()["need"], 0);
    EXPECT_EQ(record()["name"], "");
    EXPECT_EQ(record()["type"], 0);
    EXPECT_EQ(record()["list"], Json::object()) << "no members";
}

TEST_F(GuildRecord, ALevelWithoutARowLeavesTheMemberLimitAbsent) {
    // The old limit of 50 must be gone afterwards: an unknown limit is shown by the missing key,
    // not by a stale or invented number.
    LegionData::setData({{"maxNum", 50}});
    ASSERT_TRUE(settle(LegionGet(), {{"my_legion", guild({{"level", 12}})}}));
    EXPECT_EQ(record()["lv"], 12);
    EXPECT_FALSE(record().contains("maxNum"));
    EXPECT_TRUE(host_.console().contains("legionlevel.dat has no member limit for guild level 12"));
}

TEST_F(GuildRecord, AGuildObjectThatIsNoRecordAppliesNothing) {
    LegionData::setData({{"id", 7}, {"name", "Mine"}});
    // A copy, because record() returns a reference to the live data and would otherwise be
    // compared with itself.
    const Json before = record();
    EXPECT_FALSE(settle(LegionGet(), {{"my_legion", 12}}));
    EXPECT_FALSE(settle(LegionCreate("Dawn", 1), Json::object()));
    EXPECT_FALSE(settle(LegionJoin(12), {{"legion", "joined"}}));
    EXPECT_EQ(record(), before);
    // A join without a guild object filed an application: the record stays too.
    EXPECT_TRUE(settle(LegionJoin(12), {{"legion", Json::array()}}));
    EXPECT_EQ(record(), before);
}

}  // namespace guild_record_test
}  // namespace vestrano
