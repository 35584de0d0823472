#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace loop_test {

using host::headless::HeadlessHost;

TEST(Loop, TimerFasterThanTheFrameCatchesUpOncePerInterval) {
    HeadlessHost h;
    h.director().setAnimationInterval(1.0 / 40.0);
    int calls = 0;
    double sum = 0;
    h.loop().schedule([&](double dt) { ++calls; sum += dt; }, 1.0 / 60.0, false, "timeline");
    h.advance(95.0 / 60.0);
    EXPECT_EQ(calls, 95);
    EXPECT_NEAR(sum, 95.0 / 60.0, 1e-9);
}

TEST(Loop, IntervalTimerHasNoDrift) {
    HeadlessHost h;
    h.director().setAnimationInterval(1.0 / 40.0);
    std::vector<double> at;
    h.loop().schedule([&](double) { at.push_back(h.loop().now()); }, 0.3, false, "t");
    h.advance(1.0);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.3, 1e-6);
    EXPECT_NEAR(at[1], 0.6, 1e-6);
    EXPECT_NEAR(at[2], 0.9, 1e-6);
}

TEST(Loop, TimerStoppedInACallbackGetsNoPendingCatchUps) {
    HeadlessHost h;
    h.director().setAnimationInterval(0.1);
    int a = 0;
    host::TimerId id = 0;
    id = h.loop().schedule([&](double) { if (++a == 2) h.loop().unschedule(id); }, 0.01, false, "a");
    h.advance(0.1);
    EXPECT_EQ(a, 2);
}

TEST(Loop, TimerScheduledDuringATickIsFirstDueAnIntervalLater) {
    HeadlessHost h;
    h.director().setAnimationInterval(0.1);
    std::vector<double> inner;
    h.loop().delay(0.1, [&] {
        h.loop().schedule([&](double) { inner.push_back(h.loop().now()); }, 0.05, false, "inner");
    }, "outer");
    h.advance(0.1);
    EXPECT_TRUE(inner.empty());
    h.advance(0.1);
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_NEAR(inner[0], 0.2, 1e-6);  // due at 0.15 and 0.2, both reached by the tick at 0.2
}

TEST(Loop, TimersDueAtOneTimeRunInSchedulingOrder) {
    // "a" reaches 0.3 as three sums of 0.1, a rounding step above "b"'s 0.3: one time, so
    // "a" (scheduled first) goes first; "c" shares "b"'s exact due times and goes after it.
    // Between due times the order is by time, a timer faster than the frame catching up.
    HeadlessHost h;
    h.director().setAnimationInterval(0.1);
    std::vector<std::string> order;
    auto timer = [&](const char* name, double interval) {
        h.loop().schedule([&order, name](double) { order.emplace_back(name); }, interval, false, name);
    };
    timer("a", 0.1);
    timer("b", 0.3);
    timer("c", 0.3);
    timer("fast", 0.04);
    h.advance(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "fast", "a",                   // tick at 0.1
                                               "fast", "fast", "a", "fast",           // at 0.2: "a" ties "fast"
                                               "fast", "fast", "a", "b", "c"}));      // at 0.3
}

TEST(Loop, PostedTasksRunOnALaterTickNeverInline) {
    HeadlessHost h;
    bool ran = false;
    h.loop().post([&] { ran = true; }, "task");
    EXPECT_FALSE(ran);
    h.loop().tick();
    EXPECT_TRUE(ran);
}

TEST(Loop, AdvanceRefusesBadTimesAndJumpsWhenNoFrameWorkIsLive) {
    HeadlessHost h;
    for (double bad : {-1.0, std::nan(""), HUGE_VAL}) h.advance(bad);
    EXPECT_EQ(h.loop().now(), 0);
    EXPECT_EQ(h.loop().frameCount(), 0);

    // A year of virtual time with only timers live returns at once, each call at its own time
    // and the frame count where stepping frame by frame would have left it.
    std::vector<double> at;
    h.loop().delay(1000.25, [&] { at.push_back(h.loop().now()); }, "once");
    const auto daily = h.loop().schedule([&](double) { at.push_back(h.loop().now()); }, 86400 * 100, false, "daily");
    h.advance(365 * 86400.0);
    EXPECT_NEAR(h.loop().now(), 365 * 86400.0, 1e-3);
    EXPECT_EQ(h.loop().frameCount(), std::int64_t(365) * 86400 * 60);
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[0], 1000.25 + 1.0 / 120, 1.0 / 120);  // in the frame where it fell due
    EXPECT_NEAR(at[1], 86400.0 * 100, 1e-3);
    EXPECT_NEAR(at[3], 86400.0 * 300, 1e-3);

    // Live frame work (a running action) is stepped every frame again.
    int frames = 0;
    const int hook = h.loop().addFrameHook("count", [&](double) { ++frames; });
    h.advance(1.0);
    EXPECT_EQ(frames, 60);
    h.loop().removeFrameHook(hook);
    h.loop().unschedule(daily);
    // Ages do not wrap the frame count, and a clock too far on for a frame to move it stops.
    h.advance(1e300);
    EXPECT_GT(h.loop().frameCount(), 0);
    EXPECT_GE(h.loop().now(), 1e300);
    h.loop().addFrameHook("count", [&](double) { ++frames; });
    h.advance(1.0);
}

TEST(Trap, ErrorInACallbackIsCountedAndTheLoopGoesOn) {
    HeadlessHost h;
    int after = 0;
    h.loop().post([] { throw std::runtime_error("boom %d"); }, "bad");
    h.loop().post([&] { ++after; }, "good");
    h.loop().tick();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_TRUE(h.console().contains("boom %d"));
}

}  // namespace
