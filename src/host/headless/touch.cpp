/*
 * Plays touches on widgets without a real pointer and reports refusals as text. The widget
 * operations ask refusal() whether the target takes a touch, choose or check a point against
 * reachable(), and then send phases through deliver(), with click() last where the gesture is a
 * click. A press stays in held_ until release or cancel, while tap and drag run from start to end
 * in one call and need held_ to be empty. Window touches go a separate way, through the layers
 * that announced themselves and the list of those that claimed the touch. Listeners may destroy
 * widgets or start new touches, so state is settled before callbacks run and liveness is tested
 * again after them.
 */
#include "host/headless/touch.h"

#include <algorithm>
#include <cmath>

#include "host/recorder.h"
#include "host/widget_path.h"
#include "widgets/host_access.h"

namespace host::headless {

using host::Point;
using host::TouchEvent;
using host::Widget;
using host::WidgetAccess;

namespace {

const char* phaseName(TouchEvent e) {
    switch (e) {
        case TouchEvent::Began: return "began";
        case TouchEvent::Moved: return "moved";
        case TouchEvent::Ended: return "ended";
        case TouchEvent::Canceled: return "cancelled";
    }
    return "?";
}

// All four edges count as inside, so a box of no size still contains its own position.
bool inside(const host::Rect& r, Point p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

host::Json pointJson(Point p) { return host::Json::array({p.x, p.y}); }

}  // namespace

std::string Touch::who(const Widget& w) {
    std::string out = "'";
    out.append(w.getName()).append("'");
    return out;
}

// The middle is taken in the widget's own space and then converted, so it follows the widget's
// place in the window.
Point Touch::centre(const Widget& w) {
    const auto s = w.getSize();
    return w.convertToWorldSpace({s.width / 2, s.height / 2});
}

namespace {

// Boxes that do not meet give a size of zero, never a negative one: x ranges 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0.
host::Rect intersection(const host::Rect& a, const host::Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// One zero side is enough to make a box empty. The negated form also counts a NaN side as empty.
bool empty(const host::Rect& r) { return !(r.width > 0 && r.height > 0); }

// Rounds to one decimal and trims what to_string pads: 12.5 goes from "12.500000" to "12.5", and 3
// from "3.000000" through "3." to "3". A small negative such as -0.04 rounds to "-0", which is
// written as "0".
std::string number(double v) {
    const double rounded = std::round(v * 10) / 10;
    std::string s = std::to_string(rounded);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string place(const host::Rect& r) {
    std::string out = "(";
    out.append(number(r.x)).append(", ").append(number(r.y)).append(") ").append(number(r.width)).append(" x ").append(number(r.height));
    return out;
}

bool clips(const Widget& w) {
    return (w.isKind(host::WidgetKind::ScrollView) || w.isKind(host::WidgetKind::ListView) ||
            w.isKind(host::WidgetKind::PageView)) &&
           w.isClippingEnabled();
}

}  // namespace

// Without the reach requirement this is the whole box, so the callers' second point test then
// repeats the first.
host::Rect Touch::reachable(const Widget& w) const {
    host::Rect part = w.getWorldBox();
    if (!reachRequired_) return part;
    // A widget of no size is reached at its place: half a point round it.
    if (part.width <= 0) part = {part.x - 0.5, part.y, 1, part.height};
    if (part.height <= 0) part = {part.x, part.y - 0.5, part.width, 1};
    if (window_) {
        const host::Size win = window_();
        part = intersection(part, {0, 0, win.width, win.height});
    }
    // Starts at the parent, because a view's own clipping hides its children and not itself.
    // Nested views cut one after another.
    for (Widget p = w.getParent(); p.alive(); p = p.getParent())
        if (clips(p)) part = intersection(part, p.getWorldBox());
    return part;
}

// Where a touch without a point lands: the widget's centre when a finger reaches it there, else
// the centre of the part it reaches.
static Point landing(const Widget& w, const host::Rect& part) {
    const Point c = Touch::centreOf(w);
    if (c.x >= part.x && c.x <= part.x + part.width && c.y >= part.y && c.y <= part.y + part.height) return c;
    return {part.x + part.width / 2, part.y + part.height / 2};
}

// The first reason that applies is returned, so the order decides the wording. The dead-widget
// test must precede who() and the other reads of the widget.
std::string Touch::refusal(const Widget& w) const {
    if (blocked_ && blocked_()) return "the waiting screen takes the tap";
    if (!w.alive()) return "widget takes no taps: dead widget";
    const std::string name = who(w);
    // The walk begins with the widget itself, so a hidden widget is named alone, and a hidden
    // ancestor is added in brackets.
    for (Widget p = w; p.alive(); p = p.getParent()) {
        if (!p.isVisible())
            return name + " takes no taps: not visible" + (p == w ? "" : " (inside hidden " + who(p) + ")");
    }
    if (!w.isTouchEnabled()) return name + " takes no taps: not touchable";
    if (!w.isEnabled()) return name + " takes no taps: disabled";
    if (shown_ && !shown_(w.getRoot())) return name + " takes no taps: screen not shown";
    if (const host::Rect part = reachable(w); reachRequired_ && empty(part)) {
        const host::Rect box = w.getWorldBox();
        const host::Size win = window_ ? window_() : host::Size{};
        // Tells the two causes of an empty part from each other: a box that still overlaps the
        // window was cut away by a clipping view, otherwise it lies outside the window.
        const bool onWindow = !window_ || !empty(intersection(box, {0, 0, win.width, win.height}));
        return name + " takes no taps: " +
               (onWindow ? "hidden by the view that clips it, at " + place(box) + " (scroll it into view first)"
                         : "off the window at " + place(box) + ", the window is " + number(win.width) + " x " +
                               number(win.height) + " (scroll it into view first)");
    }
    return {};
}

// Stricter than refusal() by the held touch. The gestures use it to decide whether to open a
// recording.
bool Touch::takesTouch(const Widget& w) const { return !held_ && refusal(w).empty(); }

void Touch::deliver(const Widget& w, TouchEvent event, Point at) {
    if (!w.alive()) return;
    Widget target = w;
    // The position is recorded on the widget before its listener runs, so the listener finds the
    // current phase and point there.
    WidgetAccess::recordTouch(target, event, at);
    trap_.guard("touch " + std::string(phaseName(event)) + " " + who(w), [&] { WidgetAccess::fireTouch(w, event); });
}

// Callback and sound have a guard each: when no outer guard is running, an error in the callback
// does not keep the sound from playing. A sound id of 0 means none is bound.
void Touch::click(const Widget& w) {
    if (!w.alive()) return;
    // The sound is read first: a close button's callback destroys it, and its sound still plays.
    const int sound = w.getButtonSound();
    trap_.guard("click " + who(w), [&] { WidgetAccess::fireClick(w); });
    if (sound != 0 && sound_) trap_.guard("button sound", [&] { sound_(sound); });
}

std::string Touch::tap(const Widget& w) { return tapAt(w, std::nullopt); }

std::string Touch::tap(const Widget& w, Point at) { return tapAt(w, at); }

// The tests run before anything is recorded or sent, so a refused tap leaves no trace on the
// widget.
std::string Touch::tapAt(const Widget& w, std::optional<Point> point) {
    if (auto r = refusal(w); !r.empty()) return r;
    const host::Rect part = reachable(w);
    const Point at = point.value_or(landing(w, part));
    if (!inside(w.getWorldBox(), at)) return who(w) + " takes no taps: point outside it";
    if (!inside(part, at)) return who(w) + " takes no taps: the point is off the window or hidden by a view";
    if (held_) return "a touch is already held";
    // The point is recorded when the caller gave one; otherwise it is left out, though a landing
    // point was computed. The scope object stays alive through the deliveries below.
    const auto recorded = host::recordInput("tap", w, point ? host::Json{{"at", pointJson(at)}} : host::Json::object());
    // A listener may destroy the widget in either phase. The steps after that do nothing on a dead
    // widget, and the tap still counts as delivered.
    deliver(w, TouchEvent::Began, at);
    deliver(w, TouchEvent::Ended, at);
    click(w);
    return {};
}

Widget Touch::find(const Widget& root, const std::string& namePath) const { return host::findPath(root, namePath); }

std::string Touch::tapPath(const Widget& root, const std::string& namePath) {
    const host::PathResult at = host::resolvePath(root, namePath);
    if (!at.found()) return at.error;
    return tap(at.widget);
}

std::string Touch::press(const Widget& w, std::optional<Point> at) {
    if (held_) return "a touch is already held";
    if (auto r = refusal(w); !r.empty()) return r;
    const host::Rect part = reachable(w);
    const Point p = at.value_or(landing(w, part));
    if (!inside(w.getWorldBox(), p)) return who(w) + " takes no taps: point outside it";
    if (!inside(part, p)) return who(w) + " takes no taps: the point is off the window or hidden by a view";
    // The hold is set before Began is delivered, so a listener can already move, release or cancel
    // the touch. Serials start at 1.
    held_ = Held{w, p, false, ++serial_};
    deliver(w, TouchEvent::Began, p);
    // The listener may have ended the touch already; 0 then matches no hold and the timer does
    // nothing.
    const auto serial = held_ ? held_->serial : 0;
    loop_.post(
        [this, serial] {
            // The serial keeps an old timer off a newer touch: press, release at 0.2 s and press
            // again, and the first timer, due at 0.5 s, finds serial 2 instead of 1 and returns.
            if (!held_ || held_->serial != serial || held_->longPressed || !held_->widget.alive()) return;
            // Without a listener longPressed stays false, so release() still clicks however long
            // the touch was held.
            if (!held_->widget.hasLongPressListener()) return;
            // Set before the handler runs, so a release made inside it takes the long-press path.
            // The widget handle is copied because such a release empties held_.
            held_->longPressed = true;
            Widget w = held_->widget;
            WidgetAccess::fireLongPress(w, host::LongPressEvent::Pressed);
        },
        "long press " + who(w), kLongPressSeconds);
    return {};
}

// The point may lie outside the widget. A dead widget is refused here but the hold stays until
// release() or cancel() clears it.
std::string Touch::move(Point to) {
    if (!held_) return "no touch held";
    if (!held_->widget.alive()) return "widget takes no taps: dead widget";
    deliver(held_->widget, TouchEvent::Moved, to);
    return {};
}

std::string Touch::release(std::optional<Point> at) {
    if (!held_) return "no touch held";
    // Copied and cleared before any callback, so a listener can start a new touch. This also frees
    // the hold when the widget has died meanwhile.
    const Held h = *held_;
    held_.reset();
    if (!h.widget.alive()) return "widget takes no taps: dead widget";
    // Without a point the touch ends where the widget last recorded it.
    const Point p = at.value_or(h.widget.getTouchMovePosition());
    if (h.longPressed) {
        Widget w = h.widget;
        trap_.guard("long press end " + who(w), [&] { WidgetAccess::fireLongPress(w, host::LongPressEvent::Released); });
        deliver(w, TouchEvent::Ended, p);
        return {};
    }
    deliver(h.widget, TouchEvent::Ended, p);
    // Checked after Ended because its listener can destroy or move the widget. The whole box
    // counts here, not just the reachable part.
    if (h.widget.alive() && inside(h.widget.getWorldBox(), p)) click(h.widget);
    return {};
}

std::string Touch::cancel() {
    if (!held_) return "no touch held";
    const Held h = *held_;
    held_.reset();
    if (!h.widget.alive()) return "widget takes no taps: dead widget";
    // The long-press handler hears Released only if it heard Pressed, and it does so before
    // Canceled. No click follows either way.
    if (h.longPressed) {
        Widget w = h.widget;
        trap_.guard("long press end " + who(w), [&] { WidgetAccess::fireLongPress(w, host::LongPressEvent::Released); });
    }
    deliver(h.widget, TouchEvent::Canceled, h.widget.getTouchMovePosition());
    return {};
}

// Sends its phases directly and never fills held_, so no long-press timer starts however many
// steps it takes. The start must be reachable, but the end may lie anywhere.
std::string Touch::drag(const Widget& w, Point from, Point to, int steps) {
    if (held_) return "a touch is already held";
    if (auto r = refusal(w); !r.empty()) return r;
    if (!inside(w.getWorldBox(), from)) return who(w) + " takes no taps: point outside it";
    if (!inside(reachable(w), from)) return who(w) + " takes no taps: the point is off the window or hidden by a view";
    const auto recorded = host::recordInput("drag", w, {{"from", pointJson(from)}, {"to", pointJson(to)}, {"steps", steps}});
    deliver(w, TouchEvent::Began, from);
    // The last move lands on the target: from x = 0 to 100 in 4 steps gives 25, 50, 75 and 100. A
    // step count below 1 is raised to 1, which also avoids dividing by zero.
    for (int i = 1; i <= std::max(1, steps); ++i) deliver(w, TouchEvent::Moved, lerp(from, to, double(i) / std::max(1, steps)));
    deliver(w, TouchEvent::Ended, to);
    return {};
}

std::string Touch::longPress(const Widget& w, double holdSeconds) {
    // An empty scope is used when the press would be refused, so that such a hold is not recorded.
    const auto recorded = takesTouch(w) ? host::recordInput("hold", w, {{"seconds", holdSeconds}}) : host::Recorder::Scope();
    if (auto r = press(w); !r.empty()) return r;
    // Virtual time passes here and runs the timer that press() posted. The default hold of 0.6 s
    // exceeds the 0.5 s threshold; a hold of 0.2 s ends as a plain click.
    loop_.advance(holdSeconds);
    return release();
}

std::string Touch::swipePage(const Widget& view, bool toNext) {
    Widget pageView = view;
    // Comes before the kind test, so a dead view is turned away before its kind is read.
    if (auto r = refusal(pageView); !r.empty()) return r;
    if (pageView.kind() != host::WidgetKind::PageView) return who(pageView) + " is not a page view";
    const auto recorded = takesTouch(pageView) ? host::recordInput("swipe", pageView, {{"next", toNext}}) : host::Recorder::Scope();
    const Point from = landing(pageView, reachable(pageView));
    const double width = pageView.getSize().width;
    // The finger goes against the page order: on a view 400 wide, a touch starting at x = 200 ends
    // at x = 0 for the next page and at 400 for the previous one.
    const Point to{from.x + (toNext ? -width / 2 : width / 2), from.y};
    if (auto r = drag(pageView, from, to); !r.empty()) return r;
    // The drag delivers touch phases alone; this call turns the page. A listener may have
    // destroyed the view during the drag.
    if (pageView.alive()) pageView.scrollToPage(pageView.getCurPageIndex() + (toNext ? 1 : -1));
    return {};
}

std::string Touch::dragScroll(const Widget& view, Point delta) {
    Widget scrollView = view;
    if (auto r = refusal(scrollView); !r.empty()) return r;
    if (!scrollView.isKind(host::WidgetKind::ScrollView)) return who(scrollView) + " is not a scroll view";
    const auto recorded = takesTouch(scrollView) ? host::recordInput("scroll", scrollView, {{"by", pointJson(delta)}}) : host::Recorder::Scope();
    const Point from = landing(scrollView, reachable(scrollView));
    if (auto r = drag(scrollView, from, {from.x + delta.x, from.y + delta.y}); !r.empty()) return r;
    if (!scrollView.alive()) return {};
    // The content is moved here by the full delta, after the touch phases have been delivered, and
    // the end of the scroll is then announced with the settling time.
    WidgetAccess::scrollBy(scrollView, delta);
    WidgetAccess::scrollEnded(scrollView, kSettleSeconds);
    return {};
}

// A layer already listed keeps its place, which decides ties between equal priorities. One that is
// switched off stays in the list and is passed over when a touch begins.
void Touch::layerChanged(const Widget& layer) {
    std::erase_if(layers_, [](const Widget& w) { return !w.alive(); });
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
}

std::string Touch::windowTouch(TouchEvent phase, Point p) {
    const auto recorded = host::recordInput("window", {{"phase", phaseName(phase)}, {"at", pointJson(p)}});
    if (phase != TouchEvent::Began) {
        if (!windowTouchActive_) return "no window touch active";
        // Works on a copy, with the touch closed before the handlers run at its end, so a handler
        // can begin a new window touch without disturbing this loop.
        const auto claimed = claimed_;
        if (phase == TouchEvent::Ended || phase == TouchEvent::Canceled) {
            windowTouchActive_ = false;
            claimed_.clear();
        }
        for (const auto& layer : claimed)
            if (layer.alive())
                trap_.guard("touch layer " + std::string(phaseName(phase)) + " " + who(layer),
                            [&] { WidgetAccess::fireLayerTouch(layer, phase, p); });
        return {};
    }
    if (windowTouchActive_) return "a window touch is already active";
    std::erase_if(layers_, [](const Widget& w) { return !w.alive(); });
    // Collected apart from layers_, since a handler may announce further layers while the touch is
    // being offered.
    std::vector<Widget> offered;
    for (const auto& l : layers_) {
        if (!l.isLayerTouchEnabled()) continue;
        bool visible = true;
        for (Widget a = l; a.alive() && visible; a = a.getParent()) visible = a.isVisible();
        if (visible && (!shown_ || shown_(l.getRoot()))) offered.push_back(l);
    }
    // Lower values come first, so priority -128 is asked before 0. The stable sort keeps equal
    // priorities in list order.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const Widget& a, const Widget& b) { return a.getTouchPriority() < b.getTouchPriority(); });
    claimed_.clear();
    for (const auto& layer : offered) {
        if (!layer.alive()) continue;
        // Stays false if the handler fails, so a failing layer does not claim.
        bool claim = false;
        trap_.guard("touch layer began " + who(layer), [&] { claim = WidgetAccess::fireLayerTouch(layer, TouchEvent::Began, p); });
        if (!claim) continue;
        claimed_.push_back(layer);
        // Claimers that do not swallow let the search go on, so several layers can share one
        // touch. A layer destroyed by its own handler cannot swallow it.
        if (layer.alive() && layer.isSwallowTouches()) break;
    }
    windowTouchActive_ = !claimed_.empty();
    return windowTouchActive_ ? std::string() : "no touch layer claimed the touch";
}

}  // namespace host::headless
