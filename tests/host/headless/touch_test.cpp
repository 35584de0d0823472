/*
 * Drives the simulated finger against small widget trees built in code and compares the events
 * that arrive with an expected log. Widget calls such as tap, press and drag return an empty
 * string when the touch is delivered and otherwise the reason for refusing it, so most tests check
 * both the answer and the log. The fixture supplies one button inside a panel on a screen, with
 * listeners that write to the shared log. Later tests add page views, scroll views and window
 * touch layers to the same screen. Page and scroll events arrive only after time is advanced, so
 * those tests check once before and once after.
 */
#include "host/headless/touch.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "host/headless/headless_host.h"

namespace touch_test {

using host::Point;
using host::TouchEvent;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

// The host is declared first and is therefore destroyed last, after the widgets. screen is the one
// lasting owner of the tree; panel and button are handles that do not keep their nodes alive.
struct Touches : ::testing::Test {
    HeadlessHost h;
    WidgetPtr screen = Widget::create(WidgetKind::Layout, "screen");
    Widget panel, button;
    std::vector<std::string> log;

    Touches() {
        // At 40 frames a second the twentieth frame falls at 0.5 s, the time the long-press test
        // expects to read from the loop's clock.
        h.director().setAnimationInterval(1.0 / 40.0);
        h.touch().setShownPredicate({});  // code-built trees: every root counts as shown
        // p and b own the new nodes only until the constructor ends, so both must be added to the
        // tree before then.
        auto p = Widget::create(WidgetKind::Layout, "panel");
        auto b = Widget::create(WidgetKind::Button, "buy_btn");
        panel = p;
        button = b;
        Widget(screen).addChild(panel);
        panel.setPosition(100, 100);
        panel.setSize({400, 300});
        panel.addChild(button);
        button.setSize({80, 40});
        button.setPosition(40, 20);  // centred: spans 0..80 x 0..40 in the panel
        button.addTouchEventListener([this](Widget w, TouchEvent e) {
            // Indexed by the value of the event, so the order must match TouchEvent: began 0,
            // moved 1, ended 2, cancelled 3.
            const char* names[] = {"began", "moved", "ended", "cancelled"};
            // Only a began event logs the starting point. The others log the latest position,
            // which is why an ended line after a move shows where the finger was last.
            const Point p = e == TouchEvent::Began ? w.getTouchBeganPosition() : w.getTouchMovePosition();
            log.push_back(std::string(names[int(e)]) + "@" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        });
        button.addClickEventListener([this](Widget) { log.push_back("click"); });
        button.setButtonSound(11);
        h.touch().setButtonSoundHook([this](int id) { log.push_back("sound " + std::to_string(id)); });
    }
};

TEST_F(Touches, TapIsBeganEndedAtTheCentreThenClickThenSound) {
    EXPECT_EQ(h.touch().tap(button), "");
    // The panel's corner at 100,100 plus the button's centre at 40,20 inside it gives 140,120 on
    // the screen.
    EXPECT_EQ(log, (std::vector<std::string>{"began@140,120", "ended@140,120", "click", "sound 11"}));
    log.clear();
    EXPECT_EQ(h.touch().tapPath(Widget(screen), "panel/buy_btn"), "");
    EXPECT_EQ(log.size(), 4u);
    // The button covers 100..180 by 100..140 on the screen, so 500,500 misses it.
    EXPECT_EQ(h.touch().tap(button, {500, 500}), "'buy_btn' takes no taps: point outside it");
}

TEST_F(Touches, RefusedTapsSayWhyAndDeliverNothing) {
    // arrange spoils one condition, and the loop restores it before the next case, so each refusal
    // has a single cause.
    struct Case {
        std::function<void()> arrange;
        std::string refusal;
    };
    bool shown = true;
    // Replaces the fixture's empty predicate so that a case can hide the whole screen. It refers
    // to the local shown and is good only within this test body.
    h.touch().setShownPredicate([&](const Widget& root) { return shown && root == Widget(screen); });
    // The removal case has to stay last. Nothing puts the button back, and with its parent gone it
    // has no owner left, so the node dies and the refusal can no longer name it.
    const std::vector<Case> cases{
        {[&] { button.setVisible(false); }, "'buy_btn' takes no taps: not visible"},
        {[&] { panel.setVisible(false); }, "'buy_btn' takes no taps: not visible (inside hidden 'panel')"},
        {[&] { button.setTouchEnabled(false); }, "'buy_btn' takes no taps: not touchable"},
        {[&] { button.setEnabled(false); }, "'buy_btn' takes no taps: disabled"},
        {[&] { shown = false; }, "'buy_btn' takes no taps: screen not shown"},
        {[&] { button.removeFromParentAndCleanup(false); }, "widget takes no taps: dead widget"},
    };
    for (const auto& c : cases) {
        c.arrange();
        EXPECT_EQ(h.touch().tap(button), c.refusal);
        // A refused tap may not leave even a began event behind.
        EXPECT_TRUE(log.empty()) << c.refusal;
        // Put things back for the next case.
        if (button.alive()) {
            button.setVisible(true);
            button.setTouchEnabled(true);
            button.setEnabled(true);
        }
        panel.setVisible(true);
        shown = true;
    }
}

TEST_F(Touches, TheWaitingScreenTakesTapsOnlyWhileItsSwitchIsOn) {
    h.server().reply("shop", "buy", {{"code", 0}});
    // The scripted reply is not delivered until the loop ticks, so the request is still waiting
    // during the taps below.
    h.messages().RequestPost2("u", "buy", "shop", "{}", [](const std::string&) {});
    EXPECT_EQ(h.touch().tap(button), "") << "off by default in tests";
    h.messages().setWaitingBlocksTaps(true);
    EXPECT_EQ(h.touch().tap(button), "the waiting screen takes the tap");
    EXPECT_EQ(h.touch().press(button), "the waiting screen takes the tap");
    h.loop().tick();  // the reply comes, the waiting screen goes
    // Drops the four lines of the first tap, so the count below covers only the tap made after the
    // reply.
    log.clear();
    EXPECT_EQ(h.touch().tap(button), "");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Touches, AClickThatDestroysItsScreenStillSoundsAndErrorsAreTrapped) {
    // Resetting screen destroys the button while its own click handler is still running, and then
    // the handler throws. The tap must get through both: it still plays the sound and still
    // answers with an empty string, and the error ends up in the trap.
    button.addClickEventListener([this](Widget) {
        screen.reset();
        throw std::runtime_error("after closing");
    });
    EXPECT_EQ(h.touch().tap(button), "");
    EXPECT_FALSE(button.alive());
    EXPECT_EQ(h.trap().errorCount(), 1);
    EXPECT_EQ(log.back(), "sound 11");
}

TEST_F(Touches, LongPressFiresAfterTheThresholdAndDoesNotAlsoTap) {
    button.addLongPressListener([this](Widget, host::LongPressEvent e) {
        log.push_back(e == host::LongPressEvent::Pressed ? "long " + std::to_string(h.loop().now()) : "long end");
    });
    // The 0.6 s hold outlasts the 0.5 s threshold. The long press is closed before the touch ends,
    // and neither click nor sound follows.
    EXPECT_EQ(h.touch().longPress(button, 0.6), "");
    EXPECT_EQ(log, (std::vector<std::string>{"began@140,120", "long 0.500000", "long end", "ended@140,120"}));
    log.clear();
    // Released before the threshold: an ordinary tap, and the pending long press never fires.
    EXPECT_EQ(h.touch().press(button), "");
    h.advance(0.3);
    EXPECT_EQ(h.touch().release(), "");
    // Runs well past the moment the long press would have fired, so a timer left pending by the
    // release would show up in the log.
    h.advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"began@140,120", "ended@140,120", "click", "sound 11"}));
}

