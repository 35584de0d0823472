#pragma once
// What only the host and the simulator may do to a widget: deliver touches, clicks and view
// events, record where a touch is, scroll a view by hand, and hold the node itself. System code
// never includes this; it works through the `Widget` handle alone.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "widgets/widget.h"

namespace host {

class WidgetAccess {
public:
    // The node itself (null for a dead handle): holding it keeps the node alive.
    [[nodiscard]] static WidgetPtr node(const Widget& w) { return w.node_.lock(); }
    // The first node named `name` below `from`, depth first in drawing order, as
    // `getChildByName` finds it but silent when there is none (a path's lookups).
    [[nodiscard]] static Widget findBelow(const Widget& from, std::string_view name);
    // `findBelow` of each of `names` in one walk; null handles for those not found.
    [[nodiscard]] static std::vector<Widget> findEachBelow(const Widget& from, std::span<const std::string_view> names);

    // Records a touch position for the phase (Began also resets the others).
    static void recordTouch(const Widget& w, TouchEvent event, Point windowPoint);
    // Deliver to the listeners now (the caller guards them).
    static void fireTouch(const Widget& w, TouchEvent event);
    static void fireClick(const Widget& w);
    static void fireLongPress(const Widget& w, LongPressEvent event);
    static void fireEvent(const Widget& w, WidgetEvent event);
    // A touch layer's handler, called now; false when there is none.
    static bool fireLayerTouch(const Widget& w, TouchEvent event, Point windowPoint);

    // Moves a scroll or list view's content by a drag of `delta` (clamped to the edges).
    static void scrollBy(const Widget& w, Point delta);
    // A drag is over: the scrolled-to-edge events (for the edges the content rests on) and then
    // the scroll-stop event follow after `settleSeconds`.
    static void scrollEnded(const Widget& w, double settleSeconds);
};

}  // namespace host
