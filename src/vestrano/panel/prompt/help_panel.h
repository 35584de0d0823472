#pragma once
// The help panel: a designer-written help text for a feature, chosen by a key of help.dat.
// Feature screens load this module on demand and call `HelpPanel::show` from their help button.
#include <string>

#include "host/window_manager.h"

namespace vestrano {

class HelpPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/prompt/help_panel";
    static constexpr const char* kTable = "help.dat";

    static void load();
    static HelpPanel& instance();

    // Shows the help text of `key`; a key help.dat has no row for shows nothing.
    static void show(const std::string& key);
    static void close();
    // Forgets the scene object and its root.
    void destroy();

    host::SceneObject actObj;  // the last one shown
    host::Widget root;
};

}  // namespace vestrano
