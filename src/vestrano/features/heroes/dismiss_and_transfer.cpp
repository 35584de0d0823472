/*
 * Offers two ways out for one hero and hands the work on: a dismissal is sent from here as a
 * command, a transfer is passed to its own screen. The popup holds only the hero's id and looks
 * the hero up again on each tap, so a hero that has gone in the meantime is simply ignored.
 */
#include "vestrano/features/heroes/dismiss_and_transfer.h"

#include <optional>
#include <string>

#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/dismiss_commands.h"
#include "vestrano/features/formation/formation.h"
#include "vestrano/features/heroes/transfer_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

namespace {

class FireScreen : public Screen<FireScreen, RoleFireAndInheritPanel> {
public:
    static constexpr ScreenDecl kScreen{RoleFireAndInheritPanel::kScreenName, RoleFireAndInheritPanel::kLayout,
                                      "decision_bg_img", "decision_bg_img"};
    explicit FireScreen(std::int64_t rid) : roleID_(rid) {}

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("decision_bg_img/close_btn"));
        const auto click = BUTTON_SOUND_TYPE::CLICK_EFFECT;
        onTap(bind<host::ui::Button>("decision_bg_img/fire_btn"), [this] { doFire(); }, click);
        onTap(bind<host::ui::Button>("decision_bg_img/transfer_btn"), [this] { doInherit(); }, click);
    }

    // Decides between two message boxes. An assigned hero gets the one that leads to the formation
    // and is not dismissed; any other hero must be confirmed first.
    void doFire() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) return;
        if (hero->isAssigned()) {
            // A hero in the formation must leave it first: OK leads to the formation screen.
            GameController::showMessageBox(getLocalString("E_STR_CAN_NOT_BE_DISMISSED"), MESSAGE_BOX_TYPE::OK_CANCEL, [] {
                requireModule(EmBattlePanel::kModulePath);
                EmBattlePanel::show();
            });
            return;
        }
        // This callback uses the screen through `this` and is therefore wrapped in guard; the
        // formation callback above captures nothing.
        GameController::showMessageBox(getLocalString("E_STR_CONFIRM_DISMISSAL"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                       guard([this] { sendFire(); }));
    }

    void sendFire() {
        const std::int64_t rid = roleID_;
        request(DismissHero(rid), {.redraw = [this, rid](const Dismissed& done) {
                    if (done.awards) GameController::showAwardsFlowText(*done.awards);
                    // Sent once the dismissal has succeeded and before the popup closes, so
                    // listeners learn which hero's id is affected.
                    UiMan::sendMessage(UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, Json{{"rid", rid}});
                    close();
                }});
    }

    void doInherit() {
        const std::optional<Role> hero = Role::findById(roleID_);
        if (!hero) return;
        // A hero with 0 experience has nothing to pass on, so a red prompt appears in place of the
        // transfer screen.
        if (hero->getExp() <= 0) {
            GameController::showPrompts(getLocalString("E_STR_UNABLE_TO_TRANSFER_POWER"), COLOR_TYPE::RED);
            return;
        }
        requireModule(RoleInheritPanel::kModulePath);
        RoleInheritPanel::show(roleID_);
    }

    std::int64_t roleID_;
};

}  // namespace

void RoleFireAndInheritPanel::load() { ModuleState<RoleFireAndInheritPanel>::create(); }

void RoleFireAndInheritPanel::show(std::int64_t roleId) {
    // A hero that is not owned (before a login) leaves both buttons doing nothing.
    if (!Role::findById(roleId)) cclog("RoleFireAndInheritPanel: hero " + std::to_string(roleId) + " is not owned");
    // The popup opens even after the log line above; doFire and doInherit then return at their own
    // lookup.
    FireScreen::open(roleId);
}

}  // namespace vestrano
