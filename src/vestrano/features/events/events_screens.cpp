#include "vestrano/features/events/events_screens.h"

#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/events/daily_task_reward_screen.h"
#include "vestrano/features/events/daily_task_screen.h"
#include "vestrano/features/events/first_pay_screen.h"
#include "vestrano/features/events/sign_in_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void addEventsScreens(std::vector<ScreenEntry>& table) {
    // The board of the argument (the play hall by default) on the sample table.
    table.push_back({ActivityHallPanel::kScreenName, ActivityHallPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ActivityHallPanel::kModulePath);
                         genActivityHall(static_cast<int>(intField(args, "board", 1)));
                     },
                     Json{{"board", 1}}, "ActivityHallPanelScreen"});

    // The monthly sign-in, the daily tasks and the first recharge gift.
    // The calendar on day 5 with days 1, 2 and 4 signed.
    table.push_back({New_SignIn::kScreenName, New_SignIn::kModulePath,
                     [](const Json& args) {
                         requireModule(New_SignIn::kModulePath);
                         New_SignIn::open({intField(args, "current", 0),
                                           sign_in::readMask(field(args, "records")).value_or(0),
                                           sign_in::readMask(field(args, "vip_got")).value_or(0)});
                     },
                     Json{{"current", 4}, {"records", 11}, {"vip_got", 0}}, "SignInScreen"});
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
                         DailyTaskPanel::open(daily_task::readRecord(args).value_or(daily_task::Record{}));
                     },
                     Json{{"today_score", 40}, {"got_score", 0}, {"task_stat", {{"1", 1}, {"2", 3}, {"3", -1}}}},
                     "DailyTaskScreen"});
    // The first chest, open to claim; its claim does nothing here.
    table.push_back({DailyTaskRewardPanel::kScreenName, DailyTaskRewardPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(DailyTaskRewardPanel::kModulePath);
                         DailyTaskRewardPanel::show(intField(args, "score", 30), intField(args, "can_claim", 1) == 1, {});
                     },
                     Json{{"score", 30}, {"can_claim", 1}}, "DailyTaskScreen"});
    // The gift in state 1: recharged, to claim.
    table.push_back({FirstPayPanel::kScreenName, FirstPayPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(FirstPayPanel::kModulePath);
                         FirstPayPanel::open(intField(args, "first_pay", 1));
                     },
                     Json{{"first_pay", 1}}, "FirstPayScreen"});
}

}  // namespace vestrano
