#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
