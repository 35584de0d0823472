#include "vestrano/runtime/calendar.h"

#include <gtest/gtest.h>

#include "host/headless/user_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace utils_test {

class Calendar : public testing::SystemTest {
protected:
    void at(std::int64_t serverSeconds, int offsetHours) {
        host_.userDataHost().setServerTime(serverSeconds);
        host_.device().setUtcOffset(offsetHours * 3600);
    }
};

// 2026-03-01 was a Sunday; 2026-02-23 the Monday before.
constexpr std::int64_t kSunday0301 = 1772323200;  // 2026-03-01 00:00:00 UTC

TEST_F(Calendar, WeekAndDayInTheDeviceZone) {
    at(kSunday0301 + 10 * 3600, 0);
    EXPECT_EQ(Time::currentWeek(), 7);
    EXPECT_EQ(Time::beginningOfWeek(), kSunday0301 - 6 * 86400);
    EXPECT_EQ(Time::beginningOfToday(), kSunday0301);

    // 23:00 UTC on the Sunday is already Monday 07:00 at UTC+8.
    at(kSunday0301 + 23 * 3600, 8);
    EXPECT_EQ(Time::currentWeek(), 1);
    EXPECT_EQ(Time::beginningOfToday(), kSunday0301 + 86400 - 8 * 3600);
    EXPECT_EQ(Time::beginningOfWeek(), Time::beginningOfToday());

    // West of UTC, midnight is later in UTC terms.
    host_.device().setUtcOffset(-5 * 3600);
    EXPECT_EQ(Time::beginningOfOneDay(kSunday0301 + 3600), kSunday0301 - 86400 + 5 * 3600);
}

TEST_F(Calendar, LoginDayTurnsAtFiveInTheMorning) {
    struct Case {
        std::int64_t server;
        int offsetHours;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 19700101},                               // before the first login
        {0, 8, 19700101},
        {0, -5, 19691231},                              // west of UTC the clock reads 1969
        {kSunday0301 + 5 * 3600 - 1, 0, 20260228},      // 04:59:59 belongs to the day before
        {kSunday0301 + 5 * 3600, 0, 20260301},
        {1767225600 + 1800, 0, 20251231},               // 00:30 on the first of January
        {kSunday0301 - 3 * 3600, 8, 20260301},          // 05:00 on 1 March at UTC+8
    };
    for (const auto& c : cases) {
        at(c.server, c.offsetHours);
        EXPECT_EQ(PlayerCoreData_getCurrentDateDigital(), c.expected) << c.server << " " << c.offsetHours;
    }
}

// The events' day begins at 05:00 on the device's clock: the second before belongs to the day
// before, 05:00 itself to its own day.
TEST_F(Calendar, EventDaysBeginAtFiveOnTheDeviceClock) {
    struct Case {
        std::int64_t t;
        int offsetHours;
        std::int64_t start;
    };
    const Case cases[] = {
        {kSunday0301 + 5 * 3600, 0, kSunday0301 + 5 * 3600},
        {kSunday0301 + 5 * 3600 - 1, 0, kSunday0301 + 5 * 3600 - 86400},
        {kSunday0301 + 23 * 3600, 0, kSunday0301 + 5 * 3600},
        {kSunday0301 - 3 * 3600, 8, kSunday0301 - 3 * 3600},             // 05:00 local at UTC+8
        {kSunday0301 - 3 * 3600 - 1, 8, kSunday0301 - 3 * 3600 - 86400},
        {kSunday0301 + 9 * 3600, -5, kSunday0301 + 10 * 3600 - 86400},  // 04:00 local at UTC-5
    };
    for (const Case& c : cases) {
        host_.device().setUtcOffset(c.offsetHours * 3600);
        EXPECT_EQ(Time::beginningOfEventDay(c.t), c.start) << c.t << " " << c.offsetHours;
    }
}

TEST_F(Calendar, DatesAndTimesOfDayAsTheScreensWriteThem) {
    // 2026-01-05 03:04:09 UTC; at UTC-5 still 4 January, 22:04:09.
    constexpr std::int64_t t = 1767225600 + 4 * 86400 + 3 * 3600 + 4 * 60 + 9;
    host_.device().setUtcOffset(0);
    EXPECT_EQ(Time::dateText(t), "2026.1.5");
    const PaddedDate padded = Time::paddedDate(t);
    EXPECT_EQ(padded.year + "-" + padded.month + "-" + padded.day, "2026-01-05");
    EXPECT_EQ(Time::clockText(t), "03:04:09");
    EXPECT_EQ(Time::localDate(t).hour(), 3);
    host_.device().setUtcOffset(-5 * 3600);
    EXPECT_EQ(Time::dateText(t), "2026.1.4");
    EXPECT_EQ(Time::clockText(t), "22:04:09");
    host_.device().setUtcOffset(0);
    EXPECT_EQ(Time::dateText(kSunday0301 + 9 * 86400 + 86399), "2026.3.10");
    EXPECT_EQ(Time::clockText(kSunday0301 + 86399), "23:59:59");
    EXPECT_EQ(Time::pairText(4, 7), "04:07");
    EXPECT_EQ(Time::pairText(125, 0), "125:00");
}

}  // namespace
}  // namespace vestrano
