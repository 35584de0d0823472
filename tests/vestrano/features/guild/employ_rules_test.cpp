/*
 * Checks the rules for posting heroes as plain functions of their arguments, with no screen,
 * server or stored state. They cover the time and gold a posted hero has earned, when he may be
 * recalled, how slots are read from JSON, the rate for a level and the list of heroes to choose
 * from.
 */
#include "vestrano/features/guild/employ_rules.h"

#include <gtest/gtest.h>

namespace vestrano::employ {
namespace {

constexpr std::int64_t kNow = 1767675600;

// Time counted, hours, minutes and gold at 10 gold a minute, by how long ago the hero was posted.
TEST(EmployEarnings, CountsWholeMinutesUpToTwoDaysAndPaysTheStartedMinute) {
    struct Case {
        std::int64_t ago;
        Earnings e;
    };
    // Gold is (60 h + m + 1) times the rate. For 3661 s that is 1 h 1 min, so (61 + 1) x 10 = 620.
    // Beyond 172800 s the time stops counting and the gold stays at 2881 x 10 = 28810.
    const Case cases[] = {
        {0, {0, 0, 0, 10}},
        {59, {59, 0, 0, 10}},
        {60, {60, 0, 1, 20}},
        {1800, {1800, 0, 30, 310}},
        {3599, {3599, 0, 59, 600}},
        {3600 + 61, {3661, 1, 1, 620}},
        {172799, {172799, 47, 59, 28800}},
        {172800, {172800, 48, 0, 28810}},
        {3 * 86400, {172800, 48, 0, 28810}},
        {-500, {0, 0, 0, 10}},  // posted "in the future": nothing counted yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago);
        EXPECT_EQ(earnings(kNow, kNow - c.ago, 10), c.e);
    }
    // Subtracting INT64_MIN from the present time would overflow a signed 64-bit number, so the
    // limit must be applied without relying on that difference.
    EXPECT_EQ(earnings(kNow, INT64_MIN, 10).elapsed, kMaxElapsed) << "no overflow on a wild time";
    EXPECT_EQ(earnings(kNow, kNow - 60, 2.5).gold, 5) << "floor((60 h + m) c + c) of a fractional rate";
}

TEST(EmployEarnings, APullBackNeedsMoreThanHalfAnHour) {
    EXPECT_FALSE(canPullBack(0));
    // The limit is strict: exactly 1800 s is refused and 1801 s passes.
    EXPECT_FALSE(canPullBack(1800));
    EXPECT_TRUE(canPullBack(1801));
    EXPECT_TRUE(canPullBack(kMaxElapsed));
}

TEST(EmploySlots, ReadAsARecordOrAListWholeOrNotAtAll) {
    struct Case {
        const char* json;
        std::optional<SlotMap> slots;
    };
    // Record keys are slot numbers, so a gap stays a gap; list entries are numbered from 1.
    // Numeric texts are accepted, but one unreadable entry rejects everything.
    const Case cases[] = {
        {R"({"1": {"rid": 18, "time": 100}, "3": {"rid": "101", "time": "200"}})", SlotMap{{1, {18, 100}}, {3, {101, 200}}}},
        {R"([{"rid": 18, "time": 100}, {"rid": 4, "time": 7}])", SlotMap{{1, {18, 100}}, {2, {4, 7}}}},
        {R"([])", SlotMap{}},
        {R"({})", SlotMap{}},
        {R"({"1": {"rid": 18}})", std::nullopt},
        {R"({"1": [18, 100]})", std::nullopt},
        {R"({"x": {"rid": 18, "time": 100}})", std::nullopt},
        {R"({"0": {"rid": 18, "time": 100}})", std::nullopt},
        {R"({"1": {"rid": "a", "time": 100}})", std::nullopt},
        {R"("slots")", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readSlotMap(Json::parse(c.json)), c.slots);
    }
}

TEST(EmployCostsTable, ARowByLevelAndNoneBeyond) {
    // The first value belongs to level 1, so level n reads position n - 1.
    const EmployCosts costs({2.0, std::nullopt, 6.0});
    EXPECT_EQ(costs.at(1), 2.0);
    EXPECT_EQ(costs.at(2), std::nullopt) << "a row without a number";
    EXPECT_EQ(costs.at(3), 6.0);
    EXPECT_EQ(costs.at(0), std::nullopt);
    EXPECT_EQ(costs.at(4), std::nullopt);
    EXPECT_EQ(costs.at(-7), std::nullopt);
}

TEST(EmployHeroList, TheLeadHeroesStayOutAndPostedOnesAreMarked) {
    // Heroes 1 to 5 are dropped and the rest keep the order they came in.
    const SlotMap slots{{1, {18, 0}}, {5, {101, 0}}};
    EXPECT_EQ(heroChoices({3, 18, 1, 202, 101, 5, 6}, slots),
              (std::vector<HeroChoice>{{18, true}, {202, false}, {101, true}, {6, false}}));
    EXPECT_TRUE(heroChoices({1, 2, 3, 4, 5}, {}).empty());
}

}  // namespace
}  // namespace vestrano::employ