TEST_F(Touches, DragsAndCancelsCarryTheirPositionsWithoutAClick) {
    // Two steps over 60 units make moves of 30: 140, then 170. The release at 170,110 is still on
    // the button, yet a drag does not count as a click.
    EXPECT_EQ(h.touch().drag(button, {110, 110}, {170, 110}, 2), "");
    EXPECT_EQ(log, (std::vector<std::string>{"began@110,110", "moved@140,110", "moved@170,110", "ended@170,110"}));
    EXPECT_EQ(button.getTouchEndPosition(), (Point{170, 110}));
    log.clear();
    EXPECT_EQ(h.touch().press(button, Point{105, 105}), "");
    // Only one touch can be held at a time. The refused press leaves the first one as it was: the
    // move and cancel below still belong to it.
    EXPECT_EQ(h.touch().press(button), "a touch is already held");
    // The point is outside the button, but the button took the press and so keeps getting this
    // touch's events.
    EXPECT_EQ(h.touch().move({300, 300}), "");
    EXPECT_EQ(h.touch().cancel(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"began@105,105", "moved@300,300", "cancelled@300,300"}));
    // Released outside after moving away: ended, but no click.
    log.clear();
    h.touch().press(button);
    h.touch().move({300, 300});
    h.touch().release();
    EXPECT_EQ(log, (std::vector<std::string>{"began@140,120", "moved@300,300", "ended@300,300"}));
}

