#pragma once
// Calendar operations on the server's clock, in the device's time zone. Times are whole
// seconds since 1970; the zone is a fixed offset (days are 86400 seconds).
#include <cstdint>
#include <string>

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
    [[nodiscard]] int hour() const { return secondOfDay / 3600; }
    [[nodiscard]] int minute() const { return secondOfDay / 60 % 60; }
    [[nodiscard]] int second() const { return secondOfDay % 60; }
};

// A date with its parts zero-padded: the year in four digits, month and day in two.
struct PaddedDate {
    std::string year, month, day;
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

    // The hour of the day at which the events that count from the morning begin a day.
    static constexpr int kDayStartHour = 5;
    // The last 05:00 at or before `t`: a moment before five in the morning belongs to the day before.
    static std::int64_t beginningOfEventDay(std::int64_t t);
    // The date of `t` as year, month and day without leading zeros, joined by full stops ("2026.1.5").
    static std::string dateText(std::int64_t t);
    // The date of `t` with its parts zero-padded ("2026", "01", "05").
    static PaddedDate paddedDate(std::int64_t t);
    // The time of day of `t` as hours, minutes and seconds of two digits each ("05:03:09").
    static std::string clockText(std::int64_t t);
    // Two whole numbers of at least two digits each, joined by a colon ("04:07"): minutes and
    // seconds of a span.
    static std::string pairText(std::int64_t first, std::int64_t second);
};

}  // namespace vestrano
