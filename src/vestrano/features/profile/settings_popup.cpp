/*
 * Keeps two audio toggles in step across the stored setting, the audio volume and the drawn
 * buttons. Opening the screen goes from the store to the volume and the widgets through
 * showStored. A tap goes the other way: toggle takes the current volume as the state, then writes
 * the store, the volume and the screen.
 */
#include "vestrano/features/profile/settings_popup.h"

#include "host/kv_store.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// The two toggles differ only in their key, their volume and their widgets.
struct Toggle {
    const char* key;
    double (*volume)();
    void (*setVolume)(double);
};
const Toggle kMusic{"music", GameController::getBGMVolume, GameController::setBGMVolume};
const Toggle kSound{"sound", GameController::SoundVolume, GameController::setSoundVolume};

class SettingScreen : public Screen<SettingScreen, SettingPanel> {
public:
    static constexpr ScreenDecl kScreen{"system-seting-vst", "panel/system_seting_panel.json", "system_seting_img", "bg_img",
                                      ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

    // The toggle drawn as `on`.
    void drawToggle(const Toggle& t, bool on) {
        // The toggle is recognised by its address, so callers must pass kMusic or kSound itself; a
        // copy of kMusic would redraw the sound widgets.
        Widgets& w = &t == &kMusic ? music_ : sound_;
        w.icon.loadTexture(on ? SettingPanel::kOnImage : SettingPanel::kOffImage);
        w.button.setGrey(!on);
    }

private:
    struct Widgets {
        host::ui::Button button;
        host::ui::ImageView icon;
    };

    void onInit() override {
        closeButton(bind<host::ui::Button>("system_seting_img/bg_img/close_btn"));
        // In the layout the "sound_" widgets belong to the music toggle, and the "vox_" widgets to
        // the sound effects.
        music_ = {bind<host::ui::Button>("bg_img/sound_btn"), bind<host::ui::ImageView>("bg_img/sound_ico")};
        sound_ = {bind<host::ui::Button>("bg_img/vox_btn"), bind<host::ui::ImageView>("bg_img/vox_ico")};
        onTap(music_.button, onClickMusic, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(sound_.button, onClickSound, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        bind<host::ui::ListView>("bg_img/tuisong_bg_img/card_sv").setClippingEnabled(true);
        showStored(kMusic);
        showStored(kSound);
    }

    // The stored state as the screen opens: "1" on, "0" off, anything else left as drawn.
    void showStored(const Toggle& t) {
        const auto value = toNumber(host::kv().getStringForKey(t.key));
        // A missing or unreadable value is an empty optional, which differs from both numbers and
        // so returns here too.
        if (value != 1.0 && value != 0.0) return;
        // Opening the screen also applies the stored volume, so what is heard matches what is
        // drawn.
        t.setVolume(*value);
        drawToggle(t, *value == 1.0);
    }

    Widgets music_, sound_;
};

// Switches from a volume of exactly 0 or exactly 1, stores the choice and redraws the open
// settings screens.
void toggle(const Toggle& t) {
    const double volume = t.volume();
    if (volume != 0 && volume != 1) return;
    // From volume 0 this stores "1" and sets volume 1; from 1 it stores "0" and sets 0.
    const bool on = volume == 0;
    host::kv().setStringForKey(t.key, on ? "1" : "0");
    t.setVolume(on ? 1 : 0);
    // Without an open screen the choice is still stored and applied; only the redraw is skipped.
    if (auto screen = SettingScreen::current()) screen->drawToggle(t, on);
}

}  // namespace

void SettingPanel::load() {
    ModuleState<SettingPanel>::create();
    requireModules({"vestrano/panel/exchange_cdkey"});
}

void genSettingPanel() { SettingScreen::open(); }
void onClickMusic() { toggle(kMusic); }
void onClickSound() { toggle(kSound); }

}  // namespace vestrano
