/*
 * Turns times in seconds since 1970 into local dates, day and week starts and display texts. The
 * device's UTC offset is added before dividing into whole days and taken off again where the
 * result is a point in time. Today and the current week follow the server's time, while now()
 * reads the device clock.
 */
#include "vestrano/runtime/calendar.h"

#include <fmt/format.h>

#include "host/device.h"
#include "host/host.h"
#include "host/user_data.h"

namespace vestrano {

namespace {
constexpr std::int64_t kDay = 86400;

// Rounds down where plain division cuts toward zero: second -1 belongs to day -1, not day 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::int64_t offset() { return host::device().utcOffsetSeconds(); }
std::int64_t serverTime() { return host::userData().getServerTime(); }

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Counts from 1 March of year 0, which puts the leap day at the end of each counted year.
    z += 719468;
    // The calendar repeats every 400 years, or 146097 days; day 0 (1970-01-01) lands in era 4 at
    // day 135080.
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months run from March as 0, so 10 and 11 are January and February, which belong to the next
    // civil year; hence the added 1 below.
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}
}  // namespace

std::int64_t Time::now() { return host::device().now(); }

LocalDate Time::localDate(std::int64_t t) {
    const std::int64_t local = t + offset();
    const std::int64_t days = floorDiv(local, kDay);
    LocalDate out;
    civilFromDays(days, out.year, out.month, out.day);
    // Monday is 1 and Sunday 7: day 0 gives 3 + 1 = 4. The second modulo keeps days before 1970 in
    // range.
    out.weekday = static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;  // 1970-01-01 was a Thursday
    out.secondOfDay = static_cast<int>(local - days * kDay);
    return out;
}

std::int64_t Time::beginningOfOneDay(std::int64_t t) {
    // With an offset of 3600, time 90000 is local 93600, so its day starts at 86400 - 3600 =
    // 82800.
    return floorDiv(t + offset(), kDay) * kDay - offset();
}

std::int64_t Time::beginningOfToday() { return beginningOfOneDay(serverTime()); }

std::int64_t Time::beginningOfWeek() {
    const std::int64_t t = serverTime();
    // Steps back to Monday: on a Wednesday (3) that is two days.
    return beginningOfOneDay(t) - (localDate(t).weekday - 1) * kDay;
}

int Time::currentWeek() { return localDate(serverTime()).weekday; }

std::int64_t Time::beginningOfEventDay(std::int64_t t) {
    const std::int64_t start = beginningOfOneDay(t) + kDayStartHour * 3600;
    // Hours before the start hour still belong to the previous event day.
    return t < start ? start - kDay : start;
}

std::string Time::dateText(std::int64_t t) {
    const LocalDate d = localDate(t);
    return fmt::format("{}.{}.{}", d.year, d.month, d.day);
}

PaddedDate Time::paddedDate(std::int64_t t) {
    const LocalDate d = localDate(t);
    return {fmt::format("{:04d}", d.year), fmt::format("{:02d}", d.month), fmt::format("{:02d}", d.day)};
}

std::string Time::clockText(std::int64_t t) {
    const LocalDate d = localDate(t);
    return fmt::format("{:02d}:{:02d}:{:02d}", d.hour(), d.minute(), d.second());
}

std::string Time::pairText(std::int64_t first, std::int64_t second) { return fmt::format("{:02d}:{:02d}", first, second); }

}  // namespace vestrano
