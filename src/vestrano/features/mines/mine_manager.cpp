#include "vestrano/panel/mine/mine_mgr.h"

#include "vestrano/data/mine_commands.h"
#include "vestrano/data/mine_data.h"
#include "vestrano/module.h"
#include "vestrano/panel/mine/mine_main_panel.h"
#include "vestrano/requiring.h"

namespace vestrano {

void MineMgr::load() { ModuleState<MineMgr>::create(); }

void MineMgr::sendOpenPanelMsg() {
    const std::int64_t own = MineData::getQuality();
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
