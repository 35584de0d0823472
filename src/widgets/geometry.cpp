/*
 * Computes widget sizes and maps points between a node's own space, its parent's and the world.
 * toParent and fromParent are the two single steps; the world conversions chain them up or down
 * the parent links, and the boxes map a node's corners through them. Labels derive their size from
 * their text, so syncSize has to run on a node before its size is used in a mapping.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Undoes toParent in reverse order: position, rotation, scale, then anchor. Changing one of the
// two functions means changing the other.
Point fromParent(const WidgetNode& n, Point p) {
    double x = p.x - n.position.x;
    double y = p.y - n.position.y;
    if (n.rotation != 0) {
        const double a = n.rotation * kPi / 180.0;
        const double rx = x * std::cos(a) - y * std::sin(a);
        const double ry = x * std::sin(a) + y * std::cos(a);
        x = rx;
        y = ry;
    }
    // A zero scale cannot be undone, so that axis falls back to the anchor point instead of
    // dividing by zero.
    x = n.scaleX == 0 ? 0 : x / n.scaleX;
    y = n.scaleY == 0 ? 0 : y / n.scaleY;
    return {x + n.anchor.x * n.size.width, y + n.anchor.y * n.size.height};
}

}  // namespace

namespace widget_detail {

// For a 100 by 50 node with anchor 0.5, 0.5, scale 2, no rotation and position 200, 100, the
// corner 100, 50 becomes 300, 150.
Point toParent(const WidgetNode& n, Point q) {
    double x = (q.x - n.anchor.x * n.size.width) * n.scaleX;
    double y = (q.y - n.anchor.y * n.size.height) * n.scaleY;
    if (n.rotation != 0) {
        // Rotation is in degrees, and a positive angle turns clockwise where y points up: at 90
        // the offset 1, 0 becomes 0, -1.
        const double a = n.rotation * kPi / 180.0;
        const double rx = x * std::cos(a) + y * std::sin(a);
        const double ry = -x * std::sin(a) + y * std::cos(a);
        x = rx;
        y = ry;
    }
    return {x + n.position.x, y + n.position.y};
}

}  // namespace widget_detail


void Widget::setSize(Size size) {
    auto n = live(node_, "setSize");
    if (!n) return;
    for (auto k : kLabelKinds)
        if (n->kind == k) {
            // For a label the given size is only the area for its text; getSize() goes on
            // computing the size from the text.
            n->words.edit().textArea = size;
            return;
        }
    n->size = size;
    if (n->inner) {
        // The inner container grows with the view but never shrinks here: an inner size of 300 by
        // 200 in a view set to 400 by 150 becomes 400 by 200.
        n->inner->size.width = std::max(n->inner->size.width, size.width);
        n->inner->size.height = std::max(n->inner->size.height, size.height);
        clampInner(*n);
    }
}

Size Widget::getSize() const {
    auto n = live(node_, "getSize");
    if (!n) return {};
    for (auto k : kLabelKinds)
        if (n->kind == k) return textSize(*n);
    if (n->kind == WidgetKind::LabelAtlas) {
        const std::string& value = n->words.get().text;
        // The width is one cell per byte of text, so 5 digits in cells 20 wide give 100. Empty
        // text has no height either.
        return {double(value.size()) * n->atlas.get().width, value.empty() ? 0.0 : n->atlas.get().height};
    }
    return n->size;
}

// Labels keep their computed size in the node so that geometry sees it.
void widget_detail::syncSize(WidgetNode& n) {
    // The node must be owned by a shared_ptr, since shared_from_this() throws otherwise.
    if (n.kind == WidgetKind::Label || n.kind == WidgetKind::TextArea || n.kind == WidgetKind::RichText ||
        n.kind == WidgetKind::LabelAtlas)
        n.size = Widget(n.shared_from_this()).getSize();
}

Point Widget::convertToWorldSpace(Point local) const {
    auto n = live(node_, "convertToWorldSpace");
    // The walk starts with the node itself and ends after the root. A dead widget returns the
    // point unchanged.
    while (n) {
        syncSize(*n);
        local = toParent(*n, local);
        n = n->parent.lock();
    }
    return local;
}

Point Widget::convertToNodeSpace(Point world) const {
    auto n = live(node_, "convertToNodeSpace");
    std::vector<WidgetPtr> chain;
    for (; n; n = n->parent.lock()) chain.push_back(n);
    // The chain was collected from the node upwards, so it is walked backwards: the root's
    // transform has to be undone first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        syncSize(**it);
        world = fromParent(**it, world);
    }
    return world;
}

namespace {
// The axis-aligned box of the node's corners mapped by `map`.
template <class F>
Rect boxOfCorners(const WidgetNode& n, F map) {
    // All four corners are needed, because under rotation or a negative scale any of them can be
    // the outermost. A 100 by 100 node turned by 45 degrees gets a box about 141 wide.
    const std::array<Point, 4> corners{Point{0, 0}, Point{n.size.width, 0}, Point{0, n.size.height},
                                       Point{n.size.width, n.size.height}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (auto c : corners) {
        const Point p = map(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect Widget::getBoundingBox() const {
    auto n = live(node_, "getBoundingBox");
    if (!n) return {};
    syncSize(*n);
    return boxOfCorners(*n, [&](Point c) { return toParent(*n, c); });
}

Rect Widget::getWorldBox() const {
    auto n = live(node_, "getWorldBox");
    if (!n) return {};
    syncSize(*n);
    // Each corner goes through the whole parent chain, so rotations and scales of ancestors count
    // too, unlike in getBoundingBox(), which stops at the parent's space.
    return boxOfCorners(*n, [&](Point c) { return convertToWorldSpace(c); });
}

}  // namespace host
