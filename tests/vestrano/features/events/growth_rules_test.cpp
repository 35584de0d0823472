/*
 * Checks the rules behind the seven day event and the six day sprint without opening a screen.
 * Server JSON and table rows are first turned into a state, and pages, dots, opening days, dates
 * and shop stock are then derived from that state. Both events share the target helpers for
 * statuses, button forms, awards and looks, but differ in their style, their sorting and how
 * progress is keyed. Most cases use rows built in memory; only the date tests need the system
 * fixture, because they depend on the device's UTC offset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vestrano/features/events/growth_targets.h"
#include "vestrano/features/events/seven_days_rules.h"
#include "vestrano/features/events/six_days_rules.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace growth_rules_test {

using growth::Target;

// Builds a table row from name and text pairs. Cells are text even for numbers, so the rules under
// test have to parse them.
RowPtr row(std::initializer_list<std::pair<const char*, std::string>> fields) {
    auto r = std::make_shared<Row>();
    for (const auto& [k, v] : fields) r->set(k, v);
    return r;
}

// Reduces targets to their ids in the given order, so one comparison checks both which targets are
// listed and how they are sorted.
std::vector<std::int64_t> ids(const std::vector<Target>& rows) {
    std::vector<std::int64_t> out;
    for (const Target& t : rows) out.push_back(t.id);
    return out;
}

TEST(GrowthTargets, StatusesButtonFormsAndAwards) {
    // A status may come as a number or as digits in a string. Other input gives no value rather
    // than 0, since 0 is a real status meaning not achieved.
    EXPECT_EQ(growth::readStatus(Json(1)), 1);
    EXPECT_EQ(growth::readStatus(Json("2")), 2);
    EXPECT_EQ(growth::readStatus(Json("done")), std::nullopt);
    EXPECT_EQ(growth::readStatus(Json::array()), std::nullopt);

    struct Case {
        const char* cell;
        const char* kind;
        const char* key;
    };
    // The cell is split at commas: the first field is the kind and the third the screen key. With
    // fewer fields the key is empty, and a fourth field is ignored.
    for (const Case& c : {Case{"Incomplete", "Incomplete", ""}, Case{"Goto,0,ShopUI", "Goto", "ShopUI"}, Case{"Goto", "Goto", ""},
                          Case{"Goto,0", "Goto", ""}, Case{"Goto,1,CloseUI,extra", "Goto", "CloseUI"}, Case{"", "", ""}}) {
        SCOPED_TRACE(c.cell);
        const growth::ButtonInfo b = growth::readButtonInfo(c.cell);
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(b.goToKey, c.key);
    }

    EXPECT_EQ(growth::splitAwards("user.gold:5#"), (std::vector<std::string>{"user.gold:5"}));
    // Empty pieces from a leading, doubled or trailing # are dropped, so they never reach the
    // award parser, which rejects an empty string.
    EXPECT_EQ(growth::splitAwards("#a.b:1##c.d:2"), (std::vector<std::string>{"a.b:1", "c.d:2"}));
    for (const char* good : {"user.gold:5", "material.6:10", "equip.31:1"}) EXPECT_TRUE(growth::awardParses(good)) << good;
    for (const char* bad : {"gold:5", "user.gold", "user.gold:many", ".gold:5", "not an award", ""})
        EXPECT_FALSE(growth::awardParses(bad)) << bad;
    EXPECT_TRUE(growth::hasEquipAward({"user.gold:5", "godequip.3:1"}));
    EXPECT_TRUE(growth::hasEquipAward({"equip.31:1"}));
    // The part before the dot decides: "user.equip:1" has "equip" only as its key, so it does not
    // count as equipment.
    EXPECT_FALSE(growth::hasEquipAward({"user.equip:1", "material.6:1"}));
}

TEST(GrowthTargets, HowARowLooksByStatusAndEvent) {
    struct Case {
        std::optional<std::int64_t> status;
        const char* button;
        bool expires;
        growth::Look seven, six;
    };
    using L = growth::Look;
    // The button form and the expiry matter only for status 0: a status 1 row stays claimable when
    // the event expires. The two styles part at status 3, which is expired in the sprint and unset
    // in the seven day event.
    const Case cases[] = {
        {0, "Incomplete", false, L::Waiting, L::Waiting},
        {0, "Goto,0,ShopUI", false, L::GoTo, L::GoTo},
        {0, "Goto", false, L::GoTo, L::GoTo},
        {0, "Goto,0,ShopUI", true, L::Expired, L::Expired},
        {0, "Later", false, L::Unset, L::Unset},
        {1, "Incomplete", true, L::Claim, L::Claim},
        {2, "Goto,0,ShopUI", false, L::Claimed, L::Claimed},
        {3, "Incomplete", false, L::Unset, L::Expired},
        {7, "Incomplete", false, L::Unset, L::Unset},
        {std::nullopt, "Incomplete", false, L::Unset, L::Unset},
    };
    for (const Case& c : cases) {
        // The -9 only labels a missing status in the failure message; it is never handed to the
        // rule.
        SCOPED_TRACE(std::to_string(c.status.value_or(-9)) + " " + c.button + (c.expires ? " expiring" : ""));
        Target t;
        t.status = c.status;
        t.button = growth::readButtonInfo(c.button);
        EXPECT_EQ(growth::lookOf(t, seven_days::kStyle, c.expires), c.seven);
        EXPECT_EQ(growth::lookOf(t, six_days::kStyle, c.expires), c.six);
    }
}

TEST(SevenDaysRules, APageListsToClaimThenNotAchievedThenTheRestByIdAndLeavesOutIdsWithoutARow) {
    TableMap targets;
    for (const char* id : {"3", "5", "7", "9", "10", "11"}) targets.set(id, row({{"TargetName", std::string("T") + id}, {"Param1", "4"}}));
    // Target 9 stands on both pages, and the server sends it a status for each: 0 on page 1 and 2
    // on page 2. Statuses must therefore be looked up by page as well as by id.
    const RowPtr day = row({{"Page1", "5,9,7,3"}, {"Page2", "10,404,11,9"}});
    const std::optional<seven_days::EventState> state = seven_days::readState(Json{
        {"open_day", "3"},
        {"day_status", {{"2", {{"1", {{"5", 2}, {"9", 0}, {"7", 1}, {"3", "0"}}}, {"2", {{"10", "x"}, {"404", 1}, {"9", 2}}}}},
                        {"9", {{"1", {{"1", 1}}}}}, {"3", "late"}}},
        {"show_num", {{"3", 2}, {"5", 9}}}});
    ASSERT_TRUE(state);
    EXPECT_EQ(state->openDay, 3);
    EXPECT_EQ(state->days.size(), 1u) << "days outside 1..7 and entries that are no record are left out";
    const std::vector<Target> page1 = seven_days::pageTargets(*state, 2, 1, day, targets);
    // Target 7 has status 1 and comes first, 3 and 9 have status 0 and follow by id, and the
    // claimed 5 ends the list. The order "5,9,7,3" in the day's row plays no part.
    EXPECT_EQ(ids(page1), (std::vector<std::int64_t>{7, 3, 9, 5}));
    EXPECT_EQ(page1[1].progress, 2) << "a counted target not achieved shows its progress";
    // The server did send a count of 9 for target 5, so it is the claimed status that suppresses
    // the progress.
    EXPECT_EQ(page1[3].progress, std::nullopt) << "a claimed one does not";
    // 404 has no row; 10's status is unreadable and 11 has none: both among the rest, by id.
    EXPECT_EQ(ids(seven_days::pageTargets(*state, 2, 2, day, targets)), (std::vector<std::int64_t>{9, 10, 11}));
    EXPECT_TRUE(seven_days::pageTargets(*state, 1, 1, day, targets).empty()) << "a day the server did not send";

    EXPECT_EQ(seven_days::dayDot(*state, 2), true) << "7 waits on page 1";
    EXPECT_TRUE(seven_days::pageDot(*state, 2, 1));
    EXPECT_TRUE(seven_days::pageDot(*state, 2, 2)) << "404 counts although it has no row";
    // No value is kept apart from false: the server sent nothing for day 1, which differs from a
    // day with nothing to claim.
    EXPECT_EQ(seven_days::dayDot(*state, 1), std::nullopt);
}

TEST(SevenDaysRules, TheOpeningDayIsHeldToTheSeventh) {
    seven_days::EventState s;
    // Without a given day, 9 is cut to 7 while 0 passes through unchanged. A given day wins over
    // the server's, so 9 with 1 given opens day 1.
    for (const auto& [openDay, given, want] : {std::tuple{3, std::optional<int>{}, 3}, std::tuple{9, std::optional<int>{}, 7},
                                               std::tuple{9, std::optional<int>{1}, 1}, std::tuple{0, std::optional<int>{}, 0}}) {
        s.openDay = openDay;
        EXPECT_EQ(seven_days::openingDay(s, given), want) << openDay;
    }
    EXPECT_EQ(seven_days::readState(Json::array()), std::nullopt);
}

class GrowthDates : public testing::SystemTest {};

// 2026-01-05 00:00 at UTC+8.
constexpr std::int64_t kMidnight = 1767542400;

TEST_F(GrowthDates, EndDatesCountOneMoreDayFromFiveInTheMorning) {
    // The expected dates are local ones; with another offset kMidnight would fall on a different
    // hour and the five o'clock border would shift.
    host_.device().setUtcOffset(8 * 3600);
    EXPECT_EQ(growth::dateOf(kMidnight), "2026.1.5");
    struct Case {
        int hour;
        const char* sevenEnd;   // duration 7, day 1
        const char* dayEnd;     // the sprint's today
        const char* rewardEnd;  // the sprint on day 3
    };
    // At 4:00 a seven day event on day 1 ends six days later, on the 11th; at 10:00 it ends on the
    // 12th. The sprint's reward end on day 3 is four days ahead, the 9th or the 10th, by the same
    // border.
    for (const Case& c : {Case{4, "2026.1.11", "2026.1.5", "2026.1.9"}, Case{10, "2026.1.12", "2026.1.6", "2026.1.10"}}) {
        SCOPED_TRACE(c.hour);
        const std::int64_t t = kMidnight + c.hour * 3600;
        EXPECT_EQ(growth::dateOf(seven_days::endTime(t, 7, 1)), c.sevenEnd);
        EXPECT_EQ(growth::dateOf(six_days::dayEndTime(t)), c.dayEnd);
        EXPECT_EQ(growth::dateOf(six_days::rewardEndTime(t, 3)), c.rewardEnd);
    }
}

// The sprint over in-memory tables: targets of days 1 and 2, goods of shop days 2, 3 and 6.
struct SprintTables {
    Rows pages{row({{"PageName1", "A"}, {"PageName4", "Shop"}}), row({{"PageName1", "B"}})};
    // Targets 7 and 8 point to a day and a page that the page rows above do not name. The ids are
    // out of order on purpose, so that a sorted result cannot come from the table order.
    Rows targets{row({{"Id", "4"}, {"Day", "1"}, {"Page", "1"}}), row({{"Id", "2"}, {"Day", "1"}, {"Page", "1"}}),
                 row({{"Id", "9"}, {"Day", "1"}, {"Page", "1"}}), row({{"Id", "5"}, {"Day", "1"}, {"Page", "1"}}),
                 row({{"Id", "1"}, {"Day", "1"}, {"Page", "1"}, {"ConditionType", "PassStage"}}),
                 row({{"Id", "6"}, {"Day", "1"}, {"Page", "2"}, {"ConditionType", "DailyLogin"}}),
                 row({{"Id", "7"}, {"Day", "3"}, {"Page", "1"}}), row({{"Id", "8"}, {"Day", "2"}, {"Page", "4"}})};
    // Type 0 goods have a stock per player and type 1 goods a shared stock with a personal limit
    // on top. The last row's id is no number, and it is the sole entry for day 6.
    Rows goods{row({{"Id", "1"}, {"Type", "0"}, {"Day", "2"}, {"Limit", "5"}}),
               row({{"Id", "2"}, {"Type", "1"}, {"Day", "2"}, {"Limit", "50"}, {"PersonLimitNum", "2"}}),
               row({{"Id", "3"}, {"Type", "1"}, {"Day", "3"}, {"Limit", "50"}, {"PersonLimitNum", "2"}}),
               row({{"Id", "x"}, {"Type", "0"}, {"Day", "6"}})};
    six_days::SprintState build(const Json& data) const { return six_days::buildState({pages, targets, goods}, data); }
};

TEST(SixDaysRules, TodaySortsByStatusThenIdAndAPastDayByIdAlone) {
    const SprintTables t;
    // Progress is keyed by condition type here, not by target id: target 1 gets its 3 through
    // "PassStage".
    six_days::SprintState s = t.build(Json{{"six_day_period", 1},
                                            {"task", {{"4", 2}, {"2", 0}, {"9", "1"}, {"5", 3}, {"1", 0}, {"6", 0}}},
                                            {"show_num", {{"PassStage", 3}, {"DailyLogin", 1}}}});
    // On the current day status 1 comes first, then 0, 2 and 3, with ids breaking ties: 9, then 1
    // and 2, then 4, then 5.
    EXPECT_EQ(ids(six_days::sortedPage(s, 1, 1)), (std::vector<std::int64_t>{9, 1, 2, 4, 5}));
    EXPECT_EQ(six_days::sortedPage(s, 1, 1)[1].progress, 3);
    EXPECT_EQ(six_days::sortedPage(s, 1, 2)[0].progress, std::nullopt) << "a daily login shows no progress";
    // Moving the period on makes day 1 a past day. The same state then lists by id alone, so the
    // order is worked out at each call and not fixed when the state is built.
    s.period = 2;
    EXPECT_EQ(ids(six_days::sortedPage(s, 1, 1)), (std::vector<std::int64_t>{1, 2, 4, 5, 9}));
    EXPECT_TRUE(six_days::sortedPage(s, 2, 1).empty()) << "targets of a day or page the tables lack are left out";
    EXPECT_TRUE(six_days::dayDot(s, 1));
    EXPECT_TRUE(six_days::pageDot(s, 1, 1));
    EXPECT_FALSE(six_days::pageDot(s, 1, 2));
    EXPECT_FALSE(six_days::dayDot(s, 2));
}

TEST(SixDaysRules, PeriodsOfZeroAreTheSeventhAndTheOpeningDayFallsBackToDayOne) {
    const SprintTables t;
    const six_days::SprintState s = t.build(Json{{"six_day_period", 0}, {"shop_period", 0}});
    EXPECT_EQ(s.period, 7);
    EXPECT_EQ(s.shopPeriod, 7);
    struct Case {
        std::int64_t period;
        std::optional<int> given;
        int want;
    };
    // A period from 1 to 6 opens its own day, while 0, 7 and -2 open day 1. A given day is used
    // when it is in range, and 9 falls back to day 1 even though the period is 4.
    for (const Case& c : {Case{0, {}, 1}, Case{7, {}, 1}, Case{4, {}, 4}, Case{-2, {}, 1}, Case{4, 2, 2}, Case{4, 9, 1}}) {
        six_days::SprintState x;
        x.period = c.period;
        EXPECT_EQ(six_days::openingDay(x, c.given), c.want) << c.period;
    }
}

TEST(SixDaysRules, ShopDaysTurnOnTheirOwnCycle) {
    six_days::SprintState s;
    s.shopPeriod = 2;
    s.period = 4;
    struct Case {
        int day, shopDay;
    };
    // The shop day is the shop period plus the distance from the current day, wrapped into 1..7.
    // For day 1 that is 2 + 1 - 4 = -1, which becomes 6; for day 2 it is 0, which becomes 7.
    for (const Case& c : {Case{1, 6}, Case{2, 7}, Case{3, 1}, Case{4, 2}}) EXPECT_EQ(six_days::shopDay(s, c.day), c.shopDay) << c.day;
    s.shopPeriod = 7;
    s.period = 1;
    EXPECT_EQ(six_days::shopDay(s, 6), 5) << "12 wraps to 5";
}

TEST(SixDaysRules, StocksPerPlayerAndSharedWithTheirLimits) {
    const SprintTables t;
    const six_days::SprintState s =
        t.build(Json{{"world_shop", {{"2", 40}}}, {"world_buy_info", {{"2", 2}, {"3", "1"}}}, {"local_shop", {{"1", 5}}}});
    ASSERT_EQ(s.shop.count(2), 1u);
    const std::vector<six_days::Goods>& day2 = s.shop.at(2);
    ASSERT_EQ(day2.size(), 2u);
    EXPECT_EQ(day2[0].left, 0) << "5 of 5 bought";
    EXPECT_FALSE(day2[0].buyable());
    EXPECT_EQ(day2[1].left, 40);
    EXPECT_EQ(day2[1].ownLeft, 0) << "the player's own limit is used up";
    EXPECT_FALSE(day2[1].buyable()) << "although the server has stock";
    const six_days::Goods& shared = s.shop.at(3)[0];
    EXPECT_EQ(shared.left, 0) << "a shared stock the server does not report has none left";
    // The limit of 2 less the 1 bought, sent as a string, leaves 1. The goods still cannot be
    // bought, because both the shared stock and the player's own limit must have something left.
    EXPECT_EQ(shared.ownLeft, 1);
    EXPECT_FALSE(shared.buyable());
    EXPECT_EQ(s.shop.count(6), 0u) << "a goods without a numeric id is left out";
}

}  // namespace growth_rules_test
}  // namespace vestrano