TEST_F(Touches, SwipesTurnPagesAndDragsScrollWithEventsOnALaterTick) {
    auto pvNode = Widget::create(WidgetKind::PageView, "pages");
    Widget pv(pvNode);
    Widget(screen).addChild(pv);
    pv.setSize({200, 100});
    // Each page is created as a temporary, so the page view has to take ownership, or the page
    // would die at the end of the statement.
    for (auto name : {"p0", "p1"}) pv.addPage(Widget(Widget::create(WidgetKind::Layout, name)));
    std::vector<int> turned;
    pv.addEventListener([&](Widget w, host::WidgetEvent e) {
        if (e == host::WidgetEvent::PageTurning) turned.push_back(w.getCurPageIndex());
    });
    EXPECT_EQ(h.touch().swipePage(pv, true), "");
    EXPECT_EQ(pv.getCurPageIndex(), 1);
    // The index changes at once, but the event waits for the settle time. Code that reacts to the
    // event must not expect it inside the swipe call.
    EXPECT_TRUE(turned.empty());
    h.advance(host::headless::Touch::kSettleSeconds);
    EXPECT_EQ(turned, std::vector<int>{1});
    // The index stays at 1, yet the turning event is still sent, so the listener hears page 1 a
    // second time.
    h.touch().swipePage(pv, true);  // no wrap past the last page
    h.advance(1);
    EXPECT_EQ(turned, (std::vector<int>{1, 1}));
    pv.setTouchEnabled(false);
    EXPECT_EQ(h.touch().swipePage(pv, false), "'pages' takes no taps: not touchable");

    auto svNode = Widget::create(WidgetKind::ScrollView, "sv");
    Widget sv(svNode);
    Widget(screen).addChild(sv);
    sv.setSize({100, 100});
    // A view 100 high shows the top of content 400 high at 100 - 400 = -300. The drag of +120
    // below then leaves it at -180.
    sv.setInnerContainerSize({100, 400});  // shows its top: inner y = -300
    int stops = 0;
    // Adds one for a stop and nothing for other events, since the comparison is made before the
    // addition.
    sv.addEventListener([&](Widget, host::WidgetEvent e) { stops += e == host::WidgetEvent::ScrollStopped; });
    EXPECT_EQ(h.touch().dragScroll(sv, {0, 120}), "");
    EXPECT_EQ(sv.getInnerContainerPosition().y, -180);
    EXPECT_EQ(stops, 0);
    h.advance(host::headless::Touch::kSettleSeconds);
    EXPECT_EQ(stops, 1);
}

