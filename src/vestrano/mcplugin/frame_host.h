#pragma once
// A stand-in for the main city's scene, for the simulator and the tests: a screen whose
// overlay panel "city_pl" carries the plug-in frames, built in the city's order (left-bottom
// tray, right-bottom tray, currency frame) under the city's frame names.
#include <string>

namespace vestrano {

class FrameHost {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/frame_host";
    static constexpr const char* kLayout = "panel/mainscene_frames_panel.json";
    static void load();
    static void destroy();
    static FrameHost& instance();
};

// Opens a host screen named after `frame` ("leftbottomframe", "rightbottomframe",
// "currencyframe") carrying that frame alone, or "mainscene-frames" carrying all three.
void openFrameHost(const std::string& frame);

}  // namespace vestrano
