#pragma once
// A bare scene for the frames' tests: a screen whose overlay panel "city_pl" carries one
// plug-in frame alone, or the three trays and bars in the city's order (left-bottom tray,
// right-bottom tray, currency frame) under the city's frame names, without the city's
// buildings, checks and timers. The system's one city is panel/mainscene/city_panel.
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
