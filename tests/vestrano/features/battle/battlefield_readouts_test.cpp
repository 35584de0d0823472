// The field's read-outs: side bar shares and the round counter's limit and stars.
#include <gtest/gtest.h>

#include "vestrano/features/battle/battlefield_screen.h"

namespace vestrano {
namespace slay_field_readouts_test {

// The share is the first number over the second, in percent: 300 of 1200 reads 25. A total of zero
// or below reads 0, so the bar has a defined value before any total is known.
TEST(SlayFieldReadouts, ASideBarReadsItsShareAndZeroWithoutATotal) {
    EXPECT_DOUBLE_EQ(SlayFieldPanel::barPercent(300, 1200), 25);
    EXPECT_DOUBLE_EQ(SlayFieldPanel::barPercent(1200, 1200), 100);
    EXPECT_DOUBLE_EQ(SlayFieldPanel::barPercent(500, 0), 0);
    EXPECT_DOUBLE_EQ(SlayFieldPanel::barPercent(500, -10), 0);
}

TEST(SlayFieldReadouts, TheRoundCounterLosesAStarPastEachThreshold) {
    struct Case {
        int round;
        double star3, star2;
        double limit;
        int stars;
    };
    // Both thresholds are inclusive. With 5 and 10, round 5 still has three stars and limit 5;
    // round 6 drops to two and the limit moves on to 10; round 11 leaves one and 15. Past 15 no
    // star is left, but the limit stays 15.
    const Case cases[] = {
        {1, 5, 10, 5, 3},  {5, 5, 10, 5, 3},   {6, 5, 10, 10, 2}, {10, 5, 10, 10, 2},
        {11, 5, 10, 15, 1}, {15, 5, 10, 15, 1}, {16, 5, 10, 15, 0}, {30, 5, 10, 15, 0},
        // Without both thresholds: 15 and every star.
        {20, 0, 10, 15, 3}, {20, 5, 0, 15, 3},  {1, 0, 0, 15, 3},
    };
    for (const auto& c : cases) {
        auto got = SlayFieldPanel::roundCounter(c.round, c.star3, c.star2);
        EXPECT_EQ(got.limit, c.limit) << "round " << c.round << " of " << c.star3 << "/" << c.star2;
        EXPECT_EQ(got.stars, c.stars) << "round " << c.round << " of " << c.star3 << "/" << c.star2;
    }
}

}  // namespace
}  // namespace vestrano
