/*
 * Runs actions on widgets inside a headless host and checks the node's state after an exact
 * stretch of simulated time. runAction queues a description on a node, advance steps the host's
 * clock frame by frame, and the getters then show how far the run has come. Widget is a handle
 * that does not keep its node alive; the WidgetPtr owners and the parent do, which the lifetime
 * tests depend on. Expected values come from the durations and the frame interval, so changing an
 * interval can move a result to another frame.
 */
#include "host/actions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "host/headless/headless_host.h"
#include "host/headless/tree_dump.h"

namespace actions_test {

namespace act = host::actions;
using host::Point;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

// The member order matters: h is built first and destroyed last, and w is made from icon, so icon
// must come before it. The constructor sets frames of 0.025 s, which lets most durations used
// below end on a whole frame, and puts the icon under root.
struct Actions : ::testing::Test {
    HeadlessHost h;
    WidgetPtr root = Widget::create(WidgetKind::Layout, "root");
    WidgetPtr icon = Widget::create(WidgetKind::ImageView, "icon");
    Widget w{icon};
    Actions() {
        h.director().setAnimationInterval(1.0 / 40.0);
        Widget(root).addChild(w);
    }
};

// The steps last 0.6 + 0.8 = 1.4 s, and 1.4 * 40 gives frame 56. A sequence that began each step
// on a fresh frame would call back later than that.
TEST_F(Actions, SequenceHandsLeftoverTimeOnSoCallbacksComeAtTheSumOfDurations) {
    double calledAt = -1;
    std::int64_t frame = -1;
    w.runAction(act::Sequence({act::DelayTime(0.6), act::MoveTo(0.8, {10, 20}),
                               act::CallFunc([&] { calledAt = h.loop().now(), frame = h.loop().frameCount(); })}));
    EXPECT_EQ(w.getPosition(), (Point{0, 0}));  // nothing inside runAction
    h.advance(2);
    EXPECT_NEAR(calledAt, 1.4, 1e-9);
    EXPECT_EQ(frame, 56);
    EXPECT_EQ(w.getPosition(), (Point{10, 20}));
    EXPECT_EQ(w.getNumberOfRunningActions(), 0);
}

// Shows the handover of leftover time with coarse frames. At 0.7 s a frame, the delay ends in the
// first tick with 0.1 s to spare; the second tick brings the move to 0.8 s, so the callback comes
// at 1.4. Without the spare 0.1 s it would need a third tick, at 2.1.
TEST(ActionTiming, ThreeChainedFlightsCallBackTogetherAtAnyFrameLength) {
    // A frame of 0.7 s lands on 1.4 exactly; longer frames call back on the first tick past it.
    for (double frameLength : {1.0 / 60.0, 1.0 / 40.0, 0.1, 0.7, 1.0}) {
        HeadlessHost hh;
        hh.director().setAnimationInterval(frameLength);
        auto parent = Widget::create(WidgetKind::Layout, "bar");
        std::vector<double> at;
        for (int i = 0; i < 3; ++i) {
            auto flyer = Widget::create(WidgetKind::ImageView, "fly" + std::to_string(i));
            // The parent takes over ownership here, since flyer goes out of scope at the end of
            // each pass while its run still has to play.
            Widget(parent).addChild(Widget(flyer));
            Widget(flyer).runAction(act::Sequence({act::DelayTime(0.6), act::MoveTo(0.8, {100, 100}),
                                                   act::CallFunc([&] { at.push_back(hh.loop().now()); })}));
        }
        hh.advance(3);
        ASSERT_EQ(at.size(), 3u) << frameLength;
        // Rounds 1.4 s up to whole frames: a frame of 1.0 gives ceil(1.4) = 2, so 2.0 s.
        // Subtracting 1e-9 keeps a quotient that floating point left a hair above a whole number
        // from counting one frame too many.
        const double expected = std::ceil(1.4 / frameLength - 1e-9) * frameLength;
        for (double t : at) EXPECT_NEAR(t, expected, 1e-9) << frameLength;
    }
}

// The steps with absolute targets are compared with EXPECT_EQ, so their last update must write the
// target itself and not a sum of small increments.
TEST_F(Actions, IntervalStepsEndOnExactValues) {
    h.director().setAnimationInterval(1.0 / 60.0);
    w.setPosition(5, 5);
    auto other = Widget::create(WidgetKind::ImageView, "o");
    Widget o(other);
    Widget(root).addChild(o);
    w.runAction(act::Spawn({act::MoveTo(0.35, {0.1, 0.7}), act::ScaleTo(0.35, 0.3, 1.7), act::RotateTo(0.35, 350),
                            act::SkewTo(0.35, 3.3, 0.9), act::FadeTo(0.35, 77)}));
    // Four steps of 0.35 s take 1.4 s, within the 2 s advanced. The spline ends at (9.9, 0.1) and
    // the relative move adds (0.1, 0.2), giving (10.0, 0.3). That result is an addition, hence the
    // tolerance in the checks.
    o.runAction(act::Sequence({act::BezierTo(0.35, {1, 9}, {7, 3}, {0.3, 0.9}),
                               act::JumpTo(0.35, {2.2, 4.4}, 30, 3),
                               act::CardinalSplineTo(0.35, {{0, 0}, {5, 8}, {9.9, 0.1}}, 0.5),
                               act::EaseIn(act::MoveBy(0.35, {0.1, 0.2}), 2.5)}));
    h.advance(2);
    EXPECT_EQ(w.getPosition(), (Point{0.1, 0.7}));
    EXPECT_EQ(w.getScaleX(), 0.3);
    EXPECT_EQ(w.getScaleY(), 1.7);
    EXPECT_EQ(w.getRotation(), 350);
    EXPECT_EQ(w.getSkewX(), 3.3);
    EXPECT_EQ(w.getOpacity(), 77);
    EXPECT_NEAR(o.getPositionX(), 10.0, 1e-12);
    EXPECT_NEAR(o.getPositionY(), 0.3, 1e-12);
}

// With exponent 2, half the time gives 0.5 * 0.5 = 0.25 of the way, so x is 25 of 100. At the end
// the power of 1 is 1, and the target is met exactly.
TEST_F(Actions, EasedStepsProgressByThePowerOfTime) {
    h.director().setAnimationInterval(0.1);
    w.runAction(act::EaseIn(act::MoveTo(1.0, {100, 0}), 2));
    h.advance(0.5);
    EXPECT_NEAR(w.getPositionX(), 25, 1e-9);
    h.advance(0.5);
    EXPECT_EQ(w.getPositionX(), 100);
}

// Each run adds its own change to the angle instead of writing an absolute one: 0.25 s at 360
// degrees a second is 90, twice over 180. Stopping leaves the angle where it was.
TEST_F(Actions, TwoEndlessRotationsStackAndStopTogether) {
    w.runAction(act::RepeatForever(act::RotateBy(1.0, 360)));
    w.runAction(act::RepeatForever(act::RotateBy(1.0, 360)));
    EXPECT_EQ(w.getNumberOfRunningActions(), 2);
    h.advance(0.25);
    EXPECT_NEAR(w.getRotation(), 180, 1e-9);
    EXPECT_NE(host::headless::dumpLine(w, &h.actions()).find("RepeatForever(RotateBy(1, 360)); RepeatForever"),
              std::string::npos);
    w.stopAllActions();
    h.advance(0.25);
    EXPECT_NEAR(w.getRotation(), 180, 1e-9);
    EXPECT_EQ(w.getNumberOfRunningActions(), 0);
}

// The value runAction returns names one run. Stopping it at half time freezes x at 50, while the
// fade on the same node goes on to 0.
TEST_F(Actions, StopActionEndsOneRun) {
    auto moving = w.runAction(act::MoveBy(1.0, {100, 0}));
    w.runAction(act::FadeOut(1.0));
    h.advance(0.5);
    w.stopAction(moving);
    h.advance(1.0);
    EXPECT_NEAR(w.getPositionX(), 50, 1e-9);
    EXPECT_EQ(w.getOpacity(), 0);
}

// Removal without cleanup keeps the run but stops its clock: x stays at 50 for 2 s, then 0.25 s
// after the node is added again it is 75. Removal with cleanup drops the run, so adding the node a
// second time moves nothing.
TEST_F(Actions, CleanupRemovalStopsAndPlainRemovalPausesUntilReadded) {
    // An owner held across the removals keeps the node alive while it has no parent.
    WidgetPtr pool = w.retain();
    w.runAction(act::MoveTo(1.0, {100, 0}));
    h.advance(0.5);
    w.removeFromParentAndCleanup(false);  // a pooled cell taken off its list
    h.advance(2.0);
    EXPECT_NEAR(w.getPositionX(), 50, 1e-9);
    EXPECT_EQ(w.getNumberOfRunningActions(), 1);
    Widget(root).addChild(w);
    h.advance(0.25);
    EXPECT_NEAR(w.getPositionX(), 75, 1e-9);
    w.removeFromParent();  // cleans up
    EXPECT_EQ(w.getNumberOfRunningActions(), 0);
    Widget(root).addChild(w);
    h.advance(1.0);
    EXPECT_NEAR(w.getPositionX(), 75, 1e-9);
}

TEST_F(Actions, HiddenNodesKeepRunning) {
    w.setVisible(false);
    w.runAction(act::MoveTo(0.5, {10, 0}));
    h.advance(0.5);
    EXPECT_EQ(w.getPositionX(), 10);
}

// Covers a node that dies between frames and one that dies inside its own callback. In both cases
// the remaining steps must not run, as their lambdas may refer to things that went with the
// screen.
TEST_F(Actions, CallbackNeverRunsAfterItsNodeDiedAndACallbackKillingItsNodeEndsTheSequence) {
    int late = 0;
    w.runAction(act::Sequence({act::DelayTime(0.5), act::CallFunc([&] { ++late; })}));
    h.advance(0.2);
    // Both owners have to go: root holds the icon as its child, and the fixture holds it directly.
    // The handle w does not count.
    root.reset();  // the screen is destroyed, and nothing else holds the icon
    icon.reset();
    h.advance(1.0);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(h.actions().size(), 0u);

    auto screen = Widget::create(WidgetKind::Layout, "screen");
    auto made = Widget::create(WidgetKind::ImageView, "c");
    Widget child(made);
    Widget(screen).addChild(child);
    made.reset();  // only the screen holds it now
    int after = 0;
    // The first callback destroys the node whose sequence is being stepped at that moment, so the
    // runner has to notice the death before it goes on to the next step.
    child.runAction(act::Sequence({act::CallFunc([&] { screen.reset(); }), act::CallFunc([&] { ++after; }),
                                           act::MoveTo(0.1, {1, 1})}));
    h.advance(0.5);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(child.alive());
}

// The node outlives RemoveSelf because the fixture's icon still owns it, which is why its parent
// and visibility can be read afterwards.
TEST_F(Actions, RemoveSelfAndInstantStepsRunInOrder) {
    int calls = 0;
    w.runAction(act::Sequence({act::Hide(), act::Place({7, 8}), act::Show(), act::CallFunc([&](Widget self) {
                                   ++calls;
                                   EXPECT_EQ(self.getPosition(), (Point{7, 8}));
                               }),
                               act::RemoveSelf(), act::CallFunc([&] { ++calls; })}));
    h.advance(0.1);
    EXPECT_EQ(calls, 1);  // removal cleans up, so the last callback never runs
    EXPECT_FALSE(w.getParent().alive());
    EXPECT_TRUE(w.isVisible());
}

// The throwing callback counts as one trapped error and its sequence is not retried, while the
// move on the other node arrives at 0.2 s as if nothing had happened.
TEST_F(Actions, AnErrorInACallbackIsTrappedAndOtherRunsStillEndOnTime) {
    auto other = Widget::create(WidgetKind::ImageView, "o");
    Widget o(other);
    Widget(root).addChild(o);
    w.runAction(act::Sequence({act::DelayTime(0.1), act::CallFunc([] { throw std::runtime_error("boom"); })}));
    o.runAction(act::MoveTo(0.2, {10, 0}));
    h.advance(0.2);
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_EQ(o.getPositionX(), 10);
    h.advance(0.2);
    EXPECT_EQ(h.trap().errorCount(), 1);  // not called again
}

TEST_F(Actions, NumberRunCountsInWholeStepsAndALaterSetTextReplacesIt) {
    auto l = Widget::create(WidgetKind::Label, "gold");
    Widget label(l);
    Widget(root).addChild(label);
    // At half time the value is 3.5, and the label shows 3: the number is cut to a whole step, not
    // rounded.
    label.runNumber(0, 7, 1.0, "%");
    h.advance(0.5);
    EXPECT_EQ(label.getText(), "3%");
    h.advance(0.5);
    EXPECT_EQ(label.getText(), "7%");

    label.runNumber(100, 0, 1.0);
    h.advance(0.25);
    // Setting the text ends the number run; otherwise its next frame would overwrite the text, and
    // the label would finish on 0.
    label.setText("done");
    h.advance(1.0);
    EXPECT_EQ(label.getText(), "done");
    EXPECT_EQ(label.getNumberOfRunningActions(), 0);
}

TEST_F(Actions, LoadingBarRunAndFrameAnimation) {
    auto b = Widget::create(WidgetKind::LoadingBar, "bar");
    Widget bar(b);
    Widget(root).addChild(bar);
    bar.setPercent(20);
    // Halfway from 20 to 80.5 is 20 + 30.25 = 50.25.
    bar.runAction(act::ProgressTo(0.15, 80.5));
    h.advance(0.075);
    EXPECT_NEAR(bar.getPercent(), 50.25, 1e-9);
    h.advance(0.075);
    EXPECT_EQ(bar.getPercent(), 80.5);

    std::vector<std::string> seen;
    w.runAction(act::Animate({"f1.png", "f2.png", "f3.png"}, 0.1));
    // The first sample is taken half a picture in, so the samples fall at 0.05, 0.15, 0.25 and
    // 0.35 s, clear of the changes at 0.1 and 0.2. The last one comes after the 0.3 s run has
    // ended and shows that the final picture stays.
    h.advance(0.05);
    seen.push_back(w.getTexture());
    for (int i = 0; i < 3; ++i) {
        h.advance(0.1);
        seen.push_back(w.getTexture());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f1.png", "f2.png", "f3.png", "f3.png"}));
}

TEST_F(Actions, HostLightPulseRisesToItsStrengthAndEndsWithNoTint) {
    w.runAction(act::BrightLightInterval(1.0, 0.4));
    h.advance(0.5);
    EXPECT_NEAR(w.getAmbient().r, 0.4, 1e-9);  // the peak at half time
    h.advance(0.5);
    EXPECT_EQ(w.getAmbient(), (host::Ambient{0, 0, 0}));  // back to none at the end

}

// Reversing a sequence turns the order round and reverses each step: the offset changes sign,
// FadeIn becomes FadeOut and a delay stays as it is. A step without a reverse yields null and a
// console line, so callers must check the result.
TEST(ActionDescriptions, ReverseAndFixedDurations) {
    HeadlessHost h;
    auto seq = act::Sequence({act::MoveBy(0.5, {10, -4}), act::DelayTime(0.2), act::FadeIn(0.3)});
    EXPECT_DOUBLE_EQ(seq->duration(), 1.0);
    auto back = seq->reverse();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->describe(), "Sequence(FadeOut(0.3, 0), DelayTime(0.2), MoveBy(0.5, -10, 4))");
    EXPECT_EQ(act::MoveTo(1, {1, 1})->reverse(), nullptr);
    EXPECT_TRUE(h.console().contains("MoveTo has no reverse"));
    EXPECT_EQ(act::Repeat(act::DelayTime(0.25), 4)->duration(), 1.0);
    EXPECT_TRUE(std::isinf(act::RepeatForever(act::DelayTime(1))->duration()));
    EXPECT_EQ(act::DelayTime(-1)->duration(), 0);  // refused durations run as instant
}

}  // namespace
