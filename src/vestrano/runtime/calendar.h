#pragma once
// Calendar operations on the server's clock, in the device's time zone. Times are whole
// seconds since 1970; the zone is a fixed offset (days are 86400 seconds).
#include <cstdint>

namespace vestrano {

struct UtilsModule {
    static constexpr const char* kModulePath = "vestrano/helper/utils";
    static void load() {}  // functions only; nothing to create
};

// A moment's calendar fields in the device's zone.
struct LocalDate {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 4;  // Monday 1 .. Sunday 7
    int secondOfDay = 0;
};

class Time {
public:
    // The device clock.
    static std::int64_t now();
    // 00:00 of the calendar day of `t`.
    static std::int64_t beginningOfOneDay(std::int64_t t);
    // 00:00 of the calendar day of the server time.
    static std::int64_t beginningOfToday();
    // 00:00 of the Monday of the server time's week (from a Sunday, six days back).
    static std::int64_t beginningOfWeek();
    // Weekday of the server time: Monday 1 .. Sunday 7.
    static int currentWeek();

    static LocalDate localDate(std::int64_t t);
};

}  // namespace vestrano
