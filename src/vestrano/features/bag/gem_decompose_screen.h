#pragma once
// The gem decomposition ("gem-decompose-panel-in-vst"): one loose gem broken into the gems
// its gem.dat row names. It stays open while the player still owns the gem.
#include <cstdint>

namespace vestrano {

// The module's entry points: GemDecomposeScreen::open(gid).
class GemDecomposeScreen {
public:
    static constexpr const char* kModulePath = "vestrano/panel/bag/gem_decompose_panel";
    static constexpr const char* kScreenName = "gem-decompose-panel-in-vst";
    static constexpr const char* kLayout = "panel/gem_decompose_panel.json";
    static void load();
    // Opens the screen for gem `gid`; nothing while one is open.
    static void open(std::int64_t gid);
    // Hides the open screen, if any.
    static void close();
};

}  // namespace vestrano
