/*
 * Resolves a name path to a widget and checks its kind, turning failure into an error or a dead
 * handle.
 */
#include "vestrano/ui/widget_binder.h"

#include "host/widget_path.h"

namespace vestrano {

host::Widget findWidget(const host::Widget& from, std::string_view path, host::WidgetKind kind, bool required,
                        const std::string& where) {
    if (!from) return {};  // the tree is gone: nothing to bind, nothing to report
    const host::PathResult at = host::resolvePath(from, path);
    // Both failures below go through this one place, so a wrong kind is as forgivable as a missing
    // widget when the widget is optional.
    const auto fail = [&](const std::string& why) -> host::Widget {
        if (!required) return {};
        throw host::WidgetError(where + " " + why);
    };
    if (!at.found()) return fail(at.error);
    if (!at.widget.isKind(kind))
        return fail("widget '" + std::string(path) + "' is a " + std::string(host::kindName(at.widget.kind())) +
                    ", not a " + std::string(host::kindName(kind)));
    return at.widget;
}

}  // namespace vestrano
