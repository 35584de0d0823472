#include "vestrano/state/activities.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"

namespace vestrano {
namespace activities_test {

// The device at UTC+8; the server opened at 04:00 local on 2 January 2026, so its first day
// begins at local midnight of that day, 16:00 UTC on 1 January.
constexpr std::int64_t kOpened = 1767283200 + 4 * 3600;
constexpr std::int64_t kDayOne = 1767283200;
constexpr std::int64_t kDay = 86400;

class Activities : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        host_.device().setUtcOffset(8 * 3600);
        table(activities::kTable, "Key\tBoardType\tOpenLevel\tNormalization\tStartTime\tEndTime\tOpenDay\tDuration",
              "tower\t1\t28\t0\t2020:1:1:0:0:0\t2020:1:2:0:0:0\t\t\n"
              "oneride\t1\t15\t0\t\t\t1\t7\n"
              "later\t1\t\t0\t\t\t3\t2\n"
              "dated\t2\t\t0\t2026:1:10:8:0:0\t2026:1:12:8:0:0\t99\t99\n"
              "always\t2\t20\t\t\t\t\t\n"
              "ranged\t2\t\t1\t2026:1:10:8:0:0\t2026:1:11:8:0:0\t\t\n"
              "baddays\t1\t\t0\t\t\tx\t\n"
              "shortend\t2\t\t1\t2026:1:10:8:0:0\t2026:1:11\t\t\n");
    }
    activities::Window windowOf(const char* key, std::optional<std::int64_t> opened = kOpened) {
        return activities::window(*activities::row(key), opened);
    }
};

TEST_F(Activities, WindowsOpenAndCloseOnTheirSecondsBothEndsIncluded) {
    // 10 January 08:00 local is 00:00 UTC.
    constexpr std::int64_t kTenth8 = 1767225600 + 9 * kDay;
    struct Case {
        const char* key;
        std::int64_t start, end;  // the first and the last second open
    };
    const Case cases[] = {
        {"oneride", kDayOne, kDayOne + 7 * kDay},              // day one's midnight to day seven's end
        {"later", kDayOne + 2 * kDay, kDayOne + 4 * kDay},     // days three and four
        {"dated", kTenth8, kTenth8 + 2 * kDay},                // the dates, not the day counts
        {"ranged", kTenth8, kTenth8 + kDay},                   // a permanent row with dates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const activities::Window w = windowOf(c.key);
        EXPECT_FALSE(w.always);
        EXPECT_FALSE(w.holds(c.start - 1));
        EXPECT_TRUE(w.holds(c.start));
        EXPECT_TRUE(w.holds(c.end));
        EXPECT_FALSE(w.holds(c.end + 1));
    }
    EXPECT_TRUE(windowOf("tower").always) << "its past dates are not read";
    EXPECT_TRUE(windowOf("always").always) << "an empty Normalization is a permanent row";
    for (const std::string& line : shown()) EXPECT_EQ(line.find("activities.dat: row"), std::string::npos) << line;
}

TEST_F(Activities, UnreadableCellsReadAsZeroWithOneLineNamingTheRow) {
    // OpenDay "x" and an empty Duration: both 0, so the window is the day before day one.
    const activities::Window days = windowOf("baddays");
    EXPECT_EQ(days.start, static_cast<double>(kDayOne - kDay));
    EXPECT_EQ(days.end, static_cast<double>(kDayOne - kDay));
    // An EndTime of three fields reads as 0: the row never opens.
    const activities::Window end = windowOf("shortend");
    EXPECT_EQ(end.end, 0);
    EXPECT_FALSE(end.holds(1767225600 + 9 * kDay));
    int baddays = 0, shortend = 0;
    for (const std::string& line : shown()) {
        baddays += line.find("row 'baddays'") != std::string::npos;
        shortend += line.find("row 'shortend'") != std::string::npos;
    }
    EXPECT_EQ(baddays, 1);
    EXPECT_EQ(shortend, 1);
    EXPECT_NE(shown().back().find("EndTime '2026:1:11' is not a date"), std::string::npos);
}

TEST_F(Activities, DayCountsNeedTheServersOpeningTime) {
    EXPECT_FALSE(windowOf("oneride", std::nullopt).holds(kDayOne)) << "closed without an opening time";
    EXPECT_TRUE(windowOf("always", std::nullopt).always);
    // isOpen takes the opening time of the login and the time it is given.
    UserData::setOpenServerDays(R"({"time": )" + std::to_string(kOpened) + "}");
    EXPECT_TRUE(activities::isOpen(*activities::row("oneride"), kDayOne + 7 * kDay));
    EXPECT_FALSE(activities::isOpen(*activities::row("oneride"), kDayOne + 7 * kDay + 1));
}

TEST_F(Activities, OpenLevelsAndBoardsAreNumbersOrNone) {
    EXPECT_EQ(activities::openLevel("oneride"), 15);
    EXPECT_EQ(activities::openLevel("later"), std::nullopt) << "empty";
    EXPECT_EQ(activities::openLevel("nosuchkey"), std::nullopt);
    EXPECT_EQ(activities::board(*activities::row("dated")), 2);
}

}  // namespace activities_test
}  // namespace vestrano
