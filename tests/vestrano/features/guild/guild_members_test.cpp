/*
 * Checks the rules behind the member, applicant and log lists as plain functions, apart from any
 * screen. Some take the stored guild record, which tests build with joinGuild() or edit in place,
 * while others take raw server data or bare numbers. Calendar days depend on the device's UTC
 * offset, so the same moment is read again after the offset is changed. Caps and construction
 * totals come from the level table, where a missing row or cell must give a defined answer. Input
 * left out of a list is also checked through the log lines it causes.
 */
#include "vestrano/features/guild/guild_members.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_members_test {

class GuildMembers : public testing::GuildTest {
protected:
    // Rows are built anew from the record at each call, so a test can store another guild and ask
    // again.
    std::vector<std::int64_t> order() {
        std::vector<std::int64_t> uids;
        for (const MemberRow& row : memberRows(LegionData::getData())) uids.push_back(row.uid);
        return uids;
    }
};

TEST_F(GuildMembers, MembersStandByPostThenPowerWithTheUnknownPowerLastAndEqualsByUid) {
    // Uids 7 and 8 have no post in the second list and so rank as ordinary members; 8 comes before
    // 7 because 800 beats 500. Uid 3 precedes both by post, whatever its power.
    joinGuild({{"1", member("A", 100)}, {"3", member("B", 900)}, {"7", member("C", 500)}, {"8", member("D", 800)}},
              {{"1", 1}, {"3", 3}});
    EXPECT_EQ(order(), (std::vector<std::int64_t>{1, 3, 8, 7}));

    Json noForce = member("E", 0);
    // member() always writes a power, so the field has to be erased to get an entry without one.
    noForce.erase("fight_force");
    joinGuild({{"40", noForce}, {"31", member("F", 300)}, {"30", member("G", 300)}, {"12", member("H", -5)},
               {"50", member("I", 300, {{"fight_force", "lots"}})}, {"2", member("J", 0)}},
              {{"2", 2}});
    // Uid 2 leads by post despite a power of 0. The two with 300 go by uid, then -5 follows, as a
    // known negative power still ranks above an unknown one. Uids 40 and 50 have none and close
    // the list by uid.
    EXPECT_EQ(order(), (std::vector<std::int64_t>{2, 30, 31, 12, 40, 50}))
        << "a member without a power (or a power that is no number) comes last of its post";
    // Index 4 is uid 40: its power stays absent instead of turning into 0, which keeps it apart
    // from a real 0.
    EXPECT_FALSE(memberRows(LegionData::getData())[4].fightForce.has_value());
}

TEST_F(GuildMembers, LastActiveCountsCalendarDaysInTheDevicesZone) {
    struct Case {
        std::int64_t last;
        const char* key;
    };
    // Today is 2026-01-20 at 12:00 UTC.
    const std::int64_t noon = 1767225600 + 19 * 86400 + 12 * 3600;
    // The limits are what matter: four to seven days back share one text, so the 16th and the 13th
    // read alike, and the 12th, eight days back, is long ago. Dates ahead of the clock count as
    // just now, and a date of 0 as long ago.
    const Case cases[] = {
        {20260120, "E_STR_TIME_JUST_NOW"}, {20260119, "E_STR_YESTERDAY"},   {20260118, "E_STR_TWO_DAYS_AGO"},
        {20260117, "E_STR_THREE_DAYS_AGO"}, {20260116, "E_STR_SEVEN_DAYS_AGO"}, {20260113, "E_STR_SEVEN_DAYS_AGO"},
        {20260112, "E_STR_LONG_TIME_AGO"},  {20260125, "E_STR_TIME_JUST_NOW"},  // a day ahead of the clock
        {20251231, "E_STR_LONG_TIME_AGO"},  {20250120, "E_STR_LONG_TIME_AGO"},   {0, "E_STR_LONG_TIME_AGO"},
        {20260220, "E_STR_TIME_JUST_NOW"}, {20270125, "E_STR_TIME_JUST_NOW"},  // ahead of the clock by a month or a year
    };
    for (const Case& c : cases) EXPECT_EQ(lastActiveKey(c.last, noon), c.key) << c.last;

    // The 1st of a month against the last day of the one before reads long ago, not yesterday.
    EXPECT_EQ(lastActiveKey(20260131, 1767225600 + 31 * 86400 + 3600), "E_STR_LONG_TIME_AGO");
    // The same moment is another day in another zone: 2026-01-20 23:30 UTC is the 21st at UTC+1.
    const std::int64_t lateEvening = 1767225600 + 19 * 86400 + 23 * 3600 + 1800;
    EXPECT_EQ(lastActiveKey(20260120, lateEvening), "E_STR_TIME_JUST_NOW");
    // An hour east the clock reads 00:30 on the 21st, so the 20th turns into yesterday.
    host_.device().setUtcOffset(3600);
    EXPECT_EQ(lastActiveKey(20260120, lateEvening), "E_STR_YESTERDAY");
    // Thirteen hours west it is 10:30, still on the 20th, so the stored day is today again.
    host_.device().setUtcOffset(-13 * 3600);
    EXPECT_EQ(lastActiveKey(20260120, lateEvening), "E_STR_TIME_JUST_NOW");
}

