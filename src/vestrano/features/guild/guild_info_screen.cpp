/*
 * Shows the stored guild record and runs the steps of leaving the guild. A tap on quit goes
 * through up to two message boxes before the dismiss command is requested. The labels are filled
 * once, at initialisation, from the shared record. When the command succeeds, the pop-up closes
 * and a quit message tells other screens.
 */
#include "vestrano/features/guild/guild_info_screen.h"

#include <string>

#include "vestrano/features/guild/guild_manage_commands.h"
#include "vestrano/features/guild/guild_members.h"
#include "vestrano/features/guild/guild_rules.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/state/guild_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

namespace {

// Whether one of the player's heroes stands hired out as a guild mercenary.
bool heroHiredOut() {
    // Stops at the first hired hero; with no heroes at all the answer is false and leaving goes
    // on.
    for (const Role& hero : Role::getRolesWithSort())
        if (PlayerCoreData::isHire(static_cast<double>(hero.id))) return true;
    return false;
}

class GuildInfoScreen : public Screen<GuildInfoScreen, LegionInfoPanel> {
public:
    static constexpr ScreenDecl kScreen{LegionInfoPanel::kScreenName, LegionInfoPanel::kLayout, "legion_info_bg_img",
                                      "legion_info_bg_img"};

private:
    void onInit() override {
        const Json& record = LegionData::getData();
        // A missing or non-whole level shows as 1 and missing construction points count as 0, so
        // an incomplete record still fills the labels.
        const std::int64_t level = wholeNumber(field(record, "lv")).value_or(1);
        bind<host::ui::Label>("legion_name_tx").setText(textOf(field(record, "name")));
        bind<host::ui::Label>("lv_num_tx").setText(std::to_string(level));
        bind<host::ui::Label>("exp_num_tx").setText(constructionFigure(level, wholeNumber(field(record, "exp")).value_or(0)));
        auto quit = bind<host::ui::Button>("quit_btn");
        onTap(quit, [this] { leave(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        closeButton(bind<host::ui::Button>("close_btn"));
    }

    // The hired heroes first, then the rejoin delay's warning, then the request (whose check
    // holds back a player the list does not hold and a leader who still has members).
    void leave() {
        // Ends the attempt: accepting this box leads to the mercenaries, not on to the request, so
        // the player has to tap quit again afterwards. Checking this first also keeps the two
        // boxes from stacking.
        if (heroHiredOut()) {
            GameController::showMessageBox(getLocalString("E_STR_LEGION_EXIT_INFO"), MESSAGE_BOX_TYPE::OK_CANCEL,
                                           [] { openEmployPanel(); });
            return;
        }
        const std::int64_t hours = delayHours(joinTimeLimit());
        // With a delay of 0 hours there is nothing to warn of and the request goes out at once;
        // with 24, say, the box names 24 and the request waits for the player's consent.
        if (hours > 0) {
            // This callback uses `this` and so goes through `guard`; the mercenaries' box above
            // captures nothing and needs none.
            GameController::showMessageBox(formatText(getLocalString("E_STR_LEGION_EXIT_TIME_PROMPT"), {hours}),
                                           MESSAGE_BOX_TYPE::OK_CANCEL, guard([this] { sendLeave(); }));
            return;
        }
        sendLeave();
    }

    void sendLeave() {
        // Closing needs the screen and sits in `redraw`; the quit message captures nothing of it
        // and sits in `applied`.
        request(LegionDismiss(), {.redraw = [this](const NoResult&) { close(); },
                                  .applied = [](const NoResult&) { UiMan::sendMessage(UiMan::MSG::LEGION_QUIT, Json::object()); }});
    }
};

}  // namespace

void LegionInfoPanel::load() { ModuleState<LegionInfoPanel>::create(); }
LegionInfoPanel& LegionInfoPanel::instance() { return ModuleState<LegionInfoPanel>::instance(); }

void LegionInfoPanel::open() {
    instance();
    GuildInfoScreen::open();
}

void LegionInfoPanel::close() { GuildInfoScreen::closeAll(); }

}  // namespace vestrano
