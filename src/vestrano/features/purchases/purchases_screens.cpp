/*
 * Appends the entries of the purchase screens to the caller's table, each with its name, its
 * module and a function that opens it. Both gold screens share one module, and only the VIP tips
 * read their arguments.
 */
#include "vestrano/features/purchases/purchases_screens.h"

#include "vestrano/features/purchases/buy_food_screen.h"
#include "vestrano/features/purchases/buy_gold_screen.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/purchases/vip_board.h"
#include "vestrano/features/purchases/vip_tips.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

void addPurchasesScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {BuyFoodPanel::kScreenName, BuyFoodPanel::kModulePath, [](const Json&) { BuyFoodPanel::create(); }, nullptr,
         "BuyFoodPanelScreen"},
        {BuyGoldPanel::kSingleScreen, BuyGoldPanel::kModulePath, [](const Json&) { BuyGoldPanel::create(); }, nullptr,
         "BuyGoldPanelScreen"},
        {BuyGoldPanel::kBulkScreen, BuyGoldPanel::kModulePath, [](const Json&) { BuyMoreGoldPanel::open(); }, nullptr,
         "BuyGoldPanelScreen"},
        {RechargePanel::kScreenName, RechargePanel::kModulePath, [](const Json&) { RechargePanel::show(); }, nullptr,
         "RechargePanelScreen"},
        {VipBoard::kScreenName, VipBoard::kModulePath, [](const Json&) { genVipboard(); }, nullptr, "VipBoardScreen"},
        {VipTips::kScreenName, VipTips::kModulePath,
         [](const Json& args) {
             requireModule(VipTips::kModulePath);
             // genTouchMatTips() returns a function, and the last pair of brackets runs it at
             // once. When the arguments give no text, the award is read from "user.gold:50000".
             genTouchMatTips(UserData::getAward(ScreenArgs(args).text("user.gold:50000")), 1, 1)();
         },
         "user.gold:50000", "VipBoardScreen"},
    });
}

}  // namespace vestrano
