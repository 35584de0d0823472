#pragma once
// The six-day sprint: the day pages and the time-limited shop built from the tables and the
// server's counts on every opening. Only today (the event's day) is live: a past day shows its
// targets not achieved as expired and sells nothing, while its achieved targets can still be
// claimed. The shop turns on a seven-day cycle of its own; its goods have a stock per player or
// a stock shared by the whole server with a limit per player. Tables: sixdaypage.dat (a row a
// day, in day order), sixdaytarget.dat (a row a target), timelimitshop.dat (a row a goods).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vestrano/features/events/growth_targets.h"
#include "vestrano/runtime/json.h"
#include "vestrano/state/game_data.h"

namespace vestrano::six_days {

inline constexpr const char* kOwner = "vestrano/panel/activity/six_days/six_days_grow_panel";
inline constexpr const char* kPageTable = "sixdaypage.dat";
inline constexpr const char* kTargetTable = "sixdaytarget.dat";
inline constexpr const char* kShopTable = "timelimitshop.dat";
inline constexpr int kDays = 6;
inline constexpr int kTargetPages = 3;
inline constexpr int kShopPage = 4;
inline constexpr int kShopCycle = 7;
// A period of 0 is the last one.
inline constexpr std::int64_t kNoDayToday = 7;

inline constexpr growth::TargetStyle kStyle{"SixDaysGrowPanel", 3, "ChargeUI", "uires/ui_3rd/common/font/quchongzhi.png", true};

struct Day {
    std::array<std::string, 4> titles;
    std::array<std::vector<growth::Target>, kTargetPages> pages;
};

// One goods of the shop. `left` is the server's stock (shared) or the player's (per player);
// `ownLeft` what the player may still buy of a shared stock.
struct Goods {
    std::int64_t id = 0;
    bool shared = false;
    std::int64_t left = 0;
    std::int64_t ownLeft = 0;
    std::int64_t limit = 0;
    std::int64_t personLimit = 0;
    std::int64_t price = 0;
    std::string award;
    [[nodiscard]] bool buyable() const { return shared ? left > 0 && ownLeft > 0 : left > 0; }
};

struct SprintState {
    std::vector<Day> days;                        // day 1 first
    std::map<int, std::vector<Goods>> shop;       // by shop day
    std::int64_t period = kNoDayToday;            // the event's day; 7 when no day is today
    std::int64_t shopPeriod = kShopCycle;         // the shop's day
    [[nodiscard]] Day* day(int d);
    [[nodiscard]] const Day* day(int d) const;
    [[nodiscard]] bool today(int d) const { return d == period; }
};

// The tables a state is built from.
struct Tables {
    const Rows& pages;
    const Rows& targets;
    const Rows& goods;
};

// The state of a `get_six_day` reply's `data` over the tables: day pages in the order of the
// page table, targets appended to their day's page in table order with their statuses, the shop
// by shop day in table order. A target whose day or page is not one of the table's, and a goods
// or target without a numeric id, is left out with a log line.
[[nodiscard]] SprintState buildState(const Tables& tables, const Json& data);

// The day a screen opens on: `defaultDay` when given, else the event's day; below 1, or 7 and
// above, it is day 1.
[[nodiscard]] int openingDay(const SprintState& state, std::optional<int> defaultDay);

// A page's rows in the order the list shows them: on today, to claim, not achieved, claimed,
// then the rest, each by ascending id; on a past day by ascending id alone.
[[nodiscard]] std::vector<growth::Target> sortedPage(const SprintState& state, int day, int page);

// The shop day shown on `day`: the shop's day moved by the days between `day` and today,
// within 1..7.
[[nodiscard]] int shopDay(const SprintState& state, int day);

[[nodiscard]] bool dayDot(const SprintState& state, int day);
[[nodiscard]] bool pageDot(const SprintState& state, int day, int page);

// The two dates: today's day ends, and the rewards' end.
[[nodiscard]] std::int64_t dayEndTime(std::int64_t now);
[[nodiscard]] std::int64_t rewardEndTime(std::int64_t now, std::int64_t period);

}  // namespace vestrano::six_days
