#include "widgets/node.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "widgets/internal.h"

namespace host {

using namespace widget_detail;

WidgetNode::WidgetNode(WidgetKind k) : kind(k) {
    if (defaultAnchorCentred(k)) anchor = {0.5, 0.5};
    // Buttons and views exist to be tapped or dragged: they take touches from the start, and a
    // layout turns that off where it must; other kinds take touches only when asked.
    if (k == WidgetKind::Button || k == WidgetKind::ScrollView || k == WidgetKind::ListView ||
        k == WidgetKind::PageView)
        touchEnabled = true;
    if (k == WidgetKind::TouchLayer) size = {0, 0};
}

NodeInput& WidgetNode::input() {
    if (!input_) input_ = std::make_unique<NodeInput>();
    return *input_;
}

WidgetNode::~WidgetNode() {
    // Children that someone else still holds (a pool) outlive us: detach them and stop their
    // actions as a removal with cleanup would.
    auto orphan = [](const WidgetPtr& c) {
        if (c.use_count() > 1) {
            c->clearParent();
            c->detached = true;
            stopSubtree(*c);
        }
    };
    if (inner) orphan(inner);
    for (auto& c : kids_)
        if (c) orphan(c);
}

namespace {
// Drawing order: by z, ties by arrival.
bool drawsBefore(const WidgetPtr& a, const WidgetPtr& b) { return a->z != b->z ? a->z < b->z : a->arrival < b->arrival; }
}  // namespace

void WidgetNode::renumber(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to; ++i) kids_[i]->slot = i;
}

void WidgetNode::compact() const {
    if (holes_ == 0) return;
    std::size_t kept = 0, orderedKept = 0;
    for (std::size_t i = 0; i < kids_.size(); ++i) {
        if (!kids_[i]) continue;
        if (i < ordered_) ++orderedKept;
        kids_[kept++] = std::move(kids_[i]);
    }
    kids_.resize(kept);
    ordered_ = orderedKept;
    holes_ = 0;
    renumber(0, kept);
}

void WidgetNode::order() const {
    compact();
    if (ordered_ >= kids_.size()) {
        ordered_ = kids_.size();
        return;
    }
    const auto mid = kids_.begin() + std::ptrdiff_t(ordered_);
    std::stable_sort(mid, kids_.end(), drawsBefore);
    std::inplace_merge(kids_.begin(), mid, kids_.end(), drawsBefore);
    ordered_ = kids_.size();
    renumber(0, kids_.size());
}

const std::vector<WidgetPtr>& WidgetNode::anyOrderChildren() const {
    compact();
    return kids_;
}

void WidgetNode::placeChild(const WidgetPtr& c) {
    compact();
    if (childrenUnsorted) {
        kids_.push_back(c);
        sortChildren();
        return;
    }
    const bool drawsLast = ordered_ == kids_.size() && (kids_.empty() || !drawsBefore(c, kids_.back()));
    c->slot = kids_.size();
    kids_.push_back(c);
    if (drawsLast) ordered_ = kids_.size();
}

void WidgetNode::appendChildAsIs(const WidgetPtr& c) {
    order();
    c->slot = kids_.size();
    kids_.push_back(c);
    ordered_ = kids_.size();
}

std::size_t WidgetNode::find(const WidgetPtr& c) const {
    if (c->slot < kids_.size() && kids_[c->slot] == c) return c->slot;
    // A stale hint (a z change moved the child, or the list was changed from outside): the
    // ordered part is searched by the child's key while it has no empty places, the rest from
    // the back, where the child taken out most often was just added.
    if (holes_ == 0) {
        const auto ordered = kids_.begin() + std::ptrdiff_t(ordered_);
        const auto it = std::lower_bound(kids_.begin(), ordered, c, drawsBefore);
        if (it != ordered && *it == c) return std::size_t(it - kids_.begin());
    }
    const auto it = std::find(kids_.rbegin(), kids_.rend(), c);
    return it == kids_.rend() ? kids_.size() : std::size_t(std::distance(kids_.begin(), it.base()) - 1);
}

