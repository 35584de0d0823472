/*
 * Checks the settings popup against the host's key-value store and sound volumes. Opening applies
 * the stored "music" and "sound" strings to the volumes, icons and grey state, and a tap writes
 * the new string and volume back. Values that the opening must apply are therefore stored before
 * open() is called.
 */
#include "vestrano/features/profile/settings_popup.h"

#include <gtest/gtest.h>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace setting_test {

constexpr const char* kName = "system-seting-vst";

class SettingPanelScreen : public testing::ScreenTest {
protected:
    void open() {
        genSettingPanel();
        host_.advance(0.1);
    }
    std::string icon(const char* name) { return widget(kName, name).getTexture(); }
};

TEST_F(SettingPanelScreen, OpensOnTheStoredState) {
    host::kv().setStringForKey("music", "0");
    host::kv().setStringForKey("sound", "1");
    // 0.5 is neither end value, so the 0 read after opening can only come from the stored "0"
    // being applied.
    host_.sound().setBackgroundMusicVolume(0.5);
    open();
    EXPECT_EQ(icon("sound_ico"), SettingPanel::kOffImage);
    EXPECT_TRUE(widget(kName, "sound_btn").isGrey());
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(icon("vox_ico"), SettingPanel::kOnImage);
    EXPECT_EQ(host_.sound().getEffectsVolume(), 1);
}

TEST_F(SettingPanelScreen, UnreadableValueLeavesToggleAndVolume) {
    host::kv().setStringForKey("music", "loud");
    host_.sound().setBackgroundMusicVolume(0.5);
    open();
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 0.5);
    EXPECT_FALSE(widget(kName, "sound_btn").isGrey());
}

TEST_F(SettingPanelScreen, TogglesStoreAndSetTheVolumeOnlyFromExactlyZeroOrOne) {
    host::kv().setStringForKey("music", "1");
    open();
    EXPECT_EQ(tap(kName, "sound_btn"), "");
    EXPECT_EQ(host::kv().getStringForKey("music"), "0");
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(icon("sound_ico"), SettingPanel::kOffImage);
    EXPECT_EQ(tap(kName, "sound_btn"), "");
    EXPECT_EQ(host::kv().getStringForKey("music"), "1");
    EXPECT_EQ(host_.sound().getBackgroundMusicVolume(), 1);

    // A tap goes by the current volume, not by the stored string: 0.3 is neither 0 nor 1, so
    // "sound" stays "1" and the volume is left alone.
    host_.sound().setEffectsVolume(0.3);
    host::kv().setStringForKey("sound", "1");
    EXPECT_EQ(tap(kName, "vox_btn"), "");
    EXPECT_EQ(host::kv().getStringForKey("sound"), "1");
    EXPECT_EQ(host_.sound().getEffectsVolume(), 0.3);

    EXPECT_EQ(tap(kName, "close_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

}  // namespace
}  // namespace vestrano
