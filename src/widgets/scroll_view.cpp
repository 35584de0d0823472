/*
 * Scrolling here means moving the inner container's position within the view, with y = 0 showing
 * the bottom of the content and the lowest y its top. Changes of position are clamped so that the
 * content covers the view or rests at 0. Jumps and direct positioning stop there, while the scroll
 * calls also post edge and stop events through the runtime. The move itself is immediate in both
 * cases; a duration only delays the events.
 */
#include "widgets/widget.h"

#include <algorithm>

#include "widgets/host_access.h"
#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

namespace widget_detail {

// With a view 200 high and content 500 high, y may run from -300 to 0. For content smaller than
// the view the min with 0 makes both bounds 0, which pins it and keeps the clamp range valid.
void clampInner(WidgetNode& n) {
    if (!n.inner) return;
    auto& p = n.inner->position;
    const double minX = std::min(0.0, n.size.width - n.inner->size.width);
    const double minY = std::min(0.0, n.size.height - n.inner->size.height);
    p.x = std::clamp(p.x, minX, 0.0);
    p.y = std::clamp(p.y, minY, 0.0);
}

bool vertical(const WidgetNode& n) {
    return n.direction == ScrollDirection::Vertical || n.direction == ScrollDirection::Both;
}
bool horizontal(const WidgetNode& n) {
    return n.direction == ScrollDirection::Horizontal || n.direction == ScrollDirection::Both;
}

// The closure holds a Widget, which refers to its node weakly, so a pending event does not keep a
// removed widget in existence. That is why alive() is asked again when the closure runs. Without a
// runtime the event is dropped.
void postEvent(const WidgetPtr& n, WidgetEvent event, double delay, const std::string& what) {
    if (runtime() == nullptr) return;
    Widget target(n);
    runtime()->post(
        [target, event] {
            if (target.alive()) WidgetAccess::fireEvent(target, event);
        },
        what + " " + n->name, delay);
}

// The node must have an inner container, as it is used without a test. An axis reports edges only
// if the content is larger than the view, otherwise both edges would count as reached at once. The
// epsilon absorbs rounding in the size differences. Edge events are posted before ScrollStopped,
// with the same delay.
void postScrollStop(const WidgetPtr& n, double delay) {
    const auto& p = n->inner->position;
    const double epsilon = 1e-9;
    if (vertical(*n) && n->inner->size.height > n->size.height + epsilon) {
        if (p.y >= -epsilon) postEvent(n, WidgetEvent::ScrolledToBottom, delay, "scrolled-to-bottom");
        if (p.y <= n->size.height - n->inner->size.height + epsilon)
            postEvent(n, WidgetEvent::ScrolledToTop, delay, "scrolled-to-top");
    }
    if (horizontal(*n) && n->inner->size.width > n->size.width + epsilon) {
        if (p.x >= -epsilon) postEvent(n, WidgetEvent::ScrolledToLeft, delay, "scrolled-to-left");
        if (p.x <= n->size.width - n->inner->size.width + epsilon)
            postEvent(n, WidgetEvent::ScrolledToRight, delay, "scrolled-to-right");
    }
    postEvent(n, WidgetEvent::ScrollStopped, delay, "scroll-stop");
}

}  // namespace widget_detail

namespace {

enum class Edge { Top, Bottom, Left, Right };

void moveToEdge(WidgetNode& n, Edge e) {
    auto& p = n.inner->position;
    switch (e) {
        case Edge::Top: p.y = n.size.height - n.inner->size.height; break;
        case Edge::Bottom: p.y = 0; break;
        case Edge::Left: p.x = 0; break;
        case Edge::Right: p.x = n.size.width - n.inner->size.width; break;
    }
    // Needed for content smaller than the view: 120 high in a view of 200, Top works out at 80 and
    // is brought back to 0.
    clampInner(n);
}

}  // namespace

void Widget::setDirection(ScrollDirection direction) {
    if (auto n = typed(node_, "setDirection", kScrollKinds, "a scroll view")) n->direction = direction;
}
ScrollDirection Widget::getDirection() const {
    return fieldOf<ScrollDirection>(node_, "getDirection", kInnerKinds, "a scroll view",
                  &WidgetNode::direction, ScrollDirection::None);
}
void Widget::setClippingEnabled(bool on) {
    if (auto n = live(node_, "setClippingEnabled")) n->clipping = on;
}
bool Widget::isClippingEnabled() const {
    auto n = live(node_, "isClippingEnabled");
    return n && n->clipping;
}
void Widget::setInnerContainerSize(Size size) {
    auto n = typed(node_, "setInnerContainerSize", kScrollKinds, "a scroll view");
    if (!n) return;
    // Each axis is at least as large as the view: asking for 100 x 500 in a 300 x 200 view gives
    // 300 x 500. The size must be set before moveToEdge, which then computes y = 200 - 500 = -300.
    n->inner->size = {std::max(size.width, n->size.width), std::max(size.height, n->size.height)};
    // A new content size shows its top-left corner, as a freshly filled view does.
    n->inner->position.x = 0;
    moveToEdge(*n, Edge::Top);
}
Size Widget::getInnerContainerSize() const {
    auto n = typed(node_, "getInnerContainerSize", kInnerKinds, "a scroll view");
    return n ? n->inner->size : Size{};
}
Widget Widget::getInnerContainer() const {
    auto n = typed(node_, "getInnerContainer", kInnerKinds, "a scroll view");
    return n ? Widget(n->inner) : Widget();
}
void Widget::setInnerContainerPosition(Point p) {
    if (auto n = typed(node_, "setInnerContainerPosition", kScrollKinds, "a scroll view")) {
        n->inner->position = p;
        // Out-of-range positions are corrected without a message, and no scroll event is posted.
        clampInner(*n);
    }
}
Point Widget::getInnerContainerPosition() const {
    auto n = typed(node_, "getInnerContainerPosition", kInnerKinds, "a scroll view");
    return n ? n->inner->position : Point{};
}

