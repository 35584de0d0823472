#pragma once
// Binding widgets by a name path as typed handles (host/typed_widget.h), for the screen base,
// its embedded panels and the trees that are no screen's (the city's frames, a tip, a
// marquee): each widget is found once by its path (host/widget_path.h) and its kind checked
// once. A missing widget, or one of another kind, raises host::WidgetError naming the layout
// and the path; an optional one gives a dead handle.
#include <string>
#include <string_view>
#include <type_traits>

#include "host/typed_widget.h"
#include "host/widget.h"

namespace vestrano {

template <class T>
constexpr host::WidgetKind widgetKindOf() {
    if constexpr (std::is_same_v<T, host::ui::EditBox>) return host::WidgetKind::EditBox;
    else if constexpr (std::is_same_v<T, host::ui::CountdownLabel>) return host::WidgetKind::CountdownLabel;
    else return T::kKind;
}

template <class T>
T typedWidget(const host::Widget& w) {
    if constexpr (std::is_same_v<T, host::ui::EditBox> || std::is_same_v<T, host::ui::CountdownLabel>) return T(w);
    else return host::ui::as<T>(w);
}

// The widget at `path` below (or at) `from`, of `kind`. Missing or of another kind: a dead
// handle when not `required`, else host::WidgetError("<where> has no widget ..." or "<where>
// widget ... is a ..., not a ..."). A dead `from` gives a dead handle and no error.
[[nodiscard]] host::Widget findWidget(const host::Widget& from, std::string_view path, host::WidgetKind kind,
                                      bool required, const std::string& where);

// The widgets of one tree made from a layout: `WidgetBinder(root, "panel/x.json").bind<Label>("a/b")`.
class WidgetBinder {
public:
    WidgetBinder(host::Widget root, std::string layout) : root_(std::move(root)), layout_(std::move(layout)) {}

    template <class T>
    [[nodiscard]] T bind(std::string_view path) const {
        return typedWidget<T>(findWidget(root_, path, widgetKindOf<T>(), true, where()));
    }
    template <class T>
    [[nodiscard]] T bindOptional(std::string_view path) const {
        return typedWidget<T>(findWidget(root_, path, widgetKindOf<T>(), false, where()));
    }
    [[nodiscard]] host::ui::Node root() const { return host::ui::Node(root_); }

private:
    [[nodiscard]] std::string where() const { return "layout '" + layout_ + "'"; }
    host::Widget root_;
    std::string layout_;
};

}  // namespace vestrano
