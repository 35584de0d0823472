#pragma once
// The opening recharge rebate: a new server's recharge targets on two pages (days 1 to 3 and
// days 4 and 5), each with the page's recharge against its amount, its rewards and a claim or
// recharge button; claimed targets go last. The activity hall's `open_pay` entry opens it.
#include "vestrano/features/events/opening_rebate_commands.h"

namespace vestrano {

class OpenPayPanel {
public:
    static constexpr const char* kModulePath = opening_rebate::kModule;
    static constexpr const char* kScreenName = "charge-money-vst";
    static constexpr const char* kCellLayout = "panel/charge_money_cell.json";
    static void load();

    // Asks the server for the rebate, then opens the screen on its reply.
    static void open();
    // The screen on the `data` of a reply fetched already.
    static void show(const Json& data);
};

}  // namespace vestrano
