/*
 * Keeps the widget tree: adding, removing, finding, ordering and cloning nodes. Public methods
 * turn a weak handle into a node and then work on content(), the node whose list holds the
 * children, so views with an inner container take the same paths as plain widgets. Additions go
 * through attach, which guards against second parents and cycles, and single removals go through
 * detach. The `arrival` numbers and the `detached` flag are shared state: the first are handed out
 * per container, the second is read by isRunning.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <utility>

#include "widgets/host_access.h"
#include "widgets/internal.h"
#include "widgets/tree_block.h"

namespace host {

namespace {

using namespace widget_detail;

// Climbs from `n` through the parent links. An inner container's parent is its view, so the climb
// passes from a view's items to the view itself.
bool isAncestorOrSelf(const WidgetNode& maybeAncestor, const WidgetNode& n) {
    for (const WidgetNode* p = &n; p != nullptr;) {
        if (p == &maybeAncestor) return true;
        auto parent = p->parent.lock();
        p = parent.get();
    }
    return false;
}

// Depth first: a child is tested before its own descendants, and a match deep in an earlier branch
// wins over a later direct child. `n` itself is not tested.
WidgetPtr findByName(const WidgetNode& n, std::string_view name) {
    for (const auto& c : content(n).children()) {
        if (c->name == name) return c;
        if (auto found = findByName(*c, name)) return found;
    }
    return nullptr;
}


}  // namespace

namespace widget_detail {

// The inner container is visited on its own because it is not in the view's child list. Order does
// not matter for stopping, so the children are taken as they lie.
void stopSubtree(WidgetNode& n) {
    if (auto* r = runtime(); r != nullptr) r->stopAllActions(Widget(n.shared_from_this()));
    if (n.inner) stopSubtree(*n.inner);
    for (auto& c : n.anyOrderChildren()) stopSubtree(*c);
}


// Refuses, with a log line, a child that has a parent or is an inner container; the caller must
// remove it from its old parent first. On false nothing has changed.
bool attach(WidgetNode& view, const WidgetPtr& c, int z, int tag) {
    if (c->parent.lock() || c->isInner) {
        log("widget: addChild: " + label(*c) + " already has a parent; not added to " + label(view));
        return false;
    }
    auto& target = content(view);
    // Tested against the container, not the view: adding a view to itself is caught because the
    // climb from its inner container reaches the view.
    if (isAncestorOrSelf(*c, target)) {
        log("widget: addChild: " + label(*c) + " would contain itself");
        return false;
    }
    c->setParent(target.shared_from_this());
    c->detached = false;
    c->z = z;
    c->tag = tag;
    // Written before placeChild, so the child enters the list with its final z and arrival.
    c->arrival = target.nextArrival++;
    target.placeChild(c);
    return true;
}

// `n` must have an inner container, which is used unchecked. An index outside the list gives an
// empty Widget.
Widget innerAt(const WidgetNode& n, int index) {
    const auto& list = n.inner->children();
    if (index < 0 || index >= int(list.size())) return {};
    return Widget(list[std::size_t(index)]);
}

// Restarts the arrivals at 1 in the list's present order: three children get 1, 2, 3 and the next
// one added gets 4.
void renumber(WidgetNode& inner) {
    std::int64_t a = 1;
    for (auto& x : inner.children()) x->arrival = a++;
    inner.nextArrival = a;
}
// Only the root's path is read, so a widget deep in a layout reports the layout it belongs to.
// `hold` keeps the current ancestor alive while the next is looked up.
std::string layoutOf(const WidgetNode& n) {
    const WidgetNode* p = &n;
    WidgetPtr hold;
    while (auto parent = p->parent.lock()) {
        hold = parent;
        p = hold.get();
    }
    return p->layoutPath;
}

// Does nothing when `child` is not directly in this parent's list. Without cleanup its actions are
// not stopped. Afterwards the tree no longer owns the child, so it lives on only while someone
// holds a WidgetPtr to it.
void detach(WidgetNode& parent, const WidgetPtr& child, bool cleanup) {
    if (!content(parent).eraseChild(child)) return;  // the caller holds `child`
    if (cleanup) stopSubtree(*child);
    child->clearParent();
    child->detached = true;
}

// Removes (with cleanup) the item or page at `index` of a list or page view; false when there
// is none, logged with the operation's name.
bool removeInnerAt(WidgetNode& n, int index, const char* op, const char* what) {
    auto& list = n.inner->children();
    if (index < 0 || index >= int(list.size())) {
        log(std::string("widget: ") + op + ": " + label(n) + " has no " + what + " " + std::to_string(index));
        return false;
    }
    // A copy, not a reference: detach erases the list's own entry and still uses the child
    // afterwards.
    auto hold = list[std::size_t(index)];
    detach(n, hold, true);
    return true;
}

}  // namespace widget_detail

using namespace widget_detail;

// ---- tree ----

Widget Widget::getParent() const {
    // Gives the node whose list holds this one, so for an item in a view that is the inner
    // container rather than the view.
    auto n = live(node_, "getParent");
    return n ? Widget(n->parent.lock()) : Widget();
}

Widget Widget::getRoot() const {
    auto n = live(node_, "getRoot");
    if (!n) return {};
    while (auto p = n->parent.lock()) n = p;
    return Widget(n);
}

std::vector<Widget> Widget::getChildren() const {
    std::vector<Widget> out;
    if (auto n = live(node_, "getChildren"))
        for (auto& c : content(*n).children()) out.emplace_back(c);
    return out;
}

int Widget::getChildrenCount() const {
    auto n = live(node_, "getChildrenCount");
    return n ? int(content(*n).anyOrderChildren().size()) : 0;
}

// Keeps the child's present z. A dead child passes 0 and is reported by the last overload.
void Widget::addChild(const Widget& child) { addChild(child, child.alive() ? child.getZOrder() : 0); }

void Widget::addChild(const Widget& child, int z) {
    auto c = child.node_.lock();
    addChild(child, z, c ? c->tag : 0);
}

void Widget::addChild(const Widget& child, int z, int tag) {
    auto n = live(node_, "addChild");
    if (!n) return;
    auto c = child.node_.lock();
    if (!c) {
        log("widget: addChild of a dead widget to " + label(*n));
        return;
    }
    attach(*n, c, z, tag);
}

// Adds the child the normal way first, so all of attach's checks apply, then moves it to a lower
// arrival.
void Widget::insertChildFirst(const Widget& child, int z) {
    auto n = live(node_, "insertChildFirst");
    if (!n) return;
    auto c = child.node_.lock();
    // Must be read before addChild: a child already in this container is refused there, yet the
    // parent test below would still match and would move it.
    const bool ok = c && !c->parent.lock() && !c->isInner;
    addChild(child, z, c ? c->tag : 0);
    if (!ok || c->parent.lock() != content(*n).shared_from_this()) return;
    auto& target = content(*n);
    target.eraseChild(c);
    // Counts down while attach counts up: from 0, two calls give -1 and then -2.
    c->arrival = --target.firstArrival;
    target.placeChild(c);
}

void Widget::removeFromParent() { removeFromParentAndCleanup(true); }

void Widget::removeFromParentAndCleanup(bool cleanup) {
    auto n = live(node_, "removeFromParent");
    if (!n) return;
    // The view's children live in this container, so it may not be taken out on its own.
    if (n->isInner) {
        log("widget: removeFromParent: an inner container stays with its view");
        return;
    }
    if (auto p = n->parent.lock()) detach(*p, n, cleanup);
}

// Reaches direct children only; any other widget is left where it is, without a log line.
void Widget::removeChild(const Widget& child, bool cleanup) {
    auto n = live(node_, "removeChild");
    auto c = child.node_.lock();
    if (n && c) detach(*n, c, cleanup);
}

void Widget::removeChildByTag(int tag, bool cleanup) {
    auto n = live(node_, "removeChildByTag");
    if (!n) return;
    for (auto& c : content(*n).children())
        if (c->tag == tag) {
            auto hold = c;
            detach(*n, hold, cleanup);
            // Only the first match goes. Leaving at once also matters because detach has just
            // changed the list being walked.
            return;
        }
    log("widget: removeChildByTag: no child tagged " + std::to_string(tag) + " in " + label(*n));
}

void Widget::removeAllChildren(bool cleanup) {
    auto n = live(node_, "removeAllChildren");
    if (!n) return;
    // Taken whole: the list keeps each child alive until all are detached, in drawing order.
    auto list = std::move(content(*n).children());
    // A moved-from list has no promised contents, so it is emptied explicitly.
    content(*n).children().clear();
    for (auto& c : list) {
        if (cleanup) stopSubtree(*c);
        c->clearParent();
        c->detached = true;
    }
}

Widget Widget::getChildByTag(int tag) const {
    auto n = live(node_, "getChildByTag");
    if (!n) return {};
    for (auto& c : content(*n).children())
        if (c->tag == tag) return Widget(c);
    return {};
}

Widget Widget::getChildByName(std::string_view name) const { return getChildByName(name, WidgetKind::Widget); }

// The kind is checked only on the first node with the name; a later node of the same name and the
// right kind is not tried.
Widget Widget::getChildByName(std::string_view name, WidgetKind k) const {
    auto n = live(node_, "getChildByName");
    if (!n) return {};
    auto found = findByName(*n, name);
    if (!found) {
        log("widget: no widget named '" + std::string(name) + "' under " + label(*n) + " (" + layoutOf(*n) + ")");
        return {};
    }
    if (!kindMatches(k, found->kind)) {
        log("widget: '" + std::string(name) + "' is a " + std::string(kindName(found->kind)) + ", not a " +
            std::string(kindName(k)) + " (" + layoutOf(*n) + ")");
        return {};
    }
    return Widget(found);
}

// The quiet lookup: a missing name gives an empty Widget and no log line of its own.
Widget WidgetAccess::findBelow(const Widget& from, std::string_view name) {
    auto n = live(from.node_, "getChildren");
    if (!n) return {};
    auto found = findByName(*n, name);
    return found ? Widget(found) : Widget();
}

namespace {
// Depth first in drawing order, as `findByName`: each name takes the first node that has it.
// Returns how many names are still open.
std::size_t findEach(const WidgetNode& n, std::span<const std::string_view> names, std::vector<WidgetPtr>& found,
                     std::size_t open) {
    for (const auto& c : content(n).children()) {
        // No break after a match, so a name asked for twice is filled twice by the same node:
        // {"a", "a"} takes `open` from 2 to 0 at the first "a".
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!found[i] && c->name == names[i]) {
                found[i] = c;
                --open;
            }
        if (open == 0) return 0;
        open = findEach(*c, names, found, open);
        if (open == 0) return 0;
    }
    return open;
}
}  // namespace

// The result lines up with `names` by index and has the same length even for a dead `from`; names
// not found stay empty Widgets.
std::vector<Widget> WidgetAccess::findEachBelow(const Widget& from, std::span<const std::string_view> names) {
    std::vector<Widget> out(names.size());
    auto n = live(from.node_, "getChildren");
    if (!n) return out;
    std::vector<WidgetPtr> found(names.size());
    findEach(*n, names, found, names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (found[i]) out[i] = Widget(found[i]);
    return out;
}

Widget Widget::requireChild(std::string_view name) const { return requireChild(name, WidgetKind::Widget); }

// Unlike getChildByName, it throws WidgetError for a dead widget, a missing name or a wrong kind,
// so a returned Widget was found and matched.
Widget Widget::requireChild(std::string_view name, WidgetKind k) const {
    auto n = node_.lock();
    if (!n) throw WidgetError("widget '" + std::string(name) + "' looked up on a dead widget");
    auto found = findByName(*n, name);
    // A tree without a layout path is named by the label of the widget searched from.
    const std::string where = layoutOf(*n).empty() ? label(*n) : layoutOf(*n);
    if (!found) throw WidgetError(where + ": no widget named '" + std::string(name) + "'");
    if (!kindMatches(k, found->kind))
        throw WidgetError(where + ": widget '" + std::string(name) + "' is a " + std::string(kindName(found->kind)) +
                          ", not a " + std::string(kindName(k)));
    return Widget(found);
}

void Widget::setZOrder(int z) {
    auto n = live(node_, "setZOrder");
    if (!n) return;
    // Goes through the parent because its list depends on z; a root has no such list and just
    // stores the value.
    if (auto p = n->parent.lock()) p->setChildZ(n, z);
    else n->z = z;
}

int Widget::getZOrder() const {
    auto n = live(node_, "getZOrder");
    return n ? n->z : 0;
}

namespace {
// The nodes a clone of `n` makes: each node, and the inner container of each view.
std::size_t nodesIn(const WidgetNode& n) {
    // Must match the allocations in cloneNode one for one, as it sets the block's slot count. A
    // view with three plain children needs 2 + 3 = 5.
    std::size_t count = n.inner ? 2 : 1;
    for (const auto& c : content(n).children()) count += nodesIn(*c);
    return count;
}

// What one node takes in a tree's block: the node and its shared count, as the allocator asks.
std::size_t slotBytes() {
    // allocate_shared does not tell how much it takes for node and count together, so one
    // throwaway node is made without a block and the allocator notes the size. This is done once
    // per run.
    static const std::size_t bytes = [] {
        (void)std::allocate_shared<WidgetNode>(TreeAllocator<WidgetNode>(nullptr), WidgetKind::Widget);
        return TreeBlock::probed;
    }();
    return bytes;
}

WidgetPtr cloneNode(const WidgetNode& src, TreeBlock* block) {
    const TreeAllocator<WidgetNode> alloc(block);
    // The shared count keeps a copy of the allocator, which is how each node finds its way back to
    // the block when released.
    auto n = std::allocate_shared<WidgetNode>(alloc, src.kind, src.props());
    if (src.inner) {
        // The inner container is made afresh and takes only position and size from the source; its
        // children are copied below.
        n->inner = std::allocate_shared<WidgetNode>(alloc, WidgetKind::Layout);
        n->inner->isInner = true;
        n->inner->setParent(n);
        n->inner->position = src.inner->position;
        n->inner->size = src.inner->size;
    }
    const WidgetNode& from = content(src);
    WidgetNode& to = content(*n);
    const auto& kids = from.children();
    to.reserveChildren(kids.size());
    for (const auto& c : kids) {
        auto copy = cloneNode(*c, block);
        copy->setParent(to.shared_from_this());
        // Arrivals are copied and the list is appended as is, instead of using attach, which would
        // hand out new numbers.
        copy->arrival = c->arrival;
        to.appendChildAsIs(copy);
    }
    // Order flag and counters come along with the copied arrivals, so later additions to the copy
    // number on as they would in the source.
    to.childrenUnsorted = from.childrenUnsorted;
    to.nextArrival = from.nextArrival;
    to.firstArrival = from.firstArrival;
    return n;
}
}  // namespace

// Returns an owning pointer, since Widget handles are weak: the caller must keep it or attach the
// copy for it to live.
WidgetPtr Widget::clone() const {
    auto n = live(node_, "clone");
    if (!n) return nullptr;
    settleWidgetLayouts();  // a list below with pushes pending is copied laid out
    if (n->isInner) {
        log("widget: clone of an inner container");
        return nullptr;
    }
    // Counted after the layouts are settled, so the count and the copy see the same tree.
    auto copy = cloneNode(*n, TreeBlock::make(nodesIn(*n), slotBytes()));
    // The copy has no parent, so it must carry the path itself for layoutOf to find.
    copy->layoutPath = layoutOf(*n);
    return copy;
}

// Climbs to the root because detach flags only the node it removes: descendants of a removed
// widget are found not running through that ancestor.
bool Widget::isRunning() const {
    auto n = node_.lock();
    while (n) {
        if (n->detached) return false;
        n = n->parent.lock();
    }
    return true;
}

}  // namespace host
