#pragma once
// What the widget tree needs from the host that runs it.
#include <functional>
#include <string>

#include "widgets/widget.h"

namespace host {

class WidgetRuntime {
public:
    virtual ~WidgetRuntime() = default;
    virtual ActionId runAction(const Widget& target, const ActionPtr& action) = 0;
    virtual void stopAllActions(const Widget& target) = 0;
    virtual void stopAction(const Widget& target, ActionId id) = 0;
    [[nodiscard]] virtual int runningActions(const Widget& target) const = 0;
    // A touch layer got its handler or was switched on or off.
    virtual void touchLayerChanged(const Widget& /*layer*/) {}
    // Runs `fn` under the trap on a tick at least `delaySeconds` later (at the earliest the next).
    virtual void post(std::function<void()> fn, std::string label, double delaySeconds) = 0;
};

// The host installs its runtime; nullptr uninstalls.
void setWidgetRuntime(WidgetRuntime* runtime);
[[nodiscard]] WidgetRuntime* widgetRuntime();

// Lays out every list whose pushes are still pending. Reads through `Widget` do this on their
// own; host code that reads node fields directly (a frame, a dump, a hit test) calls it first.
void settleWidgetLayouts();

}  // namespace host