TEST_F(GuildMembers, TheConstructionFigureStopsAtItsLevelAndAMissingRowShowsAnUnknownTotal) {
    EXPECT_EQ(constructionFigure(2, 340), "340/2000");
    EXPECT_EQ(constructionFigure(2, 2000), "2000/2000");
    // Points above the level's need are cut to it, so 9000 reads as 2000.
    EXPECT_EQ(constructionFigure(2, 9000), "2000/2000");
    // Without a total to measure against, the points are shown as 0 and not as the 340 passed in.
    EXPECT_EQ(constructionFigure(40, 340), "0/?");
    EXPECT_EQ(linesHolding("legionlevel.dat has no construction points for guild level 40"), 1);
}

TEST_F(GuildMembers, PostCapsComeFromTheLevelsColumnsAndCountTheActingPlayer) {
    // Level 3 caps post 3 at one and post 5 at two; level 2 caps nothing; level 40 has no row.
    struct Case {
        std::int64_t level, post;
        std::optional<std::int64_t> cap;
    };
    // An empty cap means no limit and not a limit of zero. A level without a row gives the same
    // answer as a level that sets no cap.
    const Case cases[] = {{3, 3, 1}, {3, 5, 2}, {3, 1, std::nullopt}, {3, 7, std::nullopt},
                          {2, 3, std::nullopt}, {40, 1, std::nullopt}, {1, 1, 1}, {4, 2, 2}};
    for (const Case& c : cases) EXPECT_EQ(postCap(c.level, c.post), c.cap) << c.level << "/" << c.post;

    joinGuild({{"10086", member("Me", 1)}, {"2", member("B", 1)}, {"3", member("C", 1)}},
              {{"10086", 3}, {"2", 5}}, {{"level", 3}});
    EXPECT_TRUE(postFull(LegionData::getData(), 3)) << "the acting player holds the one place of post 3";
    // One of the two places at post 5 is taken, by uid 2.
    EXPECT_FALSE(postFull(LegionData::getData(), 5));
    EXPECT_FALSE(postFull(LegionData::getData(), 7));
    // Moving uid 3 there fills the second place.
    LegionData::getData()["list"]["3"]["place"] = 5;
    EXPECT_TRUE(postFull(LegionData::getData(), 5));
    // This table has the column for post 1 with an empty cell and none for post 5, which are the
    // two ways a cap can be absent.
    overlay("legionlevel.dat", "levels\nLevel\tMemberMax\tPeopleLimit1\n3\t30\t\n");
    EXPECT_FALSE(postFull(LegionData::getData(), 5)) << "no column: no cap";
    EXPECT_FALSE(postFull(LegionData::getData(), 1)) << "an empty cell: no cap";
}

TEST_F(GuildMembers, TheLeaderGivesAnyPostAndTheOthersOnlyLowPostsToLowMembers) {
    // Runs through all 49 pairs of target post and new post. A leader may do any of them; for
    // others both posts must be 4 or lower in rank, so post 5 for a holder of 4 is allowed, but
    // post 3 for the same member is not.
    for (std::int64_t target = 1; target <= 7; ++target)
        for (std::int64_t post = 1; post <= 7; ++post) {
            EXPECT_TRUE(postButtonEnabled(1, target, post));
            const bool low = target >= 4 && post >= 4;
            // The last actor has no known post and gets the rights of an ordinary member, not
            // those of a leader.
            for (const std::optional<std::int64_t> actor : {std::optional<std::int64_t>(2), std::optional<std::int64_t>(3),
                                                            std::optional<std::int64_t>(7), std::optional<std::int64_t>()})
                EXPECT_EQ(postButtonEnabled(actor, target, post), low) << target << "/" << post;
        }
}

