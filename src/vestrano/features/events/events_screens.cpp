/*
 * Registers the events' screens, each with its name, the module that owns it, a lambda that opens
 * it from JSON arguments and a sample of those arguments. A lambda loads the module first and then
 * opens the screen. Where a panel has one function that asks the server and another that takes a
 * fetched state, as the farm and the daily tasks do, the lambda calls the second, so the screen
 * opens on the arguments alone. Entries of one family share their last text, such as the sign-in
 * calendar and its help.
 */
#include "vestrano/features/events/events_screens.h"

#include "vestrano/features/events/accumulated_recharge_choice_screen.h"
#include "vestrano/features/events/accumulated_recharge_screen.h"
#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/events/daily_task_reward_screen.h"
#include "vestrano/features/events/daily_task_screen.h"
#include "vestrano/features/events/first_pay_screen.h"
#include "vestrano/features/events/sign_in_screen.h"
#include "vestrano/features/events/farm_harvest_screen.h"
#include "vestrano/features/events/farm_screen.h"
#include "vestrano/features/events/fortune_god_box_screen.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/features/events/opening_rebate_screen.h"
#include "vestrano/features/events/seven_days_ad_screen.h"
#include "vestrano/features/events/seven_days_help_screen.h"
#include "vestrano/features/events/seven_days_screen.h"
#include "vestrano/features/events/six_days_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/fortune_god_data.h"

