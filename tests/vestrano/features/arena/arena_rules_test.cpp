#include "vestrano/features/arena/arena_rules.h"

#include <gtest/gtest.h>

#include "vestrano/features/arena/arena_fixture.h"

namespace vestrano {
namespace arena_rules_test {

using arena::LevelTable;

// Levels 1, 2, 4 and 5 have rows; 6 has an Xp below 5's: 3 is missing, 4 and 6 cannot be filled.
const LevelTable kGappy(std::map<std::int64_t, std::int64_t>{{1, 100}, {2, 250}, {4, 700}, {5, 1000}, {6, 900}});

TEST(ArenaRules, ALevelIsFilledOnlyWithBothEndsAndARisingSpan) {
    struct Case {
        std::int64_t level, total;
        std::int64_t within, span;
        double percent;
        bool known;
    };
    const Case cases[] = {
        {1, 40, 40, 100, 40, true},     // level 1 starts at 0
        {2, 175, 75, 150, 50, true},
        {2, 400, 300, 150, 100, true},  // beyond the level's end: held at 100 %
        {2, 90, -10, 150, 0, true},     // below its start: held at 0 %
        {3, 300, 50, 0, 0, false},      // no row of its own
        {4, 800, 800, 0, 0, false},     // the level below has no row
        {6, 950, -50, 0, 0, false},     // a span below 0
        {0, 0, 0, 0, 0, false},         // before any arena data
        {7, 5000, 4100, 0, 0, false},   // past the table: against the last row's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const arena::LevelFill fill = arena::fillOf(kGappy, c.level, c.total);
        EXPECT_EQ(fill.within, c.within);
        EXPECT_EQ(fill.span, c.span);
        EXPECT_DOUBLE_EQ(fill.percent, c.percent);
        EXPECT_EQ(fill.known, c.known);
    }
}

TEST(ArenaRules, ARisePassesTheLevelsItCannotFillAtOnce) {
    EXPECT_EQ(kGappy.nextFillable(2, 6), 5) << "3 has no row, 4 no start";
    EXPECT_EQ(kGappy.nextFillable(1, 6), 2);
    EXPECT_EQ(kGappy.nextFillable(5, 7), 7) << "6 falls, nothing after it";
    EXPECT_EQ(kGappy.nextFillable(0, 1'000'000'000), 1);
    // Far past the table: straight to the target, without walking the levels between.
    EXPECT_EQ(kGappy.nextFillable(50, 1'000'000'000), 1'000'000'000);
}

class ArenaRulesOnThePack : public testing::ArenaTest {};

TEST_F(ArenaRulesOnThePack, TheRewardLineNamesTheBandsCountsAboveZero) {
    struct Case {
        std::int64_t rank;
        const char* line;
    };
    const auto green = [](const char* n) { return std::string("<font color=\"#24ff00\">") + n + "</font>"; };
    const std::string all = "Daily reward: Cash*" + green("500") + " Soul*" + green("300") + " Arena experience*" + green("60") + " ";
    const std::string noSoul = "Daily reward: Cash*" + green("200") + " Arena experience*" + green("30") + " ";
    const std::string lastBand = "Daily reward: Cash*" + green("80") + " Arena experience*" + green("10") + " ";
    const Case cases[] = {
        {1, all.c_str()},       {11, noSoul.c_str()},      {50, noSoul.c_str()},  // a band's ends belong to it
        {1000, lastBand.c_str()}, {1001, "Daily reward: "}, {0, "Daily reward: "},  // no band: the heading alone
    };
    for (const Case& c : cases) EXPECT_EQ(arena::rewardLine(c.rank), c.line) << c.rank;
}

TEST_F(ArenaRulesOnThePack, AttemptsAreTheFreeOnesPlusTheBoughtLessTheUsed) {
    struct Case {
        std::int64_t buy, used, tickets;
        std::int64_t left;
        bool may;
    };
    for (const Case c : {Case{0, 4, 0, 1, true}, Case{2, 7, 0, 0, false}, Case{2, 7, 3, 0, true}, Case{0, 9, 0, -4, false}}) {
        RankData::setMyData(record({{"buy", c.buy}, {"fight_count", c.used}}));
        holdTickets(c.tickets);
        EXPECT_EQ(arena::attemptsLeft(), c.left);
        EXPECT_EQ(arena::mayChallenge(), c.may);
    }
    EXPECT_EQ(arena::buyLimit(), 6);
    RankData::setMyData(record({{"buy", 2}}));
    EXPECT_EQ(arena::buyPrice(), 30) << "the third purchase";
}

}  // namespace arena_rules_test
}  // namespace vestrano
