#include "vestrano/features/events/events_command_rows.h"

#include "vestrano/features/events/daily_task_commands.h"
#include "vestrano/features/events/first_pay_commands.h"
#include "vestrano/features/events/sign_in_commands.h"
#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addEventsCommands(std::vector<CommandEntry>& table) {
    // The monthly sign-in, the daily tasks and the first recharge gift.
    {
        using namespace sign_in;
        table.push_back(commandRow<GetNewSign>(
            [] { return GetNewSign(); },
            R"({"code": 0, "data": {"new_sign": {"current": 4, "day": 5, "records": 11, "vip_got": 0}}})"));
        table.push_back(commandRow<NewSign>([] { return NewSign(false); },
                                            R"({"code": 0, "data": {"records": 27, "vip_got": 0, "awards": [["user", "gold", 2000]]}})"));
        table.push_back(commandRow<NewSignReward>([] { return NewSignReward(); },
                                                  R"({"code": 0, "data": {"vip_got": 16, "awards": [["user", "gold", 2000]]}})"));
        using namespace daily_task;
        table.push_back(commandRow<GetDailyTask>(
            [] { return GetDailyTask(); },
            R"({"code": 0, "data": {"daily_task": {"today_score": 20, "got_score": 0, "task_stat": {"1": 3, "2": -1}}}})"));
        table.push_back(commandRow<GetTaskReward>([] { return GetTaskReward(1); },
                                                  R"({"code": 0, "data": {"awards": [["user", "gold", 500]]}})"));
        table.push_back(commandRow<GetBoxReward>([] { return GetBoxReward(30); },
                                                 R"({"code": 0, "data": {"awards": [["material", 6, 20]]}})"));
        using namespace first_pay;
        table.push_back(commandRow<GetFirstPay>([] { return GetFirstPay(); }, R"({"code": 0, "data": {"first_pay": 1}})"));
        table.push_back(commandRow<GetFirstPayReward>(
            [] { return GetFirstPayReward(); },
            R"({"code": 0, "data": {"awards": [["material", 6, 200], ["user", "soul", 200]]}})"));
    }
}

}  // namespace vestrano
