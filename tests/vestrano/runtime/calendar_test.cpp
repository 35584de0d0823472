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

}  // namespace
}  // namespace vestrano
