/*
 * Resolves weak widget handles to live nodes and batches the layout of list views. `deferLayout`
 * queues a list once, guarded by its layoutPending flag; `live`, and `typed` through it, settle
 * the queue when the node asked for is a pending list or sits inside one, while `liveUnsettled`
 * leaves it waiting. The queue and the runtime pointer are process-wide globals without a lock, so
 * the code relies on its callers sharing one thread.
 */
#include "widgets/internal.h"

#include <array>
#include <vector>

#include "host/console.h"
#include "host/host.h"

namespace host {

namespace {

// Borrowed, not owned: whoever installs a runtime must keep it alive until it is replaced or set
// to null.
WidgetRuntime* g_runtime = nullptr;
// Lists with pushes not laid out yet, in the order they were first pushed to.
std::vector<std::weak_ptr<WidgetNode>> g_pendingLists;

struct KindInfo {
    WidgetKind kind;
    std::string_view name;
};

// A kind without a row reads as "Widget" in `kindName` and cannot be found by `kindFromName`. Keep
// the count equal to the rows: a larger one adds blank rows that an empty name would match.
constexpr std::array<KindInfo, 22> kKinds{{
    {WidgetKind::Widget, "Widget"},         {WidgetKind::Layout, "Layout"},
    {WidgetKind::Button, "Button"},         {WidgetKind::ImageView, "ImageView"},
    {WidgetKind::Label, "Label"},           {WidgetKind::TextArea, "TextArea"},
    {WidgetKind::RichText, "RichText"},     {WidgetKind::LabelAtlas, "LabelAtlas"},
    {WidgetKind::LoadingBar, "LoadingBar"}, {WidgetKind::ScrollView, "ScrollView"},
    {WidgetKind::ListView, "ListView"},     {WidgetKind::PageView, "PageView"},
    {WidgetKind::Node, "Node"},             {WidgetKind::NodeContainer, "NodeContainer"},
    {WidgetKind::Sprite, "Sprite"},         {WidgetKind::ColorLayer, "ColorLayer"},
    {WidgetKind::Layer, "Layer"},           {WidgetKind::TouchLayer, "TouchLayer"},
    {WidgetKind::EditBox, "EditBox"},       {WidgetKind::CountdownLabel, "CountdownLabel"},
    {WidgetKind::Effect, "Effect"},         {WidgetKind::Legion, "Legion"},
}};

// Lays out pending lists when `n` or one of its ancestors is one of them.
void settleAround(const WidgetNode& n) {
    // Keeps the ancestor that `p` points at alive during the walk, since parents are held weakly.
    // An item reaches its list in two steps, through the inner container.
    WidgetPtr hold;
    for (const WidgetNode* p = &n; p != nullptr; p = hold.get()) {
        if (p->layoutPending) {
            // This settles the whole queue, so pending lists further up need no walk of their own.
            settleWidgetLayouts();
            return;
        }
        hold = p->parent.lock();
    }
}

}  // namespace

std::string_view kindName(WidgetKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k.name;
    return "Widget";
}

std::optional<WidgetKind> kindFromName(std::string_view name) {
    for (const auto& k : kKinds)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

void setWidgetRuntime(WidgetRuntime* runtime) { g_runtime = runtime; }
WidgetRuntime* widgetRuntime() { return g_runtime; }

void settleWidgetLayouts() {
    while (!g_pendingLists.empty()) {
        // The queue is emptied before any layout runs, so a `live` call made from inside a layout
        // finds nothing pending and does not start settling again. Lists queued meanwhile are
        // taken by the next round of the loop.
        auto lists = std::move(g_pendingLists);
        g_pendingLists.clear();
        for (auto& w : lists) {
            auto n = w.lock();
            if (!n || !n->layoutPending) continue;
            // Cleared before the layout, so a push to this list during it can queue the list
            // again.
            n->layoutPending = false;
            widget_detail::layoutList(*n);
        }
    }
}

namespace widget_detail {

void log(const std::string& line) {
    if (host::installed() && host::services().console != nullptr) host::services().console->show(line);
}

std::string label(const WidgetNode& n) { return std::string(kindName(n.kind)) + " '" + n.name + "'"; }

// The match runs one way: asking for a scroll view accepts a list view, but asking for a list view
// refuses a scroll view. A page view matches only itself or Widget.
bool kindMatches(WidgetKind asked, WidgetKind actual) {
    if (asked == actual || asked == WidgetKind::Widget) return true;
    if (asked == WidgetKind::ScrollView && actual == WidgetKind::ListView) return true;
    if (asked == WidgetKind::Label && actual == WidgetKind::TextArea) return true;
    return false;
}

bool hasInner(WidgetKind k) {
    return k == WidgetKind::ScrollView || k == WidgetKind::ListView || k == WidgetKind::PageView;
}

// The WidgetNode constructor asks this once for a new node. A kind not listed here gets the 0.5,
// 0.5 anchor.
bool defaultAnchorCentred(WidgetKind k) {
    switch (k) {
        case WidgetKind::Layout:
        case WidgetKind::ScrollView:
        case WidgetKind::ListView:
        case WidgetKind::PageView:
        case WidgetKind::Node:
        case WidgetKind::NodeContainer:
        case WidgetKind::ColorLayer:
        case WidgetKind::Layer:
        case WidgetKind::TouchLayer:
            return false;
        default:
            return true;
    }
}

WidgetRuntime* runtime() { return g_runtime; }

WidgetPtr liveUnsettled(const std::weak_ptr<WidgetNode>& w, std::string_view op) {
    auto n = w.lock();
    if (!n) log("widget: " + std::string(op) + " on a dead widget");
    return n;
}

WidgetPtr live(const std::weak_ptr<WidgetNode>& w, std::string_view op) {
    auto n = liveUnsettled(w, op);
    if (n && !g_pendingLists.empty()) settleAround(*n);
    return n;
}

// Kinds are compared exactly, without the substitutions of `kindMatches`, so a set must name each
// accepted kind itself.
WidgetPtr typed(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what) {
    auto n = live(w, op);
    if (!n) return n;
    for (auto k : kinds)
        if (n->kind == k) return n;
    log("widget: " + std::string(op) + ": " + label(*n) + " is not " + std::string(what));
    return nullptr;
}

void deferLayout(WidgetNode& list) {
    if (list.layoutPending) return;
    list.layoutPending = true;
    // The queue holds weak references, so a list destroyed before its layout is simply skipped.
    g_pendingLists.push_back(list.weak_from_this());
}

}  // namespace widget_detail

}  // namespace host
