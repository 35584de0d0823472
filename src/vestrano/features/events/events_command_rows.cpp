/*
 * Builds the events' part of the command table, one row per server command. A row names the
 * command type, a lambda that makes one with fixed arguments, and a JSON reply in the shape that
 * command reads. Many of the replies follow on from each other: a get shows an event's state, and
 * the claim or purchase after it answers with the state that results, so changing the numbers of
 * one row can put its neighbours out of step.
 */
#include "vestrano/features/events/events_command_rows.h"

#include "vestrano/features/events/accumulated_recharge_commands.h"
#include "vestrano/features/events/daily_task_commands.h"
#include "vestrano/features/events/farm_commands.h"
#include "vestrano/features/events/first_pay_commands.h"
#include "vestrano/features/events/fortune_god_commands.h"
#include "vestrano/features/events/growth_commands.h"
#include "vestrano/features/events/opening_rebate_commands.h"
#include "vestrano/features/events/sign_in_commands.h"
#include "vestrano/runtime/command_table.h"

namespace vestrano {

// Appends only: rows already in the table stay, the new ones keep the order below, and a second
// call on the same table would add them all again.
void addEventsCommands(std::vector<CommandEntry>& table) {
    // The monthly sign-in, the daily tasks and the first recharge gift.
    {
        using namespace sign_in;
        // `records` is a bit mask with day n on bit n - 1: 11 = 1 + 2 + 8, so days 1, 2 and 4 are
        // signed and day 5 is still open.
        table.push_back(commandRow<GetNewSign>(
            [] { return GetNewSign(); },
            R"({"code": 0, "data": {"new_sign": {"current": 4, "day": 5, "records": 11, "vip_got": 0}}})"));
        // Signing day 5 adds bit 4, worth 16, to the mask above: 11 + 16 = 27. An award is a
        // triple of kind, item and count, where the item is a name for `user` and a number for
        // `material` and `card`.
        table.push_back(commandRow<NewSign>([] { return NewSign(false); },
                                            R"({"code": 0, "data": {"records": 27, "vip_got": 0, "awards": [["user", "gold", 2000]]}})"));
        // `vip_got` uses the same day bits: 16 is day 5 alone. This reply carries no `records`.
        table.push_back(commandRow<NewSignReward>([] { return NewSignReward(); },
                                                  R"({"code": 0, "data": {"vip_got": 16, "awards": [["user", "gold", 2000]]}})"));
        using namespace daily_task;
        // The using directives of this block add up until its closing brace and end there, so the
        // rows after the block don't see the names of these three namespaces.
        table.push_back(commandRow<GetDailyTask>(
            [] { return GetDailyTask(); },
            R"({"code": 0, "data": {"daily_task": {"today_score": 20, "got_score": 0, "task_stat": {"1": 3, "2": -1}}}})"));
        table.push_back(commandRow<GetTaskReward>([] { return GetTaskReward(1); },
                                                  R"({"code": 0, "data": {"awards": [["user", "gold", 500]]}})"));
        // The chest is named by its score, 30, the same number its screen opens with, and not by
        // its place among the five.
        table.push_back(commandRow<GetBoxReward>([] { return GetBoxReward(30); },
                                                 R"({"code": 0, "data": {"awards": [["material", 6, 20]]}})"));
        using namespace first_pay;
        // State 1 means recharged with the gift still to claim, which is where the next row's
        // claim picks up.
        table.push_back(commandRow<GetFirstPay>([] { return GetFirstPay(); }, R"({"code": 0, "data": {"first_pay": 1}})"));
        table.push_back(commandRow<GetFirstPayReward>(
            [] { return GetFirstPayReward(); },
            R"({"code": 0, "data": {"awards": [["material", 6, 200], ["user", "soul", 200]]}})"));
    }
    // The accumulated recharge, the opening rebate, the fortune god and the farm's harvest.
    using namespace accumulated_recharge;
    using namespace opening_rebate;
    using namespace fortune_god;
    using namespace farm;
    // The object inside `accumulate_pay`, not the whole `data`, is what RechargeGiftPanel::open
    // takes as its arguments.
    table.push_back(commandRow<GetAccumulatePay>([] { return GetAccumulatePay(); },
                                                 R"({"code": 0, "data": {"accumulate_pay": {"cash": 3200, "got": {"1": 1}}}})"));
    table.push_back(commandRow<ClaimAccumulatePay>([] { return ClaimAccumulatePay(1, 2); },
                                                   R"({"code": 0, "data": {"awards": [["card", 204, 1]]}})"));
    // The line breaks in this raw string are part of the reply text. They fall between JSON
    // tokens, where whitespace has no meaning; a break inside a quoted key would make the text
    // invalid.
    table.push_back(commandRow<GetOpenPay>([] { return GetOpenPay(); },
                                           R"({"code": 0, "data": {"open_day": 2, "show": {"1": 1},
                                               "open_pay": {"cash": {"1": 150}, "state": {"1": 2, "2": 1, "3": 0}}}})"));
    // Besides the awards the claim returns a `show` map, in which key 1 has gone from 1 to 0.
    table.push_back(commandRow<RewardOpenPay>([] { return RewardOpenPay(2); },
                                              R"({"code": 0, "data": {"awards": [["user", "gold", 5000]], "show": {"1": 0}}})"));
    table.push_back(commandRow<GetFortuneGod>([] { return GetFortuneGod(); },
                                              R"({"code": 0, "data": {"gold_in_box": 300, "num_total_collect": 2,
                                                  "num_today_collect": 2, "last_collect_date": 1767243000}})"));
    // Continues the reply above by one collection, 600 seconds later: the box grows from 300 to
    // 400 and both counts go from 2 to 3.
    table.push_back(commandRow<ReceiveFortuneGod>([] { return ReceiveFortuneGod(); },
                                                  R"({"code": 0, "data": {"gold": 1000, "gold_in_box": 400, "num_total_collect": 3,
                                                      "num_today_collect": 3, "last_collect_date": 1767243600}})"));
    // The 400 gained is what the box held after the collection above.
    table.push_back(commandRow<ReceiveTreasureBox>([] { return ReceiveTreasureBox(); }, R"({"code": 0, "data": {"gold": 400}})"));
    table.push_back(commandRow<GetHarvestGrain>([] { return GetHarvestGrain(); }, R"({"code": 0, "data": {"available": 0}})"));
    // Taking the harvest closes the offer: `available` goes from 0 in the row above to 1.
    table.push_back(commandRow<HarvestGrain>([] { return HarvestGrain(); }, R"({"code": 0, "data": {"available": 1, "food": 120}})"));
    // The seven-day growth event and the six-day sprint.
    table.push_back(commandRow<seven_days::GetSevenDay>(
        [] { return seven_days::GetSevenDay(); },
        R"({"code": 0, "data": {"open_day": 2, "day_status": {"1": {"1": {"101": 1}, "4": {"remain": 80, "buy": 0}},
            "2": {"1": {"201": 0}, "4": {"remain": 120, "buy": 0}}}, "show_num": {"201": 3}}})"));
    // The first three arguments follow the keys of `day_status` above: day 1, group 1, target 101,
    // which stands at 1.
    table.push_back(commandRow<seven_days::GetSevenReward>([] { return seven_days::GetSevenReward(1, 1, 101, false); },
                                                           R"({"code": 0, "data": {"awards": [["user", "gold", 5000]]}})"));
    // Day 1 had 80 left in the reply above, so one purchase leaves `remain_num` 79. `cash` is a
    // signed change: a price of 100 comes back as -100.
    table.push_back(commandRow<seven_days::BuySevenDay>(
        [] { return seven_days::BuySevenDay(1, 80, 0); },
        R"({"code": 0, "data": {"awards": [["material", 6, 50]], "cash": -100, "remain_num": 79}})"));
    table.push_back(commandRow<seven_days::SetAdsPop>([] { return seven_days::SetAdsPop(); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<six_days::GetSixDay>(
        [] { return six_days::GetSixDay(); },
        R"({"code": 0, "data": {"six_day_period": 3, "shop_period": 3, "task": {"31": 1, "32": 0},
            "show_num": {"PassStage": 4}, "world_shop": {"3": 40}, "world_buy_info": {"3": 1}, "local_shop": {}}})"));
    // Task 31 is the one that stands at 1 in the `task` map above; 32 is still at 0.
    table.push_back(commandRow<six_days::GetSixReward>([] { return six_days::GetSixReward(31, false); },
                                                       R"({"code": 0, "data": {"awards": [["user", "gold", 3000]]}})"));
    // Key 3 of `world_shop` held 40, so `remain_num` is 39 after one purchase.
    table.push_back(commandRow<six_days::BuySixDay>(
        [] { return six_days::BuySixDay(3, true, 0); },
        R"({"code": 0, "data": {"awards": [["material", 6, 20]], "cash": -50, "remain_num": 39}})"));
}

}  // namespace vestrano
