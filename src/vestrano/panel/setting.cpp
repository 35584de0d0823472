/*
 * Runs a settings screen with two audio switches, each tying a volume to a stored key, a button
 * and an icon. Opening the screen binds the widgets into the shared SettingPanel state and then
 * applies the stored values. A tap later reads the live volume, stores the opposite and updates
 * volume and widgets together. SettingPanel::load creates the state that the screen and its
 * handlers then look up.
 */
#include "vestrano/panel/setting.h"

#include "host/kv_store.h"
#include "vestrano/helper/game_controller.h"
#include "vestrano/module.h"
#include "vestrano/panel/screen.h"
#include "vestrano/requiring.h"
#include "vestrano/value.h"

namespace vestrano {

namespace {

// The two toggles differ only in their key, their volume and their widgets.
struct Toggle {
    const char* key;
    double (*volume)();
    void (*setVolume)(double);
    // Pointers to members, not widgets: the handles are looked up in the module state at each use,
    // so these constants can exist before any widget is bound.
    host::ui::Button SettingPanel::*button;
    host::ui::ImageView SettingPanel::*icon;
};
const Toggle kMusic{"music", GameController::getBGMVolume, GameController::setBGMVolume, &SettingPanel::musicBtn,
                    &SettingPanel::musicIco};
const Toggle kSound{"sound", GameController::SoundVolume, GameController::setSoundVolume, &SettingPanel::soundBtn,
                    &SettingPanel::soundIco};

void showToggle(const Toggle& t, bool on) {
    SettingPanel& state = ModuleState<SettingPanel>::instance();
    (state.*t.icon).loadTexture(on ? SettingPanel::kOnImage : SettingPanel::kOffImage);
    (state.*t.button).setGrey(!on);
}

void apply(const Toggle& t, bool on) {
    t.setVolume(on ? 1 : 0);
    showToggle(t, on);
}

// The stored state as the screen opens: "1" on, "0" off, anything else left as drawn.
void showStored(const Toggle& t) {
    // A text that is no number gives an empty optional, which equals neither 1.0 nor 0.0, so
    // volume and widgets stay untouched.
    const auto value = toNumber(host::kv().getStringForKey(t.key));
    if (value == 1.0) apply(t, true);
    else if (value == 0.0) apply(t, false);
}

void toggle(const Toggle& t) {
    // The live volume decides the direction, not the stored text: 0 stores "1" and switches on, 1
    // stores "0" and switches off.
    const double volume = t.volume();
    if (volume == 0) {
        host::kv().setStringForKey(t.key, "1");
        apply(t, true);
    } else if (volume == 1) {
        host::kv().setStringForKey(t.key, "0");
        apply(t, false);
    }
}

class SettingScreen : public Screen<SettingScreen, SettingPanel> {
public:
    static constexpr ScreenDecl kScreen{"system-seting-vst", "panel/system_seting_panel.json", "system_seting_img", "bg_img",
                                      ZUQ_SHOW::SMART, 0, ZUQ_HIDE::SMART_HIDE, false};

private:
    void onInit() override {
        SettingPanel& state = ModuleState<SettingPanel>::instance();
        closeButton(bind<host::ui::Button>("system_seting_img/bg_img/close_btn"));
        // The layout names cross over: "sound" widgets belong to the music switch, "vox" widgets
        // to the sound switch.
        state.musicBtn = bind<host::ui::Button>("bg_img/sound_btn");
        state.musicIco = bind<host::ui::ImageView>("bg_img/sound_ico");
        state.soundBtn = bind<host::ui::Button>("bg_img/vox_btn");
        state.soundIco = bind<host::ui::ImageView>("bg_img/vox_ico");
        for (const host::ui::Button& b : {state.musicBtn, state.soundBtn})
            GameController::addButtonSound(b.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(state.musicBtn, onClickMusic);
        onTap(state.soundBtn, onClickSound);
        bind<host::ui::ListView>("bg_img/tuisong_bg_img/card_sv").setClippingEnabled(true);
        // Must follow the bindings above, because applying a stored value draws on the icon and
        // the button.
        showStored(kMusic);
        showStored(kSound);
    }
};

}  // namespace

void SettingPanel::load() {
    ModuleState<SettingPanel>::create();
    requireModules({"vestrano/panel/exchange_cdkey"});
}

void genSettingPanel() { SettingScreen::open(); }
void onClickMusic() { toggle(kMusic); }
void onClickSound() { toggle(kSound); }

}  // namespace vestrano
