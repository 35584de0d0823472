#pragma once
// The help panel: a designer-written help text for a feature, chosen by a key of help.dat.
// Feature screens load this module on demand and call `HelpPanel::show` from their help button.
#include <string>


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
};

}  // namespace vestrano
