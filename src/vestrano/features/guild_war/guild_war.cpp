/*
 * Checks the war's opening before asking for its state, loading the controller's module first if
 * it is not there yet.
 */
#include "vestrano/features/guild_war/guild_war.h"

#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

void openGuildWar() {
    if (!ModuleState<LegionWarController>::exists()) requireModule(LegionWarController::kModulePath);
    const LegionWarData::Opening opening = LegionWarData::isFuncOpen();
    if (!opening.open) {
        GameController::showPrompts(formatText(getLocalString("E_STR_SOME_DAYS_AFTER_OPEN_LEGION_WAR"), {opening.daysLeft}),
                                    COLOR_TYPE::RED);
        // Before the opening day the prompt is all that happens; no request goes out, so no war
        // screen can open from here.
        return;
    }
    LegionWarController::sendGetMainPost(false, false);
}

}  // namespace vestrano
