#include "vestrano/features/guild_war/sign_up_screen.h"

#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

class SignUpScreen : public WarScreen<SignUpScreen, LegionWarRegisterPanel> {
public:
    static constexpr ScreenDecl kScreen =
        warScreenDecl(LegionWarRegisterPanel::kScreenName, LegionWarRegisterPanel::kLayout, "backround_bg");

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        onTap(bind<host::ui::Button>("apply_btn"), [this] { apply(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    // The right first, then the guild's size.
    void apply() {
        if (!LegionWarData::isCanRegister()) {
            GameController::showPrompts(getLocalString("E_STR_LEGION_WAR_REGISTER_NOTICE_DESC"), COLOR_TYPE::RED);
            return;
        }
        if (LegionWarData::getLegionMemberNum() < LegionWarRegisterPanel::kMinMembers) {
            GameController::showPrompts(getLocalString("E_STR_LEGION_WAR_MEMBER_NUM_LIMIT"), COLOR_TYPE::RED);
            return;
        }
        close();
        LegionWarController::showDefenceListPanel();
    }
};

}  // namespace

void LegionWarRegisterPanel::load() { ModuleState<LegionWarRegisterPanel>::create(); }

void LegionWarRegisterPanel::show() {
    ModuleState<LegionWarRegisterPanel>::instance();  // raises when the module is not loaded
    SignUpScreen::show();
}

bool LegionWarRegisterPanel::isPanelOpening() { return SignUpScreen::isPanelOpening(); }

void LegionWarRegisterPanel::close(ZUQ_HIDE mode) { SignUpScreen::closePanel(mode); }

}  // namespace vestrano
