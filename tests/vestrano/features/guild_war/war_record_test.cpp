/*
 * Checks the stored war record and the rules read from it: the opening day, the defaults, which
 * fields a get or a get_enemy replaces, and how malformed input is skipped. Most tests pass JSON
 * straight to setWarData or setEnemyWarData and read the shared record through getWarData. A get
 * rewrites the record with defaults for what is absent, while a get_enemy lays its own parts over
 * what the last get left. The opening tests instead set the device zone, the server's open stamp
 * and the clock, then ask isFuncOpen.
 */
#include <gtest/gtest.h>

#include "guild_war_fixture.h"
#include "vestrano/features/guild_war/war_commands.h"
#include "vestrano/state/user_data.h"

namespace vestrano::testing {
namespace {

constexpr std::int64_t kDay = 86400, kHour = 3600;
// 2026-01-01 00:00 UTC, and the n-th day after it.
constexpr std::int64_t day(int n) { return 1767225600 + n * kDay; }

using WarRecordTest = GuildWarTest;

// The opening day: 05:00 of the fourth game day of the server, in the device's zone.
TEST_F(WarRecordTest, TheWarOpensAtFiveOnTheFourthGameDayInTheDevicesZone) {
    struct Case {
        const char* what;
        int zoneHours;
        std::int64_t opened, now;
        bool open;
        std::int64_t daysLeft;
    };
    // Opened at 10:00, the first game day began at 05:00 of day 0, so the fourth begins at 05:00
    // of day 3.
    const std::int64_t opensUtc = day(3) + 5 * kHour;          // opened day 0 at 10:00 UTC
    // At 03:00 the game day of the evening before is still running and counts as the first, which
    // moves the opening to day 2.
    const std::int64_t opensEarly = day(2) + 5 * kHour;        // opened day 0 at 03:00 UTC
    // 05:00 in +08:00 is 21:00 UTC of the day before, hence the 8 hours taken off.
    const std::int64_t opensEast = day(3) + 5 * kHour - 8 * kHour;  // opened day 0 at 10:00 in +08:00
    // Days left are rounded up: exactly 24 hours before the opening gives 1, one second more gives
    // 2, and 2 days 19 hours gives 3. The last two rows share stamp and clock. With the zone at
    // +08:00 the server opened at 10:00 local time and the war is a second away, while in UTC it
    // opened at 02:00, before the day change, and the war is already on.
    const Case cases[] = {
        {"at the opening moment", 0, day(0) + 10 * kHour, opensUtc, true, 0},
        {"a second before", 0, day(0) + 10 * kHour, opensUtc - 1, false, 1},
        {"at the opening of the server", 0, day(0) + 10 * kHour, day(0) + 10 * kHour, false, 3},
        {"day 3 at 05:00", 0, day(0) + 10 * kHour, day(2) + 5 * kHour, false, 1},
        {"day 3 at 04:59:59", 0, day(0) + 10 * kHour, day(2) + 5 * kHour - 1, false, 2},
        {"opened before 05:00: its game day began the day before", 0, day(0) + 3 * kHour, opensEarly, true, 0},
        {"opened before 05:00, a second before", 0, day(0) + 3 * kHour, opensEarly - 1, false, 1},
        {"east of UTC, at the opening moment", 8, day(0) + 2 * kHour, opensEast, true, 0},
        {"east of UTC, a second before", 8, day(0) + 2 * kHour, opensEast - 1, false, 1},
        {"the same stamp in UTC falls before 05:00", 0, day(0) + 2 * kHour, opensEast - 1, true, 0},
    };
    for (const Case& c : cases) {
        host_.device().setUtcOffset(c.zoneHours * 3600);
        // The stamp is handed over as JSON text with a time field, not as a bare number.
        UserData::setOpenServerDays(Json{{"time", c.opened}}.dump());
        host_.userDataHost().setServerTime(c.now);
        const LegionWarData::Opening got = LegionWarData::isFuncOpen();
        EXPECT_EQ(got.open, c.open) << c.what;
        EXPECT_EQ(got.daysLeft, c.daysLeft) << c.what;
    }
}

TEST_F(WarRecordTest, AGetStoresEveryFieldWithItsDefaultAndSignUpNeedsAPostOfOneToThree) {
    LegionWarData::setWarData(war("fire", 1767250000, {{"position", 3}, {"in_city", 2}}));
    // The reference stays bound to the one shared record, so the second setWarData further down
    // shows through it.
    WarRecord& r = LegionWarData::getWarData();
    EXPECT_EQ(r.progress, "fire");
    EXPECT_EQ(r.leftTime, 1767250000);
    EXPECT_EQ(r.myCityId, 2);
    EXPECT_TRUE(LegionWarData::isCanRegister());
    EXPECT_EQ(r.myInfo.spyCount, 4);
    EXPECT_EQ(r.myInfo.gold, 1200);
    ASSERT_TRUE(r.myCity.count(1));
    EXPECT_EQ(r.myCity.at(1)[1]->name, "Moss");
    EXPECT_TRUE(r.myCity.at(1)[1]->fallen);
    EXPECT_FALSE(r.myCity.at(1)[2].has_value());

    // An empty get resets fields to their defaults instead of keeping the old ones: post 3 becomes
    // -1 and with it the right to sign up goes.
    LegionWarData::setWarData(Json::object());
    EXPECT_EQ(r.progress, "undefined");
    EXPECT_EQ(r.leftTime, 0);
    EXPECT_EQ(r.position, -1);
    EXPECT_EQ(r.myCityId, 0);
    EXPECT_TRUE(r.myCity.empty());
    EXPECT_TRUE(r.warInfo.empty());
    EXPECT_FALSE(LegionWarData::isCanRegister());
    // Writes the post through the reference, so nothing else differs between the rounds. All three
    // values lie outside 1 to 3.
    for (int post : {4, 7, 0}) {
        r.position = post;
        EXPECT_FALSE(LegionWarData::isCanRegister()) << post;
    }
}

TEST_F(WarRecordTest, AGetEnemyKeepsWhatOnlyAGetBrings) {
    LegionWarData::setWarData(war("prepare", 1767250000, {{"position", 2}, {"in_city", 5}}));
    // Empty until a get_enemy arrives, which sets a city list not yet fetched apart from an empty
    // one.
    EXPECT_FALSE(LegionWarData::getWarData().enemyCity.has_value());
    // Has no phase, time, post or own cities, so those must survive from the get. The my_info here
    // replaces the old one whole, and its missing fight count becomes 0 instead of keeping the
    // former figure.
    LegionWarData::setEnemyWarData({{"enemy_city", {{"4", Json::array({{{"uid", 40001}, {"name", "Brand"}}})}}},
                                    {"report", {{"12", {{"name", "Dawn Riders"}, {"guarder", 20}}}}},
                                    {"my_info", {{"spy_count", 9}}}});
    const WarRecord& r = LegionWarData::getWarData();
    EXPECT_EQ(r.progress, "prepare");
    EXPECT_EQ(r.leftTime, 1767250000);
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(r.myCityId, 5);
    EXPECT_TRUE(r.myCity.count(1));
    ASSERT_TRUE(r.enemyCity.has_value());
    EXPECT_EQ(r.enemyCity->at(4)[0]->name, "Brand");
    EXPECT_EQ(r.myInfo.spyCount, 9);
    EXPECT_EQ(r.myInfo.fightCount, 0) << "my_info without a count reads 0 used";
    EXPECT_EQ(LegionWarData::ownReport()->guarder, 20);
    EXPECT_FALSE(LegionWarData::enemyGuildKey().has_value()) << "a report of the own guild alone has no enemy";
}

TEST_F(WarRecordTest, BadInputIsSkippedSlotBySlotAndCityByCity) {
    // City keys 0, 11, x and 03 are dropped, being out of range, no number or written with a
    // leading zero. That leaves 3 and 7. A bad entry costs its own slot or city and not the rest
    // of the reply.
    LegionWarData::setWarData({{"left_time", "1767250000"},
                               {"my_city", {{"0", Json::array()}, {"11", Json::array()}, {"x", Json::array()}, {"03", Json::array()},
                                            {"3", Json::array({nullptr, "Moss", {{"uid", "20003"}, {"name", "Fern"}, {"state", "1"}}})},
                                            {"7", {{"1", {{"uid", 20004}, {"name", "Ash"}}}}}}},
                               {"report", {{"40", {{"name", "North"}}}, {"12", {{"name", "Dawn Riders"}}}, {"7", {{"name", "South"}}},
                                           {"guild", {{"name", "?"}}}, {"9", "not a record"}}}});
    const WarRecord& r = LegionWarData::getWarData();
    EXPECT_EQ(r.leftTime, 1767250000) << "a numeric text";
    ASSERT_EQ(r.myCity.size(), 2u);
    // The third entry keeps its place behind two empty slots, and its uid and state are read from
    // text.
    const GuardSlots& three = r.myCity.at(3);
    EXPECT_FALSE(three[0].has_value());
    EXPECT_FALSE(three[1].has_value()) << "an entry that is no record is an empty slot";
    ASSERT_TRUE(three[2].has_value());
    EXPECT_EQ(three[2]->uid, 20003);
    EXPECT_TRUE(three[2]->fallen);
    EXPECT_EQ(r.myCity.at(7)[0]->name, "Ash") << "slots keyed 1..3";
    EXPECT_EQ(linesHolding("my_city city '11' skipped"), 1);
    // Three guilds: the first other key in numeric order is the enemy.
    EXPECT_EQ(LegionWarData::enemyGuildKey().value_or(""), "7");
    // Key 12 is the own guild, guild is no number and 9 holds no record, which leaves 7 and 40.
    // Compared as text, 40 would come first.
    EXPECT_EQ(LegionWarData::enemyReport()->name, "South");
}

TEST_F(WarRecordTest, HasAwardIsReadAsTrueOneOrTheTextOne) {
    const std::pair<Json, bool> cases[] = {{true, true}, {1, true}, {"1", true}, {0, false}, {false, false}, {"0", false}, {nullptr, false}};
    for (const auto& [value, waits] : cases) {
        Json data = war("guard");
        // The null case adds no has_award at all, so it tests the default and not a null value.
        if (!value.is_null()) data["has_award"] = value;
        // Reads the reply without storing it, so the flag is checked apart from the record and the
        // routing.
        const auto read = guild_war::WarGet().read(data);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->hasAward, waits) << value.dump();
    }
}

// Before the login has delivered the server's open stamp.
class WarRecordBeforeLoginTest : public ScreenTest {
protected:
    // Builds on the plain screen fixture and loads the war module by hand, so no guild war setup
    // runs that could bring an open stamp.
    void SetUp() override {
        ScreenTest::SetUp();
        requireModule(LegionWarController::kModulePath);
    }
};

TEST_F(WarRecordBeforeLoginTest, WithoutAnOpenStampTheServerCountsAsOpenedNow) {
    // Opened at this very moment, the server is in its first game day. The fourth begins more than
    // two and at most three days later, which rounds up to 3.
    host_.userDataHost().setServerTime(day(5) + 5 * kHour);
    const LegionWarData::Opening got = LegionWarData::isFuncOpen();
    EXPECT_FALSE(got.open);
    EXPECT_EQ(got.daysLeft, 3);
    // The fallback still gives an answer, and the missing stamp leaves one line in the log.
    EXPECT_EQ(linesHolding("gave no server_open_time"), 1);
}

}  // namespace
}  // namespace vestrano::testing
