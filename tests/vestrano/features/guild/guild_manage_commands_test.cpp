/*
 * Exercises the guild management commands without a screen, each in up to three steps: check()
 * before sending, argsText() for what is sent, and settle() for the reply. check() gives nothing
 * when the command may go, or a refusal whose text may be empty. settle() is handed the reply as
 * raw text and changes the stored guild record when it applies. Every test starts from the sample
 * guild of five at level 2, led by the player, and reads the result straight from the record.
 */
#include "vestrano/features/guild/guild_manage_commands.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_manage_commands_test {

using testing::kMe;

class GuildManageCommands : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        joinSampleGuild();
    }
    // Dumped to text because settle() parses the reply itself.
    static std::string ok(const Json& data = Json::object()) { return Json{{"code", 0}, {"data", data}}.dump(); }
    // A reference to the live record, so it shows later changes at once; a test that needs the
    // earlier state must copy it.
    static const Json& record() { return LegionData::getData(); }
    static Json place(const char* uid) { return record()["list"][uid]["place"]; }
};

TEST_F(GuildManageCommands, AnApprovedApplicantJoinsAtTheLowestPostOnce) {
    // The date is given as text here, unlike in the other members, and must still be stored as a
    // number.
    const Json reed = member("Reed", 3900, {{"level", 27}, {"date", "20260101"}});
    ASSERT_TRUE(LegionApprove(30001).settle(ok({{"applicant_list", Json::object()}, {"member", reed}})).applied());
    // The sample guild's five members become six.
    EXPECT_EQ(record()["num"], 6);
    // The record uses names of its own: date becomes last, level lv and fight_force fightforce.
    // The place is not in the reply; a newcomer gets 7.
    EXPECT_EQ(record()["list"]["30001"], (Json{{"last", 20260101}, {"honor", 100}, {"lv", 27}, {"name", "Reed"},
                                              {"headpic", 1}, {"fightforce", 3900}, {"place", 7}}));
    // This equals the 100 each of the five earlier members; adding Reed's 100 would make it 600.
    EXPECT_EQ(record()["honor"], 500) << "the guild's honour is not changed";

    // A second approval of one already in the list replaces the entry without counting it again.
    ASSERT_TRUE(LegionApprove(30001).settle(ok({{"applicant_list", Json::array()}, {"member", reed}})).applied());
    EXPECT_EQ(record()["num"], 6);
    // A reply without a member (or with one that is no record) adds nobody.
    ASSERT_TRUE(LegionApprove(30002).settle(ok({{"applicant_list", Json::object()}})).applied());
    ASSERT_TRUE(LegionApprove(30003).settle(ok({{"applicant_list", Json::object()}, {"member", 7}})).applied());
    EXPECT_EQ(record()["num"], 6);
    EXPECT_FALSE(record()["list"].contains("30002"));
    // An unreadable list applies nothing.
    EXPECT_FALSE(LegionApprove(30004).settle(ok({{"applicant_list", 3}, {"member", reed}})).applied());
    EXPECT_FALSE(record()["list"].contains("30004"));
    EXPECT_EQ(Json::parse(LegionApprove(30001).argsText()), (Json{{"uid", 30001}})) << "the uid goes as a number";
    // The key carries the uid, so decisions on different applicants do not block each other, while
    // approving and rejecting the same one share a key.
    EXPECT_NE(LegionApprove(1).inFlightKey(), LegionApprove(2).inFlightKey());
    EXPECT_EQ(LegionApprove(1).inFlightKey(), LegionReject(1).inFlightKey());
}

TEST_F(GuildManageCommands, AKickRemovesTheMemberAndCountsItOffOnce) {
    ASSERT_TRUE(LegionKick(20008).settle(ok()).applied());
    EXPECT_FALSE(record()["list"].contains("20008"));
    EXPECT_EQ(record()["num"], 4);
    // The server may grant a kick twice; the count goes down only if the entry was there to
    // remove, so it stays at 4 and not 3.
    ASSERT_TRUE(LegionKick(20008).settle(ok()).applied());
    EXPECT_EQ(record()["num"], 4) << "a member gone already is not counted off again";
    EXPECT_FALSE(LegionKick(20004).settle(R"({"code": 1, "desc": "no"})").applied());
    EXPECT_TRUE(record()["list"].contains("20004"));
}

TEST_F(GuildManageCommands, APostIsSetAndTheLeaderWhoHandsTheLeadOverBecomesAMember) {
    // Giving a post other than the lead leaves the leader's own post alone.
    ASSERT_TRUE(LegionPosition(20008, 5).settle(ok()).applied());
    EXPECT_EQ(place("20008"), 5);
    EXPECT_EQ(place("10086"), 1);
    // Naming Moss leader also moves the player from 1 to 7, so the guild does not end up with two
    // leaders.
    ASSERT_TRUE(LegionPosition(20001, 1).settle(ok()).applied());
    EXPECT_EQ(place("20001"), 1);
    EXPECT_EQ(place("10086"), 7);
    // An officer who names a leader stays where it is: only a leader hands over.
    setMyPost(2);
    ASSERT_TRUE(LegionPosition(20008, 1).settle(ok()).applied());
    EXPECT_EQ(place("10086"), 2);
}

