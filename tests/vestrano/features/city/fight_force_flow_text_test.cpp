/*
 * Runs the flowing fight-force overlay and checks its counted number, its rise and fall labels and
 * its tick timer against a clock the tests move by hand. The fixture hands the module path to
 * ScreenTest, and its two helpers reach the live instance and its container. A case calls
 * display(from, to), advances the clock into the count or past it, and reads the widget texts at
 * that moment. The assertions therefore depend on the order of display() and advance().
 */
#include "vestrano/features/city/fight_force_flow_text.h"

#include <gtest/gtest.h>

#include "host/director.h"
#include "host/window_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace fightforceflowtext_test {

class FightForceFlowTextTest : public testing::ScreenTest {
protected:
    FightForceFlowTextTest() : ScreenTest(FightForceFlowText::kModulePath) {}
    FightForceFlowText& flow() { return FightForceFlowText::instance(); }
    // Wrapped anew on each call, so a check follows the container the instance holds at that
    // moment.
    host::Widget box() { return host::Widget(flow().container); }
};

TEST_F(FightForceFlowTextTest, LoadingBuildsTheOverlayHiddenAndTheEntryChangesNothing) {
    ASSERT_TRUE(box().alive());
    EXPECT_FALSE(box().isVisible());
    const host::Size win = host::director().getWinSize();
    EXPECT_EQ(box().getPosition().x, win.width / 2 - 150);
    EXPECT_EQ(box().getPosition().y, 150 - win.height / 2);
    // This entry leaves the overlay hidden and the number at "0", even a second later; the other
    // cases call display() to see it run.
    showFightForceFlowText(400, 650);
    host_.advance(1);
    EXPECT_FALSE(box().isVisible());
    EXPECT_EQ(flow().base.getStringValue(), "0");
    // A second load takes the first overlay away.
    const int children = host_.windows().getTopView().getChildrenCount();
    FightForceFlowText::load();
    EXPECT_EQ(host_.windows().getTopView().getChildrenCount(), children);
}

TEST_F(FightForceFlowTextTest, APreparedRiseCountsUpInHalfASecond) {
    flow().display(400, 650);
    EXPECT_TRUE(box().isVisible());
    EXPECT_EQ(flow().base.getStringValue(), "650");
    EXPECT_TRUE(flow().add.isVisible());
    EXPECT_FALSE(flow().reduce.isVisible());
    // Comes to -140; the factor 3 matches the digits of 650.
    EXPECT_EQ(flow().caption.getPosition().x, -40 * 3 - 20);
    host_.advance(0.05);
    const auto first = std::stoll(flow().base.getStringValue());
    EXPECT_GE(first, 400);
    // An even count over 0.5 s stands at 400 + 250 * 0.1 = 425 here; the limit of 450 leaves room
    // for a coarse tick.
    EXPECT_LT(first, 450);
    host_.advance(0.6);
    EXPECT_EQ(flow().base.getStringValue(), "650");
    EXPECT_EQ(flow().add.getStringValue(), ":250");
    // Ticking has ended at 0.65 s while the box stays up; it is gone by 1.65 s.
    EXPECT_FALSE(flow().ticking);
    host_.advance(1);
    EXPECT_FALSE(box().isVisible());
}

TEST_F(FightForceFlowTextTest, AFallUsesTheDecreaseAndEqualValuesShowNothing) {
    flow().display(500, 500);
    EXPECT_FALSE(box().isVisible());
    flow().display(900, 600);
    EXPECT_TRUE(flow().reduce.isVisible());
    EXPECT_FALSE(flow().add.isVisible());
    host_.advance(2);
    // The fall is shown as an amount without a sign: 900 - 600 = 300.
    EXPECT_EQ(flow().reduce.getStringValue(), ":300");
    EXPECT_EQ(flow().base.getStringValue(), "600");
}

// The totals are saturated sums: a change across the whole range counts and shows at its end.
TEST_F(FightForceFlowTextTest, AChangeFromOneEndOfTheRangeToTheOtherStopsAtTheEnd) {
    // The true difference, 2^64 - 1, does not fit a signed 64-bit number, so a plain subtraction
    // would overflow.
    flow().display(INT64_MIN, INT64_MAX);
    host_.advance(0.25);
    const auto counted = std::stoll(flow().base.getStringValue());
    EXPECT_GT(counted, INT64_MIN);
    EXPECT_LT(counted, INT64_MAX);
    host_.advance(1);
    EXPECT_EQ(flow().add.getStringValue(), ":9223372036854775807");
    EXPECT_EQ(flow().base.getStringValue(), "9223372036854775807");
    flow().display(INT64_MAX, INT64_MIN);
    host_.advance(1);
    EXPECT_EQ(flow().reduce.getStringValue(), ":9223372036854775807");
    // The number reaches the lowest value, whose amount is one more than the label above can hold.
    EXPECT_EQ(flow().base.getStringValue(), "-9223372036854775808");
}

TEST_F(FightForceFlowTextTest, ASecondChangeDuringADisplayRestartsTheCountFromItsOwnValues) {
    flow().display(400, 650);
    host_.advance(0.2);
    flow().display(650, 700);
    host_.advance(0.05);
    const auto counted = std::stoll(flow().base.getStringValue());
    EXPECT_GE(counted, 650);
    // A tenth of the new count gives 655. The first count, had it gone on, would stand near 525
    // and fail the lower bound.
    EXPECT_LT(counted, 670);
    host_.advance(1);
    EXPECT_EQ(flow().add.getStringValue(), ":50");
    EXPECT_EQ(flow().base.getStringValue(), "700");
    EXPECT_EQ(host_.loop().liveTimers().size(), 0u) << "one tick timer at a time, stopped at the end";
}

}  // namespace
}  // namespace vestrano
