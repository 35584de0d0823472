#pragma once
// The settings pop-up: the music and sound-effect toggles, each stored on the device ("music",
// "sound": "1" or "0") and applied to the audio volume at once.

namespace vestrano {

class SettingPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/setting";
    static constexpr const char* kOnImage = "uires/ui_3rd/common/function/setting/open.png";
    static constexpr const char* kOffImage = "uires/ui_3rd/common/function/setting/close.png";
    // Loads the gift-code module with it.
    static void load();
};

void genSettingPanel();
// Switches the music on from volume exactly 0 and off from exactly 1; any other volume is left.
void onClickMusic();
void onClickSound();

}  // namespace vestrano
