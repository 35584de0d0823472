/*
 * Offers the sign-up button and, when nothing stands against the player or the guild, hands over
 * to the controller's defence list. It sends no request itself. The refusals come from
 * WarRegister, whose own check repeats them before the register command goes out, so asking here
 * only spares the player a pointless choice of guards.
 */
#include "vestrano/features/guild_war/sign_up_screen.h"

#include "vestrano/features/guild_war/war_commands.h"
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

    // The sign-up's refusals of the player and the guild come before the guards are chosen.
    void apply() {
        // Only the first refusal found is shown, and the early return leaves this screen open.
        if (std::optional<Refusal> no = guild_war::WarRegister::signUpRefusal()) {
            GameController::showPrompts(no->text, COLOR_TYPE::RED);
            return;
        }
        // Reached only without a refusal; this screen is closed before the guard list is asked
        // for.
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
