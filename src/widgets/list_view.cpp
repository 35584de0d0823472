/*
 * Keeps a list view's items in order and places them one after another in its inner container.
 * Changes to the items or the margin end in `layoutList`, which sizes the container, positions the
 * items and clamps the scroll. Only `pushBackCustomItem` puts that off, and the next `live` or
 * `typed` call on the list or a node inside it catches up. The order of the inner container's
 * children is the item order, so indexes refer to that vector.
 */
#include "widgets/widget.h"

#include <algorithm>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- ListView ----

namespace {
constexpr KindSet kList{WidgetKind::ListView};
}  // namespace

// Needs a node with an inner container. Example: a vertical list 100 high with three items of 40
// and a margin of 10 has a total of 140. With anchors at 0.5 the items land at y 120, 70 and 20.
void widget_detail::layoutList(WidgetNode& n) {
    auto& inner = *n.inner;
    const bool across = n.direction == ScrollDirection::Horizontal;
    double total = 0;
    for (std::size_t i = 0; i < inner.children().size(); ++i) {
        const Size s = Widget(inner.children()[i]).getSize();
        total += (across ? s.width : s.height) + (i > 0 ? n.itemsMargin : 0);
    }
    const Size old = inner.size;
    // The container is at least as large as the view. Two such items need only 90, so it stays 100
    // high and the spare 10 lies below the last item.
    inner.size = across ? Size{std::max(total, n.size.width), n.size.height}
                        : Size{n.size.width, std::max(total, n.size.height)};
    // A vertical list fills downwards from the top edge, where y is largest; a horizontal one
    // starts at x 0.
    double cursor = across ? 0 : inner.size.height;
    for (auto& c : inner.children()) {
        const Size s = Widget(c).getSize();
        if (across) {
            c->position = {cursor + s.width * c->anchor.x, s.height * c->anchor.y};
            cursor += s.width + n.itemsMargin;
        } else {
            c->position = {s.width * c->anchor.x, cursor - s.height * (1 - c->anchor.y)};
            cursor -= s.height + n.itemsMargin;
        }
    }
    // An unchanged size keeps the scroll position. A changed one returns to the start: in the
    // example y becomes 100 - 140 = -40, which lines up the top edges.
    if (old.width != inner.size.width || old.height != inner.size.height) {
        inner.position = {0, 0};
        if (!across) inner.position.y = n.size.height - inner.size.height;
    }
    clampInner(n);
}

// The list is laid out once for a run of pushes (see `deferLayout`): a list filled row by row
// would otherwise place every row again for each new one.
void Widget::pushBackCustomItem(const Widget& item) {
    // The kind is checked by hand because `typed` would lay out the previous push first and undo
    // the batching.
    auto n = liveUnsettled(node_, "pushBackCustomItem");
    if (!n) return;
    if (n->kind != WidgetKind::ListView) {
        log("widget: pushBackCustomItem: " + label(*n) + " is not a list view");
        return;
    }
    auto c = item.node_.lock();
    if (!c) {
        log("widget: addChild of a dead widget to " + label(*n));
        return;
    }
    // The item keeps its own z, so one with a lower z than its siblings lands before them, not at
    // the back.
    if (attach(*n, c, c->z, c->tag)) deferLayout(*n);
}
void Widget::insertCustomItem(const Widget& item, int index) {
    auto n = typed(node_, "insertCustomItem", kList, "a list view");
    if (!n) return;
    auto c = item.node_.lock();
    addChild(item);
    // The item's parent shows whether `addChild` took it; without this test the erase below could
    // be handed the end iterator.
    if (!c || c->parent.lock() != n->inner) return;
    // Items keep list order in their arrival numbers.
    auto& list = n->inner->children();
    list.erase(std::find(list.begin(), list.end(), c));
    // Clamped after the erase, so the range counts the other items only: with three others, 9
    // becomes 3 and -1 becomes 0.
    index = std::clamp(index, 0, int(list.size()));
    // Erase and insert leave the count unchanged, so the node still takes the vector as ordered
    // and does not sort the move away on the next read.
    list.insert(list.begin() + index, c);
    renumber(*n->inner);
    // Items of mixed z moved by index may leave z order; the next insertion sorts them whole.
    n->inner->childrenUnsorted = !std::is_sorted(list.begin(), list.end(), [](const WidgetPtr& a, const WidgetPtr& b) {
        return a->z < b->z;
    });
    layoutList(*n);
}
void Widget::removeItem(int index) {
    auto n = typed(node_, "removeItem", kList, "a list view");
    if (n && removeInnerAt(*n, index, "removeItem", "item")) layoutList(*n);
}
void Widget::removeLastItem() {
    auto n = typed(node_, "removeLastItem", kList, "a list view");
    // An empty list returns quietly, without the log line that a bad index gives.
    if (n && !n->inner->children().empty()) removeItem(int(n->inner->children().size()) - 1);
}
void Widget::removeAllItems() {
    auto n = typed(node_, "removeAllItems", kList, "a list view");
    if (!n) return;
    removeAllChildren(true);
    layoutList(*n);
}
std::vector<Widget> Widget::getItems() const {
    if (!typed(node_, "getItems", kList, "a list view")) return {};
    return getChildren();
}
Widget Widget::getItem(int index) const {
    auto n = typed(node_, "getItem", kList, "a list view");
    return n ? innerAt(*n, index) : Widget();
}
void Widget::setItemsMargin(double margin) {
    if (auto n = typed(node_, "setItemsMargin", kList, "a list view")) {
        n->itemsMargin = margin;
        layoutList(*n);
    }
}
double Widget::getItemsMargin() const {
    return fieldOf<double>(node_, "getItemsMargin", kList, "a list view", &WidgetNode::itemsMargin, 0.0);
}
// Sizes are read only during a layout, so call this after resizing an item to move its neighbours.
void Widget::refreshView() {
    if (auto n = typed(node_, "refreshView", kList, "a list view")) layoutList(*n);
}

}  // namespace host