// Where reach is required (the simulator), a finger reaches only what lies on the window and
// inside the views that clip it; the refusal says where the widget is, and a drag brings it in.
TEST_F(Touches, WithReachRequiredOnlyWhatLiesOnTheWindowTakesTaps) {
    h.director().setWinSize({960, 640});
    auto svNode = Widget::create(WidgetKind::ScrollView, "city_sv");
    Widget sv(svNode);
    Widget(screen).addChild(sv);
    sv.setSize({960, 640});
    sv.setDirection(host::ScrollDirection::Horizontal);
    sv.setClippingEnabled(true);
    sv.setInnerContainerSize({1920, 640});
    // Adds a 160 x 140 button centred at x, 300 in the scroll view. The returned handle stays
    // valid after the local owner is gone because the view holds the node.
    const auto building = [&](const char* name, double x) {
        auto node = Widget::create(WidgetKind::Button, name);
        Widget b(node);
        b.setSize({160, 140});
        b.setPosition(x, 300);
        b.addClickEventListener([this, name](Widget) { log.push_back(std::string("click ") + name); });
        sv.addChild(b);
        return b;
    };
    // Centred at 1820, guild_btn starts at 1740, far beyond the 960 wide window. arena_btn covers
    // 860..1020, so the window's edge cuts through it.
    Widget far = building("guild_btn", 1820), edge = building("arena_btn", 940);
    EXPECT_EQ(h.touch().tap(far), "") << "no reach asked: the logic under test alone";
    log.clear();

    h.touch().setReachRequired(true);
    EXPECT_EQ(h.touch().refusal(far),
              "'guild_btn' takes no taps: off the window at (1740, 230) 160 x 140, the window is 960 x 640 (scroll it into "
              "view first)");
    EXPECT_EQ(h.touch().tap(far), h.touch().refusal(far));
    // Half on the window: the finger lands on the part it reaches.
    EXPECT_EQ(h.touch().tap(edge), "");
    // The point 1000,300 is on the button but past the window's edge at 960, so the refusal
    // differs from the one for a point outside the widget.
    EXPECT_EQ(h.touch().tap(edge, {1000, 300}), "'arena_btn' takes no taps: the point is off the window or hidden by a view");
    EXPECT_EQ(log, std::vector<std::string>{"click arena_btn"});

    // Inside the window but outside the view that clips it.
    sv.setSize({600, 640});
    far.setPosition(700, 300);
    EXPECT_EQ(h.touch().refusal(far),
              "'guild_btn' takes no taps: hidden by the view that clips it, at (620, 230) 160 x 140 (scroll it into view first)");
    // Moving the content 300 to the left brings the button to 320..480, inside the 600 wide view.
    EXPECT_EQ(h.touch().dragScroll(sv, {-300, 0}), "");
    EXPECT_EQ(h.touch().tap(far), "");
    EXPECT_EQ(log.back(), "click guild_btn");
}

TEST_F(Touches, WindowLayersGetTouchesByPriorityAndOnlyClaimersSeeTheRest) {
    std::vector<std::string> seen;
    // Adds a layer that records each event as "name:number" and answers whether it claims the
    // touch. name and claims are captured by value because the handler outlives this call.
    auto layer = [&](const char* name, int priority, bool swallow, bool claims) {
        auto node = Widget::create(WidgetKind::TouchLayer, name);
        Widget w(node);
        Widget(screen).addChild(w);
        w.setLayerTouchHandler(
            [&seen, name, claims](TouchEvent e, Point) {
                seen.push_back(std::string(name) + ":" + std::to_string(int(e)));
                return claims;
            },
            priority, swallow);
        return w;
    };
    // Added out of order on purpose: priorities -1, 0 and 5 must decide who is asked first, not
    // the order of adding.
    layer("late", 5, true, true);
    layer("watcher", -1, false, false);
    Widget first = layer("first", 0, false, true);
    EXPECT_EQ(h.touch().windowTouch(TouchEvent::Began, {1, 1}), "");
    // The second began is refused before it reaches a layer, so it adds nothing to seen.
    EXPECT_EQ(h.touch().windowTouch(TouchEvent::Began, {1, 1}), "a window touch is already active");
    h.touch().windowTouch(TouchEvent::Moved, {2, 2});
    h.touch().windowTouch(TouchEvent::Ended, {2, 2});
    // watcher sees began only (no claim); first claims without swallowing; late claims too.
    EXPECT_EQ(seen, (std::vector<std::string>{"watcher:0", "first:0", "late:0", "first:1", "late:1", "first:2",
                                              "late:2"}));
    seen.clear();
    // Setting a handler again replaces the old one. This one swallows what it claims, so "late",
    // with the higher number, gets nothing, while "watcher" comes before it and still sees the
    // began.
    first.setLayerTouchHandler([&](TouchEvent e, Point) {
        seen.push_back("first swallowing:" + std::to_string(int(e)));
        return true;
    }, 0, true);
    h.touch().windowTouch(TouchEvent::Began, {1, 1});
    h.touch().windowTouch(TouchEvent::Canceled, {1, 1});
    EXPECT_EQ(seen, (std::vector<std::string>{"watcher:0", "first swallowing:0", "first swallowing:3"}));
    seen.clear();
    first.setLayerTouchEnabled(false);
    // "late" and "watcher" are silenced only by hiding their parent; "first" is also switched off
    // itself.
    Widget(screen).setVisible(false);
    EXPECT_EQ(h.touch().windowTouch(TouchEvent::Began, {1, 1}), "no touch layer claimed the touch");
    EXPECT_TRUE(seen.empty());
}

}  // namespace
