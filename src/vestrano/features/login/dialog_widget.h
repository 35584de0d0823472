#pragma once
// What the update dialog and the forced-update notice share: a plain widget from the widget
// factory, held until the login screen's root takes it, and taken down with its actions.
#include <string>

#include "host/host.h"
#include "host/typed_widget.h"
#include "host/window_manager.h"
#include "vestrano/runtime/error.h"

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
    }
    void takeDown() {
        if (panelWidget_.alive()) panelWidget_.removeFromParentAndCleanup(true);
        panelWidget_ = {};
        owned_.reset();
    }
    [[nodiscard]] host::Widget child(const char* name, host::WidgetKind kind) const {
        return panelWidget_.requireChild(name, kind);
    }

private:
    host::WidgetPtr owned_;  // until it is added to a parent
    host::Widget panelWidget_;
};

}  // namespace vestrano
