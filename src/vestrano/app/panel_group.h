#pragma once
// The screen enumerations, then the screens and managers loaded up front.
namespace vestrano {

struct PanelAll {
    static constexpr const char* kModulePath = "vestrano/panel/all";
    static void load();
};

}  // namespace vestrano
