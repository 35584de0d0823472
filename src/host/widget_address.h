#pragma once
// How a session record names a widget, and back: the shown screen's unique name ("top" for the
// top view) and a name path from that screen's root, as scenarios write it ("bg/list/#2/buy_btn").
// The one place a record turns widgets into text, so that the recorder and the replay agree.
#include <string>
#include <vector>

#include "host/widget.h"
#include "host/window_manager.h"

namespace host {

struct WidgetAddress {
    std::string screen;  // "" when the widget is in no shown screen
    std::string path;
};

// The address of `w` among the shown screens (show order): the shortest path of names and row
// steps ("#N") that leads back to `w` itself, even where rows repeat a name.
[[nodiscard]] WidgetAddress addressOf(const Widget& w, const std::vector<SceneObject>& shown, const Widget& topView);

struct AddressedWidget {
    Widget widget;      // dead when the address leads to none
    std::string error;  // why not: "no shown screen named ...", "screen X has no widget 'a/b'"
};

// The widget at an address: in the latest shown screen of that name.
[[nodiscard]] AddressedWidget widgetAt(const WidgetAddress& address, const std::vector<SceneObject>& shown,
                                       const Widget& topView);

}  // namespace host
