#include "vestrano/features/mines/mines_screens.h"

#include "vestrano/features/mines/mine_list_screen.h"
#include "vestrano/features/mines/mine_screen.h"

namespace vestrano {

void addMinesScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        // ---- the gold mines (opened as MineMgr and the overview open them, once the page is in) ----
        {MineMainPanel::kScreenName, MineMainPanel::kModulePath,
         [](const Json&) {
             requireModule(MineMainPanel::kModulePath);
             MineMainPanel::show();
         },
         nullptr, "MineMainPanelScreen"},
        {MineSelectPanel::kScreenName, MineSelectPanel::kModulePath,
         [](const Json& args) {
             requireModule(MineSelectPanel::kModulePath);
             const std::int64_t district = ScreenArgs(args).whole(1);
             MineSelectPanel::show(district >= 1 && district <= 10 ? district : 1);
         },
         3, "MineSelectPanelScreen"},
    });
}

}  // namespace vestrano
