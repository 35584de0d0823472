#include "vestrano/features/smelting/smelting_screens.h"

#include "vestrano/features/smelting/batch_smelting_screen.h"
#include "vestrano/features/smelting/forge_screen.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"

namespace vestrano {

void addSmeltingScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {ronglian::kScreenName, ronglian::kModulePath,
         [](const Json&) {
             loaded<ronglian>();
             ronglian::open();
         },
         nullptr, "RonglianScreen"},
        {batchSmeltPanel::kScreenName, batchSmeltPanel::kModulePath,
         [](const Json&) {
             loaded<batchSmeltPanel>();
             batchSmeltPanel::open();
         },
         nullptr, "BatchSmeltPanelScreen"},
        {exchange::kScreenName, exchange::kModulePath,
         [](const Json&) {
             loaded<exchange>();
             exchange::open();
         },
         nullptr, "ExchangeScreen"},
        {RongLianSelectPanel::kScreenName, RongLianSelectPanel::kModulePath,
         [](const Json& args) {
             loaded<RongLianSelectPanel>();
             RongLianSelectPanel::show(ScreenArgs(args)["ids"].wholes());
         },
         Json{{"ids", Json::array({502})}}, "RongLianSelectPanelScreen"},
    });
}

}  // namespace vestrano
