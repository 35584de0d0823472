#include "vestrano/features/events/events_screens.h"

#include "vestrano/features/events/accumulated_recharge_choice_screen.h"
#include "vestrano/features/events/accumulated_recharge_screen.h"
#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/events/farm_harvest_screen.h"
#include "vestrano/features/events/farm_screen.h"
#include "vestrano/features/events/fortune_god_box_screen.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/features/events/opening_rebate_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/fortune_god_data.h"

namespace vestrano {

void addEventsScreens(std::vector<ScreenEntry>& table) {
    // The board of the argument (the play hall by default) on the sample table.
    table.push_back({ActivityHallPanel::kScreenName, ActivityHallPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ActivityHallPanel::kModulePath);
                         genActivityHall(static_cast<int>(intField(args, "board", 1)));
                     },
                     Json{{"board", 1}}, "ActivityHallPanelScreen"});

    // The accumulated recharge, the opening rebate, the fortune god and the farm, each on a state
    // fetched already.
    const Json record = {{"gold_in_box", 300}, {"num_total_collect", 3}, {"num_today_collect", 2},
                         {"last_collect_date", 0}};
    table.push_back({RechargeGiftPanel::kScreenName, RechargeGiftPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RechargeGiftPanel::kModulePath);
                         RechargeGiftPanel::open(args);
                     },
                     Json{{"cash", 3200}, {"got", {{"1", 1}}}}, "RechargeGiftPanelScreen"});
    table.push_back({RechargeGiftSelectPanel::kScreenName, RechargeGiftSelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RechargeGiftSelectPanel::kModulePath);
                         RechargeGiftSelectPanel::show(ScreenArgs(args)["tier"].whole(1));
                     },
                     Json{{"tier", 2}}, "RechargeGiftPanelScreen"});
    table.push_back({OpenPayPanel::kScreenName, OpenPayPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(OpenPayPanel::kModulePath);
                         OpenPayPanel::show(args);
                     },
                     Json{{"open_day", 2},
                          {"show", {{"1", 1}, {"2", 1}}},
                          {"open_pay", {{"cash", {{"1", 150}}}, {"state", {{"1", 2}, {"2", 1}, {"3", 0}, {"4", 3}}}}}},
                     "OpenPayPanelScreen"});
    table.push_back({GetGoldPanel::kScreenName, GetGoldPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetGoldPanel::kModulePath);
                         GetGoldData::setGetGoldData(args);
                         GetGoldPanel::show();
                     },
                     record, "GetGoldPanelScreen"});
    table.push_back({GetGoldAwardPanel::kScreenName, GetGoldAwardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetGoldAwardPanel::kModulePath);
                         GetGoldData::setGetGoldData(args);
                         GetGoldAwardPanel::open();
                     },
                     record, "GetGoldPanelScreen"});
    table.push_back({FarmPanel::kScreenName, FarmPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(FarmPanel::kModulePath);
                         FarmPanel::show(args);
                     },
                     Json{{"available", 0}}, "FarmPanelScreen"});
    table.push_back({GetFoodPanel::kScreenName, GetFoodPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetFoodPanel::kModulePath);
                         openGetFoodPanel(args);
                     },
                     Json{{"available", 0}}, "FarmPanelScreen"});
}

}  // namespace vestrano
