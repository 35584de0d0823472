#pragma once
// What the update dialog and the forced-update notice share: a plain widget from the widget
// factory, held until the login screen's root takes it, and taken down with its actions.
#include <string>

#include "host/host.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

class DialogWidget {
public:
    [[nodiscard]] host::ui::Node panel() const { return host::ui::Node(panelWidget_); }

protected:
    // Raises `failure` when the factory gives nothing.
    void build(const char* layout, const char* failure) {
        owned_ = host::windows().createWidgetByName(layout);
        if (!owned_) throw Error(failure);
        panelWidget_ = host::Widget(owned_);
        layout_ = layout;
    }
    void takeDown() {
        if (panelWidget_.alive()) panelWidget_.removeFromParentAndCleanup(true);
        panelWidget_ = {};
        owned_.reset();
    }
    // A widget of the dialog, bound as a screen binds its own: a missing one raises
    // host::WidgetError naming the layout and the path.
    template <class T>
    [[nodiscard]] T bind(const char* path) const {
        return WidgetBinder(panelWidget_, layout_).bind<T>(path);
    }

private:
    host::WidgetPtr owned_;  // until it is added to a parent
    host::Widget panelWidget_;
    std::string layout_;
};

}  // namespace vestrano
