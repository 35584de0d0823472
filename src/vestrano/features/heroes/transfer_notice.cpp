/*
 * Holds a hero swap until the player confirms it. The caller's callback is moved into the screen,
 * and OK closes the notice before running it, so the notice is already dismissed when the swap
 * begins. The module must be loaded before the notice is shown.
 */
#include "vestrano/features/heroes/transfer_notice.h"

#include <utility>

#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class RoleExchangeNoticeScreen : public Screen<RoleExchangeNoticeScreen, RoleExchangeNoticePanel> {
public:
    static constexpr ScreenDecl kScreen{RoleExchangeNoticePanel::kScreenName, RoleExchangeNoticePanel::kLayout,
                                      "exchange_bg_img", "exchange_img"};
    explicit RoleExchangeNoticeScreen(std::function<void()> callback) : callback_(std::move(callback)) {}

private:
    void onInit() override {
        onTap(bind<host::ui::Button>("exchange_img/ok_btn"), [this] {
            close();
            // Calling an empty std::function would throw, hence the test: when no callback was
            // given, OK does the same as cancel.
            if (callback_) callback_();
        }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("exchange_img/cancel_btn"), [this] { close(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }
    std::function<void()> callback_;
};

}  // namespace

void RoleExchangeNoticePanel::load() { ModuleState<RoleExchangeNoticePanel>::create(); }

void RoleExchangeNoticePanel::show(std::function<void()> callback) {
    ModuleState<RoleExchangeNoticePanel>::instance();  // raises when the module is not loaded
    RoleExchangeNoticeScreen::open(std::move(callback));
}

}  // namespace vestrano