TEST_F(GuildMembers, ApplicantsAreReadEntryByEntry) {
    // A level given as text is converted, and an empty record is kept with defaults. An entry that
    // is no record and a key that is no uid are dropped, each with a log line, without spoiling
    // the rest.
    const auto read = readApplicants(Json{{"30001", {{"icon", 2}, {"level", "27"}, {"name", "Reed"}}},
                                          {"30002", Json::object()},
                                          {"30003", "no record"},
                                          {"x", {{"name", "Nobody"}}}});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].uid, 30001);
    EXPECT_EQ((*read)[0].icon, 2);
    EXPECT_EQ((*read)[0].level, 27);
    EXPECT_EQ((*read)[0].name, "Reed");
    EXPECT_EQ((*read)[1].icon, 1);
    EXPECT_EQ((*read)[1].level, 1);
    EXPECT_EQ((*read)[1].name, "");
    EXPECT_EQ(linesHolding("guild applicants: the entry of"), 2);

    // An empty object and an empty array both stand for no applicants, which is a valid answer and
    // not a failure.
    for (const Json& none : {Json::object(), Json::array()}) {
        const auto empty = readApplicants(none);
        ASSERT_TRUE(empty) << none;
        EXPECT_TRUE(empty->empty());
    }
    // Here the result itself is absent, so a caller can tell an unreadable list from an empty one.
    // An array with content is unreadable too, as its entries have no uid keys.
    for (const Json& bad : {Json(), Json(3), Json("list"), Json::array({1})}) EXPECT_FALSE(readApplicants(bad)) << bad;
}

TEST_F(GuildMembers, TheLogStandsNewestFirstUnderOneHeaderADayInTheDevicesZone) {
    // 2026-01-04 23:59:59, 2026-01-05 00:00:00, 00:00:30 and 2026-01-06 10:00, given out of order.
    const Json log = Json::array({{{"time", 1767571199}, {"content", "Late"}},
                                  {{"time", 1767571200}, {"content", "Midnight"}},
                                  {{"time", 1767657600 + 36000}, {"content", "Morning"}},
                                  {{"time", "soon"}, {"content", "No time"}},
                                  {{"content", "None"}},
                                  {{"time", 1767571230}, {"content", "After"}},
                                  {{"time", 1767571230}, {"content", "Same second"}}});
    const auto entries = readLogEntries(log);
    ASSERT_TRUE(entries);
    // Seven go in, and the two without a numeric time are left out.
    EXPECT_EQ(entries->size(), 5u);
    EXPECT_EQ(linesHolding("has no time, left out"), 2);

    // logRows() runs at each call because days and clock times are worked out there; the entries
    // read earlier hold plain moments and serve for both zones.
    const auto shown = [&] {
        std::vector<std::string> out;
        for (const LogRow& row : logRows(*entries)) out.push_back((row.header ? "# " : "") + row.when + (row.header ? "" : " " + row.content));
        return out;
    };
    // The two entries of 00:00:30 keep the order they were given in, so sorting newest first must
    // not swap equal times.
    EXPECT_EQ(shown(), (std::vector<std::string>{"# 2026/01/06", "10:00:00 Morning", "# 2026/01/05", "00:00:30 After",
                                                 "00:00:30 Same second", "00:00:00 Midnight", "# 2026/01/04", "23:59:59 Late"}));
    // An hour west the entries of the 5th fall on the evening of the 4th, so the header of the 5th
    // disappears and four entries share one day.
    host_.device().setUtcOffset(-3600);
    EXPECT_EQ(shown(), (std::vector<std::string>{"# 2026/01/06", "09:00:00 Morning", "# 2026/01/04", "23:00:30 After",
                                                 "23:00:30 Same second", "23:00:00 Midnight", "22:59:59 Late"}));

    EXPECT_TRUE(logRows({}).empty());
    // An empty object reads as an empty log, whereas text in its place gives no result at all.
    EXPECT_TRUE(readLogEntries(Json::object())->empty());
    EXPECT_FALSE(readLogEntries(Json("none")));
}

}  // namespace guild_members_test
}  // namespace vestrano
