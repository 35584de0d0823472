#pragma once
// Helpers the widget model's files share; not for use outside src/widgets.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "widgets/node.h"
#include "widgets/runtime.h"

namespace host::widget_detail {

// Settle time of page turns, drag releases and item scrolls.
inline constexpr double kSettleSeconds = 0.3;

void log(const std::string& line);
[[nodiscard]] std::string label(const WidgetNode& n);

using KindSet = std::initializer_list<WidgetKind>;
inline constexpr KindSet kTextKinds{WidgetKind::Label,  WidgetKind::TextArea, WidgetKind::RichText,
                                    WidgetKind::Button, WidgetKind::EditBox,  WidgetKind::CountdownLabel};
inline constexpr KindSet kLabelKinds{WidgetKind::Label, WidgetKind::TextArea, WidgetKind::RichText};
inline constexpr KindSet kNumberKinds{WidgetKind::Label, WidgetKind::TextArea, WidgetKind::LabelAtlas};
inline constexpr KindSet kTextureKinds{WidgetKind::ImageView, WidgetKind::Sprite, WidgetKind::LoadingBar};
inline constexpr KindSet kScale9Kinds{WidgetKind::ImageView, WidgetKind::Button};
inline constexpr KindSet kScrollKinds{WidgetKind::ScrollView, WidgetKind::ListView};
inline constexpr KindSet kInnerKinds{WidgetKind::ScrollView, WidgetKind::ListView, WidgetKind::PageView};
inline constexpr KindSet kLayerKinds{WidgetKind::TouchLayer, WidgetKind::Layer};

// Kind checks accept a list view where a scroll view is asked for, a text area for a label, and
// anything for Widget.
[[nodiscard]] bool kindMatches(WidgetKind asked, WidgetKind actual);
[[nodiscard]] bool hasInner(WidgetKind k);
[[nodiscard]] bool defaultAnchorCentred(WidgetKind k);

// The installed runtime (null when none).
[[nodiscard]] WidgetRuntime* runtime();

// A live node or null with one log line. A node inside a list with pending pushes sees the
// list laid out first, so every read and change meets the items where they belong.
WidgetPtr live(const std::weak_ptr<WidgetNode>& w, std::string_view op);
// As `live`, leaving pending layouts pending (for the pushes that batch them).
WidgetPtr liveUnsettled(const std::weak_ptr<WidgetNode>& w, std::string_view op);
// A live node of one of `kinds`, or null with one log line.
WidgetPtr typed(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what);

// A field of a node of the given kinds; `fallback` (and the log line of `typed`) for a dead node
// or a node of another kind.
template <class R, class F>
R fieldOf(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what,
          F WidgetProps::*field, R fallback) {
    auto n = typed(w, op, kinds, what);
    return n ? R((*n).*field) : fallback;
}

// The same for a field of a node's text.
template <class R, class F>
R wordOf(const std::weak_ptr<WidgetNode>& w, std::string_view op, KindSet kinds, std::string_view what,
         F TextFields::*field, R fallback) {
    auto n = typed(w, op, kinds, what);
    return n ? R(n->words.get().*field) : fallback;
}

// Where children of `n` live: the inner container of scroll, list and page views.
inline WidgetNode& content(WidgetNode& n) { return n.inner ? *n.inner : n; }
inline const WidgetNode& content(const WidgetNode& n) { return n.inner ? *n.inner : n; }

// ---- tree (tree.cpp) ----
void stopSubtree(WidgetNode& n);
// Adds `c` to `target` at its place in drawing order; false (with a log line) when refused.
bool attach(WidgetNode& view, const WidgetPtr& c, int z, int tag);
void detach(WidgetNode& parent, const WidgetPtr& child, bool cleanup);
// Removes (with cleanup) the item or page at `index` of a list or page view; false when there
// is none, logged with the operation's name.
bool removeInnerAt(WidgetNode& n, int index, const char* op, const char* what);
[[nodiscard]] std::string layoutOf(const WidgetNode& n);
// The item or page at `index` of a list or page view; null when there is none.
[[nodiscard]] Widget innerAt(const WidgetNode& n, int index);
// Renumbers the arrival order of `inner`'s children after a move by index.
void renumber(WidgetNode& inner);

// ---- views (scroll_view.cpp, list_view.cpp) ----
void clampInner(WidgetNode& n);
[[nodiscard]] bool vertical(const WidgetNode& n);
[[nodiscard]] bool horizontal(const WidgetNode& n);
void postEvent(const WidgetPtr& n, WidgetEvent event, double delay, const std::string& what);
void postScrollStop(const WidgetPtr& n, double delay);
void layoutList(WidgetNode& n);
// Marks a list for layout before the next read (see `live`).
void deferLayout(WidgetNode& list);

// ---- text (text.cpp) ----
[[nodiscard]] Size textSize(const WidgetNode& n);
[[nodiscard]] std::string measuredText(const WidgetNode& n);

// ---- geometry (geometry.cpp) ----
[[nodiscard]] Point toParent(const WidgetNode& n, Point q);
// Labels keep their computed size in the node so that geometry sees it.
void syncSize(WidgetNode& n);

}  // namespace host::widget_detail
