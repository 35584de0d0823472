/*
 * Turns the server's record of the seven-day event into an EventState and answers the screens'
 * questions about it. readState checks the reply entry by entry, so one bad day, page or sale does
 * not lose the others. pageTargets then joins a day's statuses with the table rows and sorts them,
 * while dayDot and pageDot look for rewards waiting to be claimed. Apart from log lines, these
 * functions change nothing outside their results.
 */
#include "vestrano/features/events/seven_days_rules.h"

#include <algorithm>
#include <utility>

#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano::seven_days {

using growth::Target;

// A day the server did not send gives nullptr and, unlike the map's own operator[], adds no entry.
const DayState* EventState::day(int d) const {
    const auto it = days.find(d);
    return it == days.end() ? nullptr : &it->second;
}
DayState* EventState::day(int d) {
    const auto it = days.find(d);
    return it == days.end() ? nullptr : &it->second;
}

namespace {

// A record without a readable remain or buy counts that number as 0; only a value that is no
// record gives no sale.
std::optional<Sale> readSale(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    return Sale{wholeNumber(field(value, "remain")).value_or(0), wholeNumber(field(value, "buy")).value_or(0)};
}

// The day's record has the keys "1" to "3" for target pages and "4" for the sale. Page p is stored
// at index p - 1.
DayState readDay(const std::string& key, const Json& value) {
    DayState day;
    for (int p = 1; p <= kTargetPages; ++p) {
        const Json& page = field(value, std::to_string(p));
        // An absent page is normal and leaves its map empty without a log line.
        if (page.is_null()) continue;
        if (!page.is_object()) {
            cclog("SevenDaysGrowPanel: page " + std::to_string(p) + " of day " + key + " is not a record; left out");
            continue;
        }
        for (const auto& [id, status] : page.items()) day.pages[static_cast<std::size_t>(p - 1)][id] = growth::readStatus(status);
    }
    const Json& sale = field(value, std::to_string(kSalePage));
    day.sale = readSale(sale);
    if (!day.sale && !sale.is_null()) cclog("SevenDaysGrowPanel: the sale of day " + key + " is not a record; left out");
    return day;
}

// Groups: to claim, then not achieved, then everything else.
int groupOf(const std::optional<std::int64_t>& status) {
    if (status == growth::kToClaim) return 0;
    if (status == growth::kNotAchieved) return 1;
    // A claimed target lands here, and so does one without any status, since an empty optional
    // equals neither value above.
    return 2;
}

}  // namespace

std::optional<EventState> readState(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    EventState state;
    state.openDay = wholeNumber(field(data, "open_day")).value_or(0);
    const Json& days = field(data, "day_status");
    if (days.is_object()) {
        for (const auto& [key, value] : days.items()) {
            const std::optional<std::int64_t> d = wholeNumberOfText(key);
            if (!d || *d < 1 || *d > kDays || !value.is_object()) {
                cclog("SevenDaysGrowPanel: day_status entry '" + key + "' is not a day's record; left out");
                continue;
            }
            // If two keys read as the same day, emplace keeps the first record.
            state.days.emplace(static_cast<int>(*d), readDay(key, value));
        }
    }
    const Json& shown = field(data, "show_num");
    if (shown.is_object()) {
        for (const auto& [id, value] : shown.items())
            if (const std::optional<std::int64_t> n = wholeNumber(value)) state.showNum[id] = *n;
    }
    return state;
}

// On event day 9 without a default the screen opens on day 7. Only the top is limited: a day of 0
// stays 0.
int openingDay(const EventState& state, std::optional<int> defaultDay) {
    const std::int64_t day = defaultDay ? *defaultDay : state.openDay;
    return static_cast<int>(std::min<std::int64_t>(day, kDays));
}

std::vector<Target> pageTargets(const EventState& state, int day, int page, const RowPtr& dayRow, const TableMap& targets) {
    std::vector<Target> rows;
    const DayState* d = state.day(day);
    // An unknown day, a missing table row or a page outside 1 to 3 gives an empty list; the page
    // check also guards the array index below.
    if (d == nullptr || !dayRow || page < 1 || page > kTargetPages) return rows;
    const auto& statuses = d->pages[static_cast<std::size_t>(page - 1)];
    const std::optional<std::vector<std::string>> ids = strings::split(dayRow->get("Page" + std::to_string(page)), ",");
    if (!ids) return rows;
    for (const std::string& idText : *ids) {
        if (idText.empty()) continue;
        const RowPtr row = targets.find(idText);
        if (!row) continue;  // a target without its row is not listed
        Target t;
        t.idText = idText;
        // An id that is no whole number becomes 0 and so sorts ahead of the positive ids in its
        // group.
        t.id = wholeNumberOfText(idText).value_or(0);
        t.page = page;
        t.title = row->get("TargetName");
        t.goal = row->get("Param1");
        t.awards = growth::splitAwards(row->get("NewReward"));
        t.hasEquipAward = growth::hasEquipAward(t.awards);
        t.button = growth::readButtonInfo(row->get("ButtonInfo"));
        // The table decides which targets are listed, not the server: one without a status still
        // gets a row, in the last group.
        const auto status = statuses.find(idText);
        if (status != statuses.end()) t.status = status->second;
        // Progress is filled in only while the target is not achieved; other rows keep the
        // default.
        if (t.status == growth::kNotAchieved) {
            const auto shown = state.showNum.find(idText);
            if (shown != state.showNum.end()) t.progress = shown->second;
        }
        rows.push_back(std::move(t));
    }
    // With 5 to claim, 2 not achieved and 1 claimed, the order is 5, 2, 1: the group counts before
    // the id.
    std::stable_sort(rows.begin(), rows.end(), [](const Target& a, const Target& b) {
        const int ga = groupOf(a.status), gb = groupOf(b.status);
        if (ga != gb) return ga < gb;
        return a.id < b.id;
    });
    return rows;
}

// The three answers differ: none for a day without an entry, false for a day with nothing to
// claim, true as soon as one page has a dot.
std::optional<bool> dayDot(const EventState& state, int day) {
    const DayState* d = state.day(day);
    if (d == nullptr) return std::nullopt;
    for (int p = 1; p <= kTargetPages; ++p)
        if (pageDot(state, day, p)) return true;
    return false;
}

bool pageDot(const EventState& state, int day, int page) {
    const DayState* d = state.day(day);
    if (d == nullptr || page < 1 || page > kTargetPages) return false;
    const auto& statuses = d->pages[static_cast<std::size_t>(page - 1)];
    // A page without statuses has no dot.
    return std::any_of(statuses.begin(), statuses.end(), [](const auto& e) { return e.second == growth::kToClaim; });
}

// With a duration of 9 on event day 3 and no shift, 6 days or 518400 seconds are added to now; a
// shift of 1 adds a seventh day. When the event's day is past the duration the result lies before
// now. The saturated steps keep extreme numbers from overflowing.
std::int64_t endTime(std::int64_t now, std::int64_t duration, std::int64_t openDay) {
    const std::int64_t days = addSaturated(subSaturated(duration, openDay), growth::dayStartShift(now));
    return addSaturated(now, mulSaturated(days, 86400));
}

}  // namespace vestrano::seven_days
