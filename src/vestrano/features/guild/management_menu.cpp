/*
 * Shows the guild management pop-up and passes each tap on to the screen it stands for. The button
 * handlers call the static openers of LegionFunctionPanel, which require the target's module and
 * then open it. The menu keeps no guild data and does not close itself when another screen opens.
 */
#include "vestrano/features/guild/management_menu.h"

#include "vestrano/features/guild/applicants_screen.h"
#include "vestrano/features/guild/bulletin_editor.h"
#include "vestrano/features/guild/guild_mail_screen.h"
#include "vestrano/features/guild/guild_settings_screen.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

class ManagementMenu : public Screen<ManagementMenu, LegionFunctionPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionFunctionPanel::kScreenName, LegionFunctionPanel::kLayout, "function_bg_img",
                                      "function_bg_img"};

private:
    void onInit() override {
        // These handlers capture nothing of the menu, so the work sits in static functions that
        // other code can call without a menu on screen.
        onTap(bind<host::ui::Button>("fun_1_btn"), [] { LegionFunctionPanel::openApplyPanel(); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("fun_2_btn"), [] { LegionFunctionPanel::openBulletinPanel(); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        onTap(bind<host::ui::Button>("fun_3_btn"), [] { LegionFunctionPanel::openSettingPanel(); },
              BUTTON_SOUND_TYPE::CLICK_EFFECT);
        auto background = bind<host::ui::ImageView>("function_bg_img");
        // Touch is switched on here so that the tap below does not depend on how the layout sets
        // this picture.
        background.setTouchEnabled(true);
        onTap(background, [this] { close(); });
    }
};

}  // namespace

void LegionFunctionPanel::load() { ModuleState<LegionFunctionPanel>::create(); }
LegionFunctionPanel& LegionFunctionPanel::instance() { return ModuleState<LegionFunctionPanel>::instance(); }

void LegionFunctionPanel::open() {
    // The result is dropped on purpose: the call raises when load() has not created the state,
    // before a screen is built.
    instance();
    ManagementMenu::open();
}

void LegionFunctionPanel::close() { ManagementMenu::closeAll(); }

void LegionFunctionPanel::openApplyPanel() {
    requireModule(ApplyLegionPanel::kModulePath);
    ApplyLegionPanel::open();
}

void LegionFunctionPanel::openBulletinPanel() {
    requireModule(ModifyBulletinPanel::kModulePath);
    ModifyBulletinPanel::open();
}

void LegionFunctionPanel::openSettingPanel() {
    // LegionSettingPanel::open() starts with its own instance() check, so its module has to be
    // required first.
    requireModule(LegionSettingPanel::kModulePath);
    LegionSettingPanel::open();
}

void LegionFunctionPanel::doUpgrade() { GameController::showPrompts(getLocalString("E_STR_STAY_TUNED"), COLOR_TYPE::GREEN); }

void LegionFunctionPanel::openEmailPanel() {
    requireModule(LegionEmailPanel::kModulePath);
    LegionEmailPanel::open();
}

}  // namespace vestrano