void Widget::jumpToTop() {
    if (auto n = typed(node_, "jumpToTop", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Top);
}
void Widget::jumpToBottom() {
    if (auto n = typed(node_, "jumpToBottom", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Bottom);
}
void Widget::jumpToLeft() {
    if (auto n = typed(node_, "jumpToLeft", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Left);
}
void Widget::jumpToRight() {
    if (auto n = typed(node_, "jumpToRight", kScrollKinds, "a scroll view")) moveToEdge(*n, Edge::Right);
}

namespace {
// op is the public method's name, passed on to typed. The content is at the edge as soon as this
// returns; seconds only sets when the events are due, and a negative value counts as 0.
void scrollTo(const std::weak_ptr<WidgetNode>& w, const char* op, Edge e, double seconds) {
    auto n = typed(w, op, kScrollKinds, "a scroll view");
    if (!n) return;
    moveToEdge(*n, e);
    postScrollStop(n, std::max(0.0, seconds));
}
}  // namespace

void Widget::scrollToTop(double seconds) { scrollTo(node_, "scrollToTop", Edge::Top, seconds); }
void Widget::scrollToBottom(double seconds) { scrollTo(node_, "scrollToBottom", Edge::Bottom, seconds); }
void Widget::scrollToLeft(double seconds) { scrollTo(node_, "scrollToLeft", Edge::Left, seconds); }
void Widget::scrollToRight(double seconds) { scrollTo(node_, "scrollToRight", Edge::Right, seconds); }

void Widget::scrollSomeItem(int index) {
    auto n = typed(node_, "scrollSomeItem", kScrollKinds, "a scroll view");
    if (!n) return;
    auto& items = n->inner->children();
    // Items count from 1 here, so 0 is refused and the lookup below subtracts 1.
    if (index < 1 || index > int(items.size())) {
        log("widget: scrollSomeItem: " + label(*n) + " has no item " + std::to_string(index));
        return;
    }
    const Rect box = Widget(items[std::size_t(index - 1)]).getBoundingBox();
    auto& p = n->inner->position;
    // Shift the least that shows the whole item (its leading edge when it is larger than the view).
    if (horizontal(*n)) {
        // The box is in container coordinates, and adding p gives the place in the view. In a view
        // 300 wide, an item at x 250 with width 100 ends at 350, so p.x goes from 0 to -50. The
        // left edge is handled second so that it wins when the item is too wide to fit.
        if (box.x + box.width + p.x > n->size.width) p.x = n->size.width - box.x - box.width;
        if (box.x + p.x < 0) p.x = -box.x;
    }
    if (vertical(*n)) {
        // The order is reversed from the horizontal case because y grows upwards and the leading
        // edge is the top. An item 250 high at y 100 in a view of 200 gives p.y = 200 - 100 - 250
        // = -150, with its top at the view's top.
        if (box.y + p.y < 0) p.y = -box.y;
        if (box.y + box.height + p.y > n->size.height) p.y = n->size.height - box.y - box.height;
    }
    clampInner(*n);
    postScrollStop(n, kSettleSeconds);
}

void Widget::scrollOneCell(bool forward) {
    auto n = typed(node_, "scrollOneCell", kScrollKinds, "a scroll view");
    if (!n) return;
    if (n->inner->children().empty()) return;
    // The first item's size is the step for all, so items of other sizes do not line up with it.
    const Size cell = Widget(n->inner->children().front()).getSize();
    const double sign = forward ? 1 : -1;
    // Forward shows later content, which lies lower down or to the right, so y rises and x falls.
    // With a cell height of 50 and a margin of 10, y goes from -300 to -240.
    if (vertical(*n)) n->inner->position.y += sign * (cell.height + n->itemsMargin);
    if (horizontal(*n)) n->inner->position.x -= sign * (cell.width + n->itemsMargin);
    clampInner(*n);
    // At the end of the content the clamp cancels the step, but the edge and stop events are still
    // posted.
    postScrollStop(n, kSettleSeconds);
}

}  // namespace host