TEST_F(GuildManageCommands, APostOutsideTheSevenOrOverItsCapIsNotSent) {
    // 0 and 8 lie just outside the valid posts 1 to 7, and -1 covers negative numbers.
    for (const std::int64_t post : {0, 8, -1}) {
        const auto no = LegionPosition(20008, post).check();
        ASSERT_TRUE(no) << post;
        EXPECT_EQ(no->text, "") << "refused without a word";
    }
    // Ash holds post 4 already, but level 2 sets no caps, so a second holder is allowed.
    EXPECT_FALSE(LegionPosition(20008, 4).check());
    // Level 3 caps post 3 at one: Fern holds it.
    LegionData::getData()["lv"] = 3;
    // The cap is counted against the members' places in the record, so changing the level alone is
    // enough to fill the post.
    const auto full = LegionPosition(20008, 3).check();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->text, "This post is full.");
    EXPECT_FALSE(LegionPosition(20008, 1).check()) << "level 3 puts no cap on the lead";
    LegionData::getData()["lv"] = 1;
    // The count does not allow for the leader stepping down: with one place and the player in it,
    // a hand-over at level 1 is refused.
    EXPECT_TRUE(LegionPosition(20001, 1).check()) << "a cap of one leader: the leader counts";
}

TEST_F(GuildManageCommands, LeavingKeepsEverythingButTheIdAndTheLeaderStaysWhileOthersDo) {
    const auto no = LegionDismiss().check();
    ASSERT_TRUE(no);
    EXPECT_EQ(no->text, "The leader cannot leave while the guild has other members.");
    setMyPost(7);
    EXPECT_FALSE(LegionDismiss().check());
    // Copied before settle(), as record() would otherwise show the changed id on both sides of the
    // comparison.
    const Json before = record();
    ASSERT_TRUE(LegionDismiss().settle(ok()).applied());
    Json expected = before;
    expected["id"] = 0;
    EXPECT_EQ(record(), expected);

    // Without a member record nothing is sent, and nothing said.
    LegionData::getData()["list"].erase(std::to_string(kMe));
    // A missing entry differs from a leader held back: both are refused, but this one carries no
    // text.
    const auto unknown = LegionDismiss().check();
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->text, "");
    // A leader alone may leave.
    joinGuild({{"10086", member("Wanderer", 1)}}, {{"10086", 1}});
    EXPECT_FALSE(LegionDismiss().check());
}

TEST_F(GuildManageCommands, SettingsAndTheBulletinTakeWhatWasSent) {
    // The reply holds no data, so the new values must come from the command itself. The level
    // limit is stored as need but sent as level_limit.
    ASSERT_TRUE(LegionSetting(5, 2, 30).settle(ok()).applied());
    EXPECT_EQ(record()["icon"], 5);
    EXPECT_EQ(record()["type"], 2);
    EXPECT_EQ(record()["need"], 30);
    EXPECT_EQ(Json::parse(LegionSetting(5, 2, 30).argsText()), (Json{{"icon", 5}, {"type", 2}, {"level_limit", 30}}));

    // A quote, a backslash, a line break and a tag would each break or alter text that was pasted
    // into the request unescaped.
    const std::string odd = "Say \"hi\"\\\n<b>";
    EXPECT_EQ(Json::parse(LegionModNotice(odd).argsText()), (Json{{"notice", odd}})) << "the text travels as data";
    ASSERT_TRUE(LegionModNotice(odd).settle(ok()).applied());
    EXPECT_EQ(record()["notice"], odd);
}

TEST_F(GuildManageCommands, TheBulletinIsMeasuredAgainstNoticeMaxByTheNameMeasure) {
    // Sixty characters pass and sixty-one do not, so the limit itself is still allowed.
    EXPECT_FALSE(LegionModNotice(std::string(60, 'a')).check());
    const auto long_ = LegionModNotice(std::string(61, 'a')).check();
    ASSERT_TRUE(long_);
    EXPECT_EQ(long_->text, "A bulletin has at most 60 characters.");
    // The replacement table leaves NoticeMax out, and load() is needed for the change to reach the
    // check.
    overlay("legionconfig.dat", "settings\nKey\tValue\nNameMax\t8\n");
    LegionConfig::load();
    EXPECT_TRUE(LegionModNotice("a").check()) << "no NoticeMax: a limit of 0";
    // A length of 0 is not above a limit of 0, so a bulletin can be cleared even then.
    EXPECT_FALSE(LegionModNotice("").check()) << "an empty bulletin still goes";
}

}  // namespace guild_manage_commands_test
}  // namespace vestrano
