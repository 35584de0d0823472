/*
 * Pages are children of an inner container, set in view-sized slots from left to right, and the
 * container is shifted left until the slot of curPage lies over the view. Changes to the page list
 * and page turns recompute this layout, which also pulls curPage back into range. Each public call
 * first passes node_ through typed and gives up when no node comes back. Appending a new page has
 * a shortcut that places that page alone.
 */
#include "widgets/widget.h"

#include <algorithm>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

// ---- PageView ----

namespace {
constexpr KindSet kPage{WidgetKind::PageView};

// Pages side by side, each the size of the view; the inner container shows the current one.
void placePage(const WidgetNode& n, WidgetNode& p, int i) {
    p.size = n.size;
    // The position is that of the anchor, not of a corner: in a view 300 wide, page 2 with
    // anchor.x 0.5 sits at 600 + 150 = 750.
    p.position = {double(i) * n.size.width + n.size.width * p.anchor.x, n.size.height * p.anchor.y};
}
void fitInner(WidgetNode& n, int count) {
    auto& inner = *n.inner;
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs low
    // <= high. Removing the last of three pages while it is shown takes curPage from 2 to 1.
    n.curPage = std::clamp(n.curPage, 0, std::max(0, count - 1));
    inner.size = {std::max(1, count) * n.size.width, n.size.height};
    inner.position = {-double(n.curPage) * n.size.width, 0};
}
void layoutPages(WidgetNode& n) {
    auto& inner = *n.inner;
    const int count = int(inner.children().size());
    for (int i = 0; i < count; ++i) placePage(n, *inner.children()[std::size_t(i)], i);
    fitInner(n, count);
}
}  // namespace

void Widget::addPage(const Widget& page) {
    auto n = typed(node_, "addPage", kPage, "a page view");
    if (!n) return;
    auto c = page.node_.lock();
    // Read before addChild, which can change the parent; afterwards a new page and a re-added one
    // would look alike.
    const bool fresh = c && c->parent.lock() != n->inner;
    addChild(page, 0);
    // The parent link tells whether addChild put the page in this container; if not, the layout
    // stays untouched.
    if (!c || c->parent.lock() != n->inner) return;
    auto& pages = n->inner->children();
    if (fresh && pages.back() == c) {
        // A new page at the end: the others keep their places, so building n pages is linear.
        placePage(*n, *c, int(pages.size()) - 1);
        fitInner(*n, int(pages.size()));
        return;
    }
    renumber(*n->inner);
    layoutPages(*n);
}
void Widget::insertPage(const Widget& page, int index) {
    auto n = typed(node_, "insertPage", kPage, "a page view");
    if (!n) return;
    auto c = page.node_.lock();
    addChild(page, 0);
    if (!c || c->parent.lock() != n->inner) return;
    auto& list = n->inner->children();
    list.erase(std::find(list.begin(), list.end(), c));
    // The page is already out of the list here, so index counts the others: moving A to 2 in A, B,
    // C gives B, C, A. Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, c);
    renumber(*n->inner);
    layoutPages(*n);
}
void Widget::removePage(const Widget& page) {
    auto n = typed(node_, "removePage", kPage, "a page view");
    auto c = page.node_.lock();
    if (!n || !c) return;
    detach(*n, c, true);
    layoutPages(*n);
}
void Widget::removePageAtIndex(int index) {
    auto n = typed(node_, "removePageAtIndex", kPage, "a page view");
    if (n && removeInnerAt(*n, index, "removePageAtIndex", "page")) layoutPages(*n);
}
void Widget::removeAllPages() {
    auto n = typed(node_, "removeAllPages", kPage, "a page view");
    if (!n) return;
    removeAllChildren(true);
    layoutPages(*n);
}
std::vector<Widget> Widget::getPages() const {
    if (!typed(node_, "getPages", kPage, "a page view")) return {};
    return getChildren();
}
Widget Widget::getPage(int index) const {
    auto n = typed(node_, "getPage", kPage, "a page view");
    return n ? innerAt(*n, index) : Widget();
}
Widget Widget::getPageByName(std::string_view name) const {
    auto n = typed(node_, "getPageByName", kPage, "a page view");
    if (!n) return {};
    for (auto& c : n->inner->children())
        if (c->name == name) return Widget(c);
    log("widget: getPageByName: " + label(*n) + " has no page '" + std::string(name) + "'");
    return {};
}
void Widget::scrollToPage(int index) {
    auto n = typed(node_, "scrollToPage", kPage, "a page view");
    if (!n) return;
    // Stored unchecked because layoutPages clamps it: with three pages, 9 becomes 2. The move is
    // immediate and only the event waits; it is posted even if the page stays the same.
    n->curPage = index;
    layoutPages(*n);
    postEvent(n, WidgetEvent::PageTurning, kSettleSeconds, "page-change");
}
int Widget::getCurPageIndex() const {
    return fieldOf<int>(node_, "getCurPageIndex", kPage, "a page view", &WidgetNode::curPage, 0);
}

}  // namespace host
