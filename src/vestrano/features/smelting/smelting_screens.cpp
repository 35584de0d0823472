/*
 * Adds the four smelting screens to a table from which each can be opened by name. A row holds the
 * screen's name, its module path and a function that takes JSON arguments, calls loaded for the
 * module and then opens the screen; that order matters because opening asks for the module's
 * instance.
 */
#include "vestrano/features/smelting/smelting_screens.h"

#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"

namespace vestrano {

void addSmeltingScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {SmeltingScreen::kScreenName, SmeltingScreen::kModulePath,
         [](const Json&) {
             loaded<SmeltingScreen>();
             SmeltingScreen::open();
         },
         nullptr, "RonglianScreen"},
        {BatchSmeltingScreen::kScreenName, BatchSmeltingScreen::kModulePath,
         [](const Json&) {
             loaded<BatchSmeltingScreen>();
             BatchSmeltingScreen::open();
         },
         nullptr, "BatchSmeltPanelScreen"},
        {ForgeScreen::kScreenName, ForgeScreen::kModulePath,
         [](const Json&) {
             loaded<ForgeScreen>();
             ForgeScreen::open();
         },
         nullptr, "ExchangeScreen"},
        {RongLianSelectPanel::kScreenName, RongLianSelectPanel::kModulePath,
         [](const Json& args) {
             // The one opener here that reads its arguments: the ids listed under "ids", such as
             // 502 in the row's sample, become the pieces ticked at the start.
             loaded<RongLianSelectPanel>();
             RongLianSelectPanel::show(ScreenArgs(args)["ids"].wholes());
         },
         Json{{"ids", Json::array({502})}}, "RongLianSelectPanelScreen"},
    });
}

}  // namespace vestrano
