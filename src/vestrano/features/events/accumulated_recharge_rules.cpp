/*
 * Works out the event's window, the tier reached, the tiers claimed and what the gift screen
 * shows, from the game's tables, the server's opening time and the reply it is given. The
 * functions keep no state and look the tables up on each call; giftView() is fed with the results
 * of reachedTier() and isClaimed().
 */
#include "vestrano/features/events/accumulated_recharge_rules.h"

#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/calendar.h"
#include "vestrano/state/activities.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/user_data.h"

namespace vestrano::accumulated_recharge {

namespace {
constexpr std::int64_t kDay = 86400;

bool isOne(const Json& v) {
    if (v.is_number()) return v.get<double>() == 1;
    return v.is_string() && v.get<std::string>() == "1";
}
}  // namespace

std::optional<Window> window() {
    const std::optional<std::int64_t> opened = UserData::getOpenServerDays();
    const RowPtr row = activities::row(kActivityKey);
    if (!opened || !row) return std::nullopt;
    const double openDay = row->number("OpenDay").value_or(0);
    const double duration = row->number("Duration").value_or(0);
    // OpenDay counts from 1: with OpenDay 3 and Duration 7, the start lies 172800 seconds after
    // the opening's day start, and the end 604800 seconds after that.
    const double start = static_cast<double>(Time::beginningOfEventDay(*opened)) + (openDay - 1) * kDay;
    const double end = start + duration * kDay;
    return Window{clampedAmount(start), clampedAmount(end)};
}

bool isOpenNow() {
    const std::optional<Window> w = window();
    return w && w->holds(UserData::getServerTime());
}

std::int64_t cashOf(const Json& accumulatePay) {
    const Json& cash = field(accumulatePay, "cash");
    if (cash.is_number()) return clampedAmount(cash.get<double>());
    if (cash.is_string())
        if (const std::optional<double> n = toNumber(cash.get<std::string>())) return clampedAmount(*n);
    cclog("recharge gift: cash " + textOf(cash) + " is no number: read as 0");
    return 0;
}

// For example, 305 gives 30 and -5 gives -1, where plain integer division would give 0 for -5.
std::int64_t shownCash(std::int64_t cash) {
    // floor, also below zero
    return cash >= 0 ? cash / 10 : -((-cash + 9) / 10);
}

std::int64_t reachedTier(std::int64_t cash) {
    std::int64_t reached = 0;
    for (const RowPtr& row : GameData::instance().getArrayData(kTierTable)) {
        const std::optional<double> begin = row->number("CashBegin");
        // There is no early exit: a later matching row replaces an earlier one, so the order of
        // the rows decides, not the highest CashBegin.
        if (begin && *begin <= static_cast<double>(cash))
            reached = row->whole("Id").value_or(0);
    }
    return reached;
}

std::int64_t tierCount() { return static_cast<std::int64_t>(GameData::instance().getArrayData(kTierTable).size()); }

// The tier is tested first because the cast would turn a negative one into a huge index.
bool isClaimed(const Json& got, std::int64_t tier) { return tier > 0 && isOne(entry(got, static_cast<std::size_t>(tier))); }

// Counts the marks without looking at their tiers, so the result is the next tier as long as tiers
// are claimed in order from 1. With only tier 1 marked it is 2, and with no marks or a null `got`
// it is 1.
std::int64_t nextTier(const Json& got) {
    std::int64_t n = 1;
    if (got.is_object())
        for (const auto& [key, value] : got.items()) n += isOne(value) ? 1 : 0;
    else if (got.is_array())
        for (const Json& value : got) n += isOne(value) ? 1 : 0;
    return n;
}

std::optional<GiftView> giftView(std::int64_t reached, bool firstClaimed, bool secondClaimed) {
    switch (reached) {
    case 0: return GiftView{1, true, false};
    case 1: return firstClaimed ? GiftView{2, true, false} : GiftView{1, false, true};
    case 2:
        // The first tier goes before the second: with tier 2 reached and nothing claimed, tier 1
        // is offered, then tier 2, and once both are claimed neither button shows.
        if (!firstClaimed) return GiftView{1, false, true};
        return GiftView{2, false, !secondClaimed};
    default: return std::nullopt;
    }
}

std::string heroName(std::int64_t roleId) {
    GameData& data = GameData::instance();
    const Row* row = data.rowOf("role.dat", std::to_string(roleId));
    if (!row) {
        cclog("recharge gift: role.dat has no hero " + std::to_string(roleId) + ": its name stays empty");
        return "";
    }
    return row->get("Name");
}

}  // namespace vestrano::accumulated_recharge
