/*
 * Turns a server reply and three table row lists into one plain state, and answers the screen's
 * questions about that state without changing it. buildState runs first and does the parsing; the
 * functions after it take the finished state and work out the opening day, row order, shop day and
 * red dots. Days and pages are numbered from 1 and stored from 0, so lookups subtract one after a
 * range check. The two date functions need only the current time, and for the rewards also the
 * event's day.
 */
#include "vestrano/features/events/six_days_rules.h"

#include <algorithm>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano::six_days {

using growth::Target;

// Gives null for a day below 1 or past the last page row, so callers test the pointer instead of
// the number. The sign is checked before the cast, because a negative number cast to size_t would
// turn into a huge one.
Day* SprintState::day(int d) {
    if (d < 1 || static_cast<std::size_t>(d) > days.size()) return nullptr;
    return &days[static_cast<std::size_t>(d - 1)];
}
const Day* SprintState::day(int d) const {
    if (d < 1 || static_cast<std::size_t>(d) > days.size()) return nullptr;
    return &days[static_cast<std::size_t>(d - 1)];
}

namespace {

// A count of a reply's record by key: 0 when the record lacks it or it is no number.
std::int64_t countOf(const Json& record, const std::string& key) { return wholeNumber(field(record, key)).value_or(0); }

// A missing, non-numeric or zero period becomes 7. For the event that means no day is today; for
// the shop it is simply the last day of its cycle.
std::int64_t period(const Json& data, std::string_view key) {
    const std::int64_t p = wholeNumber(field(data, key)).value_or(0);
    return p == 0 ? kNoDayToday : p;
}

// A lower group is listed higher. A target with no status matches none of the three comparisons
// and lands in group 3, below the claimed ones.
int todayGroup(const std::optional<std::int64_t>& status) {
    if (status == growth::kToClaim) return 0;
    if (status == growth::kNotAchieved) return 1;
    if (status == growth::kClaimed) return 2;
    return 3;
}

}  // namespace

SprintState buildState(const Tables& tables, const Json& data) {
    SprintState state;
    state.period = period(data, "six_day_period");
    state.shopPeriod = period(data, "shop_period");
    // The number of days follows the rows of the page table. This must come before the targets are
    // read, since a target is accepted only if its day already exists here.
    state.days.resize(tables.pages.size());
    for (std::size_t i = 0; i < tables.pages.size(); ++i)
        for (int p = 1; p <= 4; ++p) state.days[i].titles[static_cast<std::size_t>(p - 1)] = tables.pages[i]->get("PageName" + std::to_string(p));

    const Json& task = field(data, "task");
    const Json& shown = field(data, "show_num");
    for (const RowPtr& row : tables.targets) {
        const std::optional<std::int64_t> id = row->whole("Id");
        const std::optional<std::int64_t> dayNo = row->whole("Day");
        const std::optional<std::int64_t> page = row->whole("Page");
        // The row is tested as a whole before anything is built from it, so the day lookup and
        // page index further down cannot miss.
        if (!id || !dayNo || !page || *page < 1 || *page > kTargetPages || !state.day(static_cast<int>(*dayNo))) {
            cclog("SixDaysGrowPanel: target '" + row->get("Id") + "' has no day page of its own; left out");
            continue;
        }
        Target t;
        t.id = *id;
        t.idText = std::to_string(*id);
        t.page = static_cast<int>(*page);
        t.title = row->get("TargetName");
        t.goal = row->get("TargetParam");
        t.awards = growth::splitAwards(row->get("NewReward"));
        t.hasEquipAward = growth::hasEquipAward(t.awards);
        t.button = growth::readButtonInfo(row->get("ButtonInfo"));
        const Json& status = field(task, t.idText);
        // A target the reply does not mention keeps an empty status, which differs from not
        // achieved: it gets no progress and sorts last on today's page.
        if (!status.is_null()) t.status = growth::readStatus(status);
        const std::string condition = row->get("ConditionType");
        // Progress is looked up by condition type and not by target id, so targets with the same
        // condition show the same count. Daily login targets and those already achieved carry
        // none.
        if (t.status == growth::kNotAchieved && condition != "DailyLogin") {
            if (const std::optional<std::int64_t> n = wholeNumber(field(shown, condition))) t.progress = *n;
        }
        state.day(static_cast<int>(*dayNo))->pages[static_cast<std::size_t>(*page - 1)].push_back(std::move(t));
    }

    const Json& world = field(data, "world_shop");
    const Json& worldBought = field(data, "world_buy_info");
    const Json& localBought = field(data, "local_shop");
    for (const RowPtr& row : tables.goods) {
        const std::optional<std::int64_t> id = row->whole("Id");
        const std::optional<std::int64_t> shopDayNo = row->whole("Day");
        if (!id || !shopDayNo) {
            cclog("SixDaysGrowPanel: goods '" + row->get("Id") + "' has no id or shop day; left out");
            continue;
        }
        Goods g;
        g.id = *id;
        // Only Type 1 is shared stock; another value, or none, makes the goods per player.
        g.shared = row->whole("Type") == std::optional<std::int64_t>(1);
        g.limit = row->whole("Limit").value_or(0);
        g.personLimit = row->whole("PersonLimitNum").value_or(0);
        g.price = row->whole("Price").value_or(0);
        g.award = row->get("Award");
        const std::string key = std::to_string(*id);
        if (g.shared) {
            // A shared stock the server does not report has nothing left to sell.
            g.left = countOf(world, key);
            // The reply counts what the player has bought, while the screen shows what is left: a
            // personal limit of 5 with 2 bought leaves 3.
            g.ownLeft = subSaturated(g.personLimit, countOf(worldBought, key));
        } else {
            // Per-player goods missing from the reply count as 0 bought, so the full limit is
            // left, the opposite of a shared stock missing from its record.
            g.left = subSaturated(g.limit, countOf(localBought, key));
        }
        // Goods keep table order within a shop day. The screen later finds them by their place in
        // this list, so the lists must not be reordered or shortened while it is open.
        state.shop[static_cast<int>(*shopDayNo)].push_back(std::move(g));
    }
    return state;
}

