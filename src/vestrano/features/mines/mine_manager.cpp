/*
 * Asks the server for the mine page of the player's district and opens the overview from the
 * reply, so the screen is not drawn before its data has come.
 */
#include "vestrano/features/mines/mine_manager.h"

#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/mines/mine_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void MineMgr::load() { ModuleState<MineMgr>::create(); }

void MineMgr::sendOpenPanelMsg() {
    const std::int64_t own = MineData::getQuality();
    // Without a held pit the district is 0 and page 1 is fetched instead; with a pit in district 7
    // the request is for 7.
    sendCommand(MineGet(own > 0 ? own : 1), ModuleState<MineMgr>::loadRef(), [](const SettledOf<MineGet>& settled) {
        if (!settled.applied()) return;
        requireModule(MineMainPanel::kModulePath);
        MineMainPanel::show();
    });
}

void enterGoldMine() {
    requireModule(MineMgr::kModulePath);
    MineMgr::sendOpenPanelMsg();
}

}  // namespace vestrano
