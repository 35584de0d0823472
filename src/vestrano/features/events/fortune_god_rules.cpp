/*
 * Derives what the fortune god offers from a record, the settings and a given time, and words it
 * for the screen. It keeps no state, so the same inputs give the same answer.
 */
#include "vestrano/features/events/fortune_god_rules.h"

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/game_data.h"

namespace vestrano::fortune_god {

namespace {
std::int64_t setting(const char* key) { return clampedAmount(getGlobalIntegerValue(key, 0)); }
}  // namespace

Record recordOf(const Json& data) {
    return {intField(data, "gold_in_box"), intField(data, "num_total_collect"), intField(data, "num_today_collect"),
            intField(data, "last_collect_date")};
}

std::int64_t cooldownSeconds() { return setting("FortuneGodTimeInterval") * 60; }
std::int64_t dailyCap() { return setting("NumForGod"); }
std::int64_t boxCollects() { return setting("NumForTreasure"); }

// With a last collect at 1000 and an interval of 5 minutes, now 1100 leaves 1000 + 300 - 1100 =
// 200 seconds and now 1300 leaves 0. The saturated steps keep extreme values from overflowing.
std::int64_t cooldownLeft(const Record& r, std::int64_t now) {
    return subSaturated(addSaturated(r.lastCollect, cooldownSeconds()), now);
}
bool capReached(const Record& r) { return r.todayCollects >= dailyCap(); }
bool mayCollect(const Record& r, std::int64_t now) { return cooldownLeft(r, now) <= 0 && !capReached(r); }
// Once the cap is reached, neither this nor mayCollect holds.
bool countdownShown(const Record& r, std::int64_t now) { return cooldownLeft(r, now) > 0 && !capReached(r); }
bool boxReady(const Record& r) { return r.totalCollects >= boxCollects(); }

std::string boxText(const Record& r) {
    // With 10 collects required, 7 made leave 3 to name; 10 or more select the text without a
    // count.
    const std::int64_t left = subSaturated(boxCollects(), r.totalCollects);
    if (left <= 0) return formatText(getLocalString("E_STR_GET_GOLD_MAX_INFO"), {FormatArg(r.goldInBox)});
    return formatText(getLocalString("E_STR_GET_GOLD_INFO"), {FormatArg(r.goldInBox), FormatArg(left)});
}

std::string dayText(const Record& r) {
    return formatText(getLocalString("E_STR_GET_GOLD_TIMES"), {FormatArg(r.todayCollects), FormatArg(dailyCap())});
}

}  // namespace vestrano::fortune_god