bool WidgetNode::eraseChild(const WidgetPtr& c) {
    if (!c) return false;
    const std::size_t index = find(c);
    if (index == kids_.size()) return false;
    kids_[index].reset();
    ++holes_;
    return true;
}

void WidgetNode::setChildZ(const WidgetPtr& c, int z) {
    compact();
    if (childrenUnsorted) {
        c->z = z;
        sortChildren();
        return;
    }
    // The ordered part is in drawing order and arrivals differ, so the child is found by its
    // key before the change; a waiting child is not there and takes its place when the order
    // is next read.
    const auto ordered = kids_.begin() + std::ptrdiff_t(ordered_);
    const auto it = std::lower_bound(kids_.begin(), ordered, c, drawsBefore);
    c->z = z;
    if (it == ordered || *it != c) return;
    // The others stay in order: its new place is on one side of it.
    // The rotation leaves the slots of the children it moves stale: a hint, checked when used.
    const auto before = std::lower_bound(kids_.begin(), it, c, drawsBefore);
    if (before != it) {
        std::rotate(before, it, it + 1);
        return;
    }
    std::rotate(it, it + 1, std::lower_bound(it + 1, ordered, c, drawsBefore));
}

void WidgetNode::sortChildren() {
    compact();
    std::stable_sort(kids_.begin(), kids_.end(), drawsBefore);
    ordered_ = kids_.size();
    childrenUnsorted = false;
    renumber(0, kids_.size());
}

// ---- Widget: creation and identity ----

Widget::Widget(const WidgetPtr& node) : node_(node) {}

WidgetPtr Widget::create(WidgetKind kind, std::string name) {
    auto n = std::make_shared<WidgetNode>(kind);
    n->name = std::move(name);
    if (hasInner(kind)) {
        n->inner = std::make_shared<WidgetNode>(WidgetKind::Layout);
        n->inner->isInner = true;
        n->inner->setParent(n);
    }
    if (kind == WidgetKind::PageView) n->direction = ScrollDirection::Horizontal;
    return n;
}

WidgetPtr Widget::createLegion(bool withBackground) {
    auto n = create(WidgetKind::Legion);
    n->size = {120, 120};
    if (withBackground) {
        auto bg = create(WidgetKind::ImageView, "legion_bg");
        bg->size = {120, 120};
        bg->position = {60, 60};
        Widget(n).addChild(Widget(bg));
    }
    return n;
}

bool Widget::alive() const { return !node_.expired(); }

bool Widget::operator==(const Widget& other) const { return node_.lock() == other.node_.lock(); }

WidgetPtr Widget::retain() const { return live(node_, "retain"); }

WidgetKind Widget::kind() const {
    auto n = node_.lock();
    return n ? n->kind : WidgetKind::Widget;
}

bool Widget::isKind(WidgetKind k) const {
    auto n = node_.lock();
    return n && kindMatches(k, n->kind);
}

std::string Widget::getName() const {
    auto n = live(node_, "getName");
    return n ? n->name : std::string();
}
void Widget::setName(std::string name) {
    if (auto n = live(node_, "setName")) n->name = std::move(name);
}
int Widget::getTag() const {
    auto n = live(node_, "getTag");
    return n ? n->tag : 0;
}
void Widget::setTag(int tag) {
    if (auto n = live(node_, "setTag")) n->tag = tag;
}
std::int64_t Widget::getActionTag() const {
    auto n = live(node_, "getActionTag");
    return n ? n->actionTag : 0;
}
void Widget::setActionTag(std::int64_t tag) {
    if (auto n = live(node_, "setActionTag")) n->actionTag = tag;
}
std::string Widget::layoutPath() const {
    auto n = live(node_, "layoutPath");
    return n ? layoutOf(*n) : std::string();
}
void Widget::setLayoutPath(std::string path) {
    if (auto n = live(node_, "setLayoutPath")) n->layoutPath = std::move(path);
}

}  // namespace host
