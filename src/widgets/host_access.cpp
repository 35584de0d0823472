/*
 * Delivers host input to a widget's node: touch positions go into its NodeInput, listeners are
 * called from there, and scroll content is moved by hand. Each function first resolves the weak
 * handle through `live` or `typed`, so a dead widget is logged and skipped. Recording and firing
 * are separate steps, so a touch position is current inside a listener only when recordTouch ran
 * before fireTouch.
 */
#include "widgets/host_access.h"

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

void WidgetAccess::recordTouch(const Widget& w, TouchEvent event, Point windowPoint) {
    auto n = live(w.node_, "recordTouch");
    if (!n) return;
    // `input()` allocates the record on first use, even for a node without listeners; the fire
    // functions use `inputIfAny()`, which does not allocate.
    NodeInput& in = n->input();
    switch (event) {
        case TouchEvent::Began: in.touchBegan = in.touchMove = in.touchEnd = windowPoint; break;
        case TouchEvent::Moved: in.touchMove = windowPoint; break;
        case TouchEvent::Ended:
        // touchBegan stays as it was: Began at x 10 and Ended at x 40 still show a drag of 30.
        case TouchEvent::Canceled: in.touchMove = in.touchEnd = windowPoint; break;
    }
}

// Listeners are copied before the call: a listener may replace itself or destroy its node.
void WidgetAccess::fireTouch(const Widget& w, TouchEvent event) {
    auto n = live(w.node_, "fireTouch");
    if (!n || !n->inputIfAny() || !n->inputIfAny()->onTouch) return;
    auto fn = n->inputIfAny()->onTouch;
    fn(w, event);
}
void WidgetAccess::fireClick(const Widget& w) {
    auto n = live(w.node_, "fireClick");
    if (!n || !n->inputIfAny() || !n->inputIfAny()->onClick) return;
    auto fn = n->inputIfAny()->onClick;
    fn(w);
}
void WidgetAccess::fireLongPress(const Widget& w, LongPressEvent event) {
    auto n = live(w.node_, "fireLongPress");
    if (!n || !n->inputIfAny() || !n->inputIfAny()->onLongPress) return;
    auto fn = n->inputIfAny()->onLongPress;
    fn(w, event);
}
void WidgetAccess::fireEvent(const Widget& w, WidgetEvent event) {
    auto n = live(w.node_, "fireEvent");
    if (!n || !n->inputIfAny() || !n->inputIfAny()->onEvent) return;
    auto fn = n->inputIfAny()->onEvent;
    fn(w, event);
}
bool WidgetAccess::fireLayerTouch(const Widget& w, TouchEvent event, Point windowPoint) {
    auto n = live(w.node_, "fireLayerTouch");
    if (!n || !n->inputIfAny() || !n->inputIfAny()->onLayerTouch) return false;
    auto fn = n->inputIfAny()->onLayerTouch;
    // False also comes back when a handler ran and returned false itself.
    return fn(event, windowPoint);
}

void WidgetAccess::scrollBy(const Widget& w, Point delta) {
    auto n = typed(w.node_, "scrollBy", kScrollKinds, "a scroll view");
    if (!n) return;
    if (horizontal(*n)) n->inner->position.x += delta.x;
    if (vertical(*n)) n->inner->position.y += delta.y;
    // The clamp comes last, once the allowed axes have taken the raw delta.
    clampInner(*n);
}

void WidgetAccess::scrollEnded(const Widget& w, double settleSeconds) {
    if (auto n = typed(w.node_, "scrollEnded", kScrollKinds, "a scroll view")) postScrollStop(n, settleSeconds);
}

}  // namespace host
