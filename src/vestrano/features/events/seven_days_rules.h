#pragma once
// The seven-day growth event: the state the server keeps (the event's day, each day's target
// statuses and its half-price sale, the progress of counted targets), the target rows of a day's
// page in the order the list shows them, the red dots and the end date. The tables are
// sevendaypage.dat (a row a day) and sevendaytarget.dat (a row a target).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/events/growth_targets.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/game_data.h"

namespace vestrano::seven_days {

inline constexpr const char* kGrowOwner = "vestrano/panel/activity/seven_days/seven_days_grow_panel";
inline constexpr const char* kAdOwner = "vestrano/panel/activity/seven_days/seven_days_ad_panel";
inline constexpr const char* kHelpOwner = "vestrano/panel/activity/seven_days/seven_days_help_panel";
inline constexpr const char* kPageTable = "sevendaypage.dat";
inline constexpr const char* kTargetTable = "sevendaytarget.dat";
inline constexpr int kDays = 7;
inline constexpr int kTargetPages = 3;
inline constexpr int kSalePage = 4;

inline constexpr growth::TargetStyle kStyle{"SevenDaysGrowPanel", 2, "CloseUI", "uires/ui_3rd/common/font/quhuafei.png",
                                            false};

// A day's half-price sale: items still for sale, and how many the player bought.
struct Sale {
    std::int64_t remain = 0;
    std::int64_t buy = 0;
};

// One open day: each target page's statuses by target id (none: unreadable), and its sale.
struct DayState {
    std::array<std::map<std::string, std::optional<std::int64_t>, std::less<>>, kTargetPages> pages;
    std::optional<Sale> sale;  // none: the day has no sale entry
};

struct EventState {
    std::int64_t openDay = 0;
    std::map<int, DayState> days;                 // by day, only the days the server sent
    std::map<std::string, std::int64_t, std::less<>> showNum;  // progress by target id
    [[nodiscard]] const DayState* day(int d) const;
    [[nodiscard]] DayState* day(int d);
    // The event's seven target days are over: a target not achieved shows as expired.
    [[nodiscard]] bool over() const { return openDay > kDays; }
};

// The `data` of a `get_seven_day` reply; none when it is not a record. A day entry, a page or a
// sale that is not a record is left out with a log line.
[[nodiscard]] std::optional<EventState> readState(const Json& data);

// The day a screen opens on: `defaultDay` when given, else the event's day, at most 7.
[[nodiscard]] int openingDay(const EventState& state, std::optional<int> defaultDay);

// Page `page` (1..3) of `day` as rows: the ids of the day's `Page<page>` cell with their
// statuses, to claim first, then not achieved, then the others, each by ascending id; ids
// without a target row are left out.
[[nodiscard]] std::vector<growth::Target> pageTargets(const EventState& state, int day, int page,
                                                      const RowPtr& dayRow, const TableMap& targets);

// A day's red dot: some target of pages 1..3 waits to be claimed; none when the state has no
// entry for the day (its dot is hidden, the tabs' dots left as they are).
[[nodiscard]] std::optional<bool> dayDot(const EventState& state, int day);
[[nodiscard]] bool pageDot(const EventState& state, int day, int page);

// The last day of the event as the end date shows it: `duration` - the event's day days on,
// one more from 05:00.
[[nodiscard]] std::int64_t endTime(std::int64_t now, std::int64_t duration, std::int64_t openDay);

}  // namespace vestrano::seven_days
