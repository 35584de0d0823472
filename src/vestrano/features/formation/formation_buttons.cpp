/*
 * Runs the small pop-up of a filled slot and turns each of its two buttons into a choice text for
 * the opener. show() hands the callback to the screen, whose onInit() wires the taps: the
 * background closes without a choice, the buttons go through choose().
 */
#include "vestrano/features/formation/formation_buttons.h"

#include <utility>

#include "vestrano/runtime/module.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class EmBattleBtnScreen : public Screen<EmBattleBtnScreen, EmBattleBtnPanel> {
public:
    static constexpr ScreenDecl kScreen{EmBattleBtnPanel::kScreenName, EmBattleBtnPanel::kLayout, "embattle_bg_img",
                                        "embattle_bg_img"};
    explicit EmBattleBtnScreen(std::function<void(const std::string&)> callback) : callback_(std::move(callback)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::ImageView>("embattle_bg_img"), [this] { close(); });
        onTap(bind<host::ui::Button>("embattle_bg_img/exchange_btn"), [this] { choose("exchange"); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("embattle_bg_img/fire_btn"), [this] { choose("putdown"); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // The callback runs before close(), so it is called while the pop-up is still open. With an
    // empty callback the tap only closes the pop-up.
    void choose(const std::string& choice) {
        if (callback_) callback_(choice);
        close();
    }

    std::function<void(const std::string&)> callback_;
};

}  // namespace

void EmBattleBtnPanel::load() { ModuleState<EmBattleBtnPanel>::create(); }

void EmBattleBtnPanel::show(std::function<void(const std::string& choice)> callback) {
    EmBattleBtnScreen::open(std::move(callback));
}

}  // namespace vestrano
