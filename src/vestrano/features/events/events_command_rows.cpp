#include "vestrano/features/events/events_command_rows.h"

#include "vestrano/features/events/accumulated_recharge_commands.h"
#include "vestrano/features/events/farm_commands.h"
#include "vestrano/features/events/fortune_god_commands.h"
#include "vestrano/features/events/opening_rebate_commands.h"

namespace vestrano {

void addEventsCommands(std::vector<CommandEntry>& table) {
    // The accumulated recharge, the opening rebate, the fortune god and the farm's harvest.
    using namespace accumulated_recharge;
    using namespace opening_rebate;
    using namespace fortune_god;
    using namespace farm;
    table.push_back(commandRow<GetAccumulatePay>([] { return GetAccumulatePay(); },
                                                 R"({"code": 0, "data": {"accumulate_pay": {"cash": 3200, "got": {"1": 1}}}})"));
    table.push_back(commandRow<ClaimAccumulatePay>([] { return ClaimAccumulatePay(1, 2); },
                                                   R"({"code": 0, "data": {"awards": [["card", 204, 1]]}})"));
    table.push_back(commandRow<GetOpenPay>([] { return GetOpenPay(); },
                                           R"({"code": 0, "data": {"open_day": 2, "show": {"1": 1},
                                               "open_pay": {"cash": {"1": 150}, "state": {"1": 2, "2": 1, "3": 0}}}})"));
    table.push_back(commandRow<RewardOpenPay>([] { return RewardOpenPay(2); },
                                              R"({"code": 0, "data": {"awards": [["user", "gold", 5000]], "show": {"1": 0}}})"));
    table.push_back(commandRow<GetFortuneGod>([] { return GetFortuneGod(); },
                                              R"({"code": 0, "data": {"gold_in_box": 300, "num_total_collect": 2,
                                                  "num_today_collect": 2, "last_collect_date": 1767243000}})"));
    table.push_back(commandRow<ReceiveFortuneGod>([] { return ReceiveFortuneGod(); },
                                                  R"({"code": 0, "data": {"gold": 1000, "gold_in_box": 400, "num_total_collect": 3,
                                                      "num_today_collect": 3, "last_collect_date": 1767243600}})"));
    table.push_back(commandRow<ReceiveTreasureBox>([] { return ReceiveTreasureBox(); }, R"({"code": 0, "data": {"gold": 400}})"));
    table.push_back(commandRow<GetHarvestGrain>([] { return GetHarvestGrain(); }, R"({"code": 0, "data": {"available": 0}})"));
    table.push_back(commandRow<HarvestGrain>([] { return HarvestGrain(); }, R"({"code": 0, "data": {"available": 1, "food": 120}})"));
}

}  // namespace vestrano
