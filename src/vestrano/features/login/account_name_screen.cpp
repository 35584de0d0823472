/*
 * Lets the player type an account name and start the login with it. An edit box takes the place of
 * a picture in the layout and is filled with the name stored at the last start. Start stores the
 * name, asks for the server list and, once that succeeds, closes the screen and hands over to the
 * login manager's steps.
 */
#include "vestrano/features/login/account_name_screen.h"

#include "host/global_data.h"
#include "host/kv_store.h"
#include "host/login.h"
#include "host/user_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

constexpr double kFontSize = 26;

class InputNameScreen : public Screen<InputNameScreen, InputNamePanel> {
public:
    static constexpr ScreenDecl kScreen{InputNamePanel::kScreenName, "panel/input_name_panel.json", "input_name_bg_img",
                                      "input_name_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

private:
    void onInit() override {
        static_cast<void>(bind<host::ui::ImageView>("input_name_bg_img"));  // the layout must have it
        const auto place = bind<host::ui::ImageView>("name_bg_ico");
        const auto start = bind<host::ui::Button>("start_btn");
        // The layout has only an image where the name goes; the edit box replaces it, so `place`
        // is not used after this.
        editBox_ = host::uiSvr().replaceUIImageViewByCCEditBox(place.widget());
        editBox_.setHorizontalAlignment(host::HAlign::Left);
        editBox_.setInputMode(host::EditInputMode::EmailAddress);
        editBox_.setReturnType(host::EditReturnType::Done);
        editBox_.setFontSize(kFontSize);
        editBox_.setFontColor(COLOR_TYPE::WHITE);
        editBox_.setText(host::kv().getStringForKey("userID"));
        GameController::addButtonSound(start.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(start, [this] { doStart(); });
    }

    void onDestroy() override {
        // The edit box was put in by hand, so it is taken out by hand as well. The test covers a
        // screen destroyed before onInit made the box, and the handle is then cleared.
        if (editBox_) editBox_.widget().removeFromParent();
        editBox_ = {};
    }

    // The name is taken as typed, an empty one too; without the server list the player is asked
    // to log in again and may press Start once more.
    void doStart() {
        const std::string name = editBox_.getText();
        host::login().setUsername(name);
        // Stored before the server list is asked for, so the name is kept even when that fails.
        host::kv().setStringForKey("userID", name);
        if (!host::userData().GetServerList()) {
            GameController::showMessageBox(getLocalString("E_STR_RELOGIN"));
            return;
        }
        // Reached only with a server list, which the login manager's calls below follow on from.
        close();
        loginMgr_setServerInfo();
        loginMgr_showMainTainPanel();
        loginMgr_checkDynamicUpdate();
    }

    host::EditBox editBox_;
};

}  // namespace

void InputNamePanel::load() { ModuleState<InputNamePanel>::create(); }

void InputNamePanel::show() {
    ModuleState<InputNamePanel>::instance();  // raises when the module is not loaded
    InputNameScreen::open();
}

void InputNamePanel::hide() {
    // Does nothing when the screen is not shown.
    if (auto s = InputNameScreen::current()) UiMan::hide(s->sceneObject(), ZUQ_HIDE::HIDE_NORMAL);
}

}  // namespace vestrano