// The result lies within 1..6. A requested day of 9, or a period of 7, both give 1.
int openingDay(const SprintState& state, std::optional<int> defaultDay) {
    const std::int64_t day = defaultDay ? *defaultDay : state.period;
    if (day < 1 || day >= kNoDayToday) return 1;
    return static_cast<int>(day);
}

// Sorts a copy, so the state keeps table order and a row's place on screen says nothing about its
// place in the state.
std::vector<Target> sortedPage(const SprintState& state, int day, int page) {
    const Day* d = state.day(day);
    if (d == nullptr || page < 1 || page > kTargetPages) return {};
    std::vector<Target> rows = d->pages[static_cast<std::size_t>(page - 1)];
    const bool today = state.today(day);
    // Groups count only on today's page. With ids 1 claimed, 2 not achieved and 3 to claim, today
    // shows 3, 2, 1, while another day shows 1, 2, 3.
    std::stable_sort(rows.begin(), rows.end(), [today](const Target& a, const Target& b) {
        if (today) {
            const int ga = todayGroup(a.status), gb = todayGroup(b.status);
            if (ga != gb) return ga < gb;
        }
        return a.id < b.id;
    });
    return rows;
}

int shopDay(const SprintState& state, int day) {
    std::int64_t d = addSaturated(state.shopPeriod, subSaturated(day, state.period));
    // The remainder is taken twice because in C++ it keeps the sign of a negative number. With
    // shop day 2 on event day 4, day 1 gives 2 - 3 = -1; then -2 % 7 is -2, adding 7 gives 5, and
    // the result is shop day 6.
    d = ((d - 1) % kShopCycle + kShopCycle) % kShopCycle + 1;
    return static_cast<int>(d);
}

// The shop page is outside the target pages, so it gives false and never has a dot.
bool pageDot(const SprintState& state, int day, int page) {
    const Day* d = state.day(day);
    if (d == nullptr || page < 1 || page > kTargetPages) return false;
    const auto& rows = d->pages[static_cast<std::size_t>(page - 1)];
    return std::any_of(rows.begin(), rows.end(), [](const Target& t) { return t.status == growth::kToClaim; });
}

// Today plays no part here, so a past day with an unclaimed reward still shows its dot.
bool dayDot(const SprintState& state, int day) {
    for (int p = 1; p <= kTargetPages; ++p)
        if (pageDot(state, day, p)) return true;
    return false;
}

// Moves the time by whole days, so the result keeps the time of day of `now` and is meant to be
// shown as a date.
std::int64_t dayEndTime(std::int64_t now) { return addSaturated(now, 86400 * growth::dayStartShift(now)); }

// Counts the days from the event's day to 7, plus the same shift as the day's end. On day 2 that
// is 5 days plus the shift; at period 7 both dates are equal.
std::int64_t rewardEndTime(std::int64_t now, std::int64_t period) {
    const std::int64_t days = addSaturated(subSaturated(kNoDayToday, period), growth::dayStartShift(now));
    return addSaturated(now, mulSaturated(days, 86400));
}

}  // namespace vestrano::six_days