namespace vestrano {

// The lambdas capture nothing: what a screen needs reaches them through `args`, so no local of
// this function has to outlive the call. Entries are appended in the order written.
void addEventsScreens(std::vector<ScreenEntry>& table) {
    // The board of the argument (the play hall by default) on the sample table.
    table.push_back({ActivityHallPanel::kScreenName, ActivityHallPanel::kModulePath,
                     [](const Json& args) {
                         // Loading comes before any use of the panel, here and in the other
                         // entries: a panel's instance() raises when its module is not loaded, and
                         // screens call it while they draw, as the older harvest screen does in
                         // update().
                         requireModule(ActivityHallPanel::kModulePath);
                         // Without a `board` field the hall opens on board 1, the same as the
                         // sample.
                         genActivityHall(static_cast<int>(intField(args, "board", 1)));
                     },
                     Json{{"board", 1}}, "ActivityHallPanelScreen"});

    // The monthly sign-in, the daily tasks and the first recharge gift.
    // The calendar on day 5 with days 1, 2 and 4 signed.
    table.push_back({New_SignIn::kScreenName, New_SignIn::kModulePath,
                     [](const Json& args) {
                         requireModule(New_SignIn::kModulePath);
                         // Both masks fall back to 0, so a field that can't be read opens the
                         // calendar with no day marked instead of failing. In the sample, 11 = 1 +
                         // 2 + 8 sets the bits of days 1, 2 and 4.
                         New_SignIn::open({intField(args, "current", 0),
                                           sign_in::readMask(field(args, "records")).value_or(0),
                                           sign_in::readMask(field(args, "vip_got")).value_or(0)});
                     },
                     Json{{"current", 4}, {"records", 11}, {"vip_got", 0}}, "SignInScreen"});
    // A second screen of the sign-in module. It loads the module itself, so it can be opened
    // without the calendar having been shown before.
    table.push_back({New_SignIn::kHelpScreenName, New_SignIn::kModulePath,
                     [](const Json&) {
                         requireModule(New_SignIn::kModulePath);
                         New_SignIn_Help();
                     },
                     Json(), "SignInScreen"});
    // The day's list at 40 points with the first chest open to claim.
    table.push_back({DailyTaskPanel::kScreenName, DailyTaskPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(DailyTaskPanel::kModulePath);
                         // Arguments that don't read as a record give a default Record, and the
                         // list still opens. In the sample, 40 points pass the first chest at 30,
                         // while `got_score` 0 means no chest has been claimed yet.
                         DailyTaskPanel::open(daily_task::readRecord(args).value_or(daily_task::Record{}));
                     },
                     Json{{"today_score", 40}, {"got_score", 0}, {"task_stat", {{"1", 1}, {"2", 3}, {"3", -1}}}},
                     "DailyTaskScreen"});
    // The first chest, open to claim; its claim does nothing here.
    table.push_back({DailyTaskRewardPanel::kScreenName, DailyTaskRewardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(DailyTaskRewardPanel::kModulePath);
                         // Only exactly 1 makes the chest claimable; 0 or 2 would both show it
                         // closed to claims. With no arguments the fallbacks give the same chest
                         // as the sample.
                         DailyTaskRewardPanel::show(intField(args, "score", 30), intField(args, "can_claim", 1) == 1, {});
                     },
                     Json{{"score", 30}, {"can_claim", 1}}, "DailyTaskScreen"});
    // The gift in state 1: recharged, to claim.
    table.push_back({FirstPayPanel::kScreenName, FirstPayPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(FirstPayPanel::kModulePath);
                         // The fallback 1 equals the sample, so a call without the field also
                         // shows the gift ready to claim.
                         FirstPayPanel::open(intField(args, "first_pay", 1));
                     },
                     Json{{"first_pay", 1}}, "FirstPayScreen"});
    // The accumulated recharge, the opening rebate, the fortune god and the farm, each on a state
    // fetched already.
    const Json record = {{"gold_in_box", 300}, {"num_total_collect", 3}, {"num_today_collect", 2},
                         {"last_collect_date", 0}};
    // The arguments are the bare record with `cash` and `got`, without the `accumulate_pay`
    // wrapper that the server's reply puts around it.
    table.push_back({RechargeGiftPanel::kScreenName, RechargeGiftPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RechargeGiftPanel::kModulePath);
                         RechargeGiftPanel::open(args);
                     },
                     Json{{"cash", 3200}, {"got", {{"1", 1}}}}, "RechargeGiftPanelScreen"});
    table.push_back({RechargeGiftSelectPanel::kScreenName, RechargeGiftSelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(RechargeGiftSelectPanel::kModulePath);
                         // The fallback is tier 1, but the sample asks for tier 2, so the two open
                         // different choices.
                         RechargeGiftSelectPanel::show(ScreenArgs(args)["tier"].whole(1));
                     },
                     Json{{"tier", 2}}, "RechargeGiftPanelScreen"});
    table.push_back({OpenPayPanel::kScreenName, OpenPayPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(OpenPayPanel::kModulePath);
                         // Here the arguments are the whole `data` of the reply, because
                         // `open_day` and `show` lie beside `open_pay` and not inside it. The
                         // sample's four states take the values 0 to 3, one each.
                         OpenPayPanel::show(args);
                     },
                     Json{{"open_day", 2},
                          {"show", {{"1", 1}, {"2", 1}}},
                          {"open_pay", {{"cash", {{"1", 150}}}, {"state", {{"1", 2}, {"2", 1}, {"3", 0}, {"4", 3}}}}}},
                     "OpenPayPanelScreen"});
    table.push_back({GetGoldPanel::kScreenName, GetGoldPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetGoldPanel::kModulePath);
                         // show() takes no arguments, so the record has to be in GetGoldData
                         // before the call; in the other order the screen would open on whatever
                         // was stored last. The store is shared, and the record stays there after
                         // this call.
                         GetGoldData::setGetGoldData(args);
                         GetGoldPanel::show();
                     },
                     record, "GetGoldPanelScreen"});
    table.push_back({GetGoldAwardPanel::kScreenName, GetGoldAwardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetGoldAwardPanel::kModulePath);
                         // Same order as in the entry above, and the same store: opening either
                         // screen replaces the record for both. Each entry holds its own copy of
                         // `record`.
                         GetGoldData::setGetGoldData(args);
                         GetGoldAwardPanel::open();
                     },
                     record, "GetGoldPanelScreen"});
    table.push_back({FarmPanel::kScreenName, FarmPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(FarmPanel::kModulePath);
                         // FarmPanel::open() would send GetHarvestGrain first; show() opens
                         // directly. With `available` 0 the farm shows its harvest icon and text;
                         // with 1 it would show the buying icon instead.
                         FarmPanel::show(args);
                     },
                     Json{{"available", 0}}, "FarmPanelScreen"});
    table.push_back({GetFoodPanel::kScreenName, GetFoodPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(GetFoodPanel::kModulePath);
                         // Skips the request that ShowGetFoodPanel sends. With `available` 0 the
                         // harvest button and its hint are visible; with 1, or without the field,
                         // both would be hidden.
                         openGetFoodPanel(args);
                     },
                     Json{{"available", 0}}, "FarmPanelScreen"});

    // The two growth events, each on a state fetched already: the seven days on day 2 with a target
    // to claim on day 1 and a counted one in progress; the advert; the help; the six days on
    // day 3 with a shared-stock goods bought once.
    table.push_back({SevenDaysGrowPanel::kScreenName, SevenDaysGrowPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SevenDaysGrowPanel::kModulePath);
                         // The state lies under `data`, because `page` is an argument of the
                         // screen and not part of the server's reply.
                         const std::optional<seven_days::EventState> state = seven_days::readState(field(args, "data"));
                         // Unlike the daily tasks, a state that can't be read opens nothing at
                         // all. In the sample, target 101 of day 1 stands at 1 and can be claimed,
                         // while 202 of day 2 is at 0 with a count of 2 in `show_num`.
                         if (state) SevenDaysGrowPanel::open(*state, std::nullopt, ScreenArgs(args)["page"].small(1));
                     },
                     Json{{"page", 1},
                          {"data",
                           {{"open_day", 2},
                            {"day_status",
                             {{"1", {{"1", {{"101", 1}, {"102", 2}}}, {"2", {{"104", 1}}}, {"4", {{"remain", 80}, {"buy", 0}}}}},
                              {"2", {{"1", {{"201", 0}, {"202", 0}, {"203", 1}}}, {"4", {{"remain", 120}, {"buy", 0}}}}}}},
                            {"show_num", {{"202", 2}}}}}},
                     "SevenDaysScreen"});
    // The advert reads no arguments, so its sample is empty and whatever is passed is ignored.
    table.push_back({SevenDaysADPanel::kScreenName, SevenDaysADPanel::kModulePath,
                     [](const Json&) {
                         requireModule(SevenDaysADPanel::kModulePath);
                         SevenDaysADPanel::show();
                     },
                     Json(), "SevenDaysAdScreen"});
    table.push_back({SevenDaysHelpPanel::kScreenName, SevenDaysHelpPanel::kModulePath,
                     [](const Json&) {
                         requireModule(SevenDaysHelpPanel::kModulePath);
                         SevenDaysHelpPanel::show();
                     },
                     Json(), "SevenDaysHelpScreen"});
    table.push_back({SixDaysGrowPanel::kScreenName, SixDaysGrowPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(SixDaysGrowPanel::kModulePath);
                         // `data` goes in as raw JSON, with no reading step here, so open() has to
                         // deal with missing fields itself. In the sample, goods 5 has 40 left in
                         // the shared stock and was bought once. Json::object() makes `local_shop`
                         // an empty map, like the {} in the command's reply.
                         SixDaysGrowPanel::open(field(args, "data"), std::nullopt, ScreenArgs(args)["page"].small(1));
                     },
                     Json{{"page", 1},
                          {"data",
                           {{"six_day_period", 3},
                            {"shop_period", 3},
                            {"task", {{"31", 1}, {"32", 0}, {"33", 2}, {"34", 0}}},
                            {"show_num", {{"PassStage", 4}}},
                            {"world_shop", {{"5", 40}}},
                            {"world_buy_info", {{"5", 1}}},
                            {"local_shop", Json::object()}}}},
                     "SixDaysScreen"});
}

}  // namespace vestrano
