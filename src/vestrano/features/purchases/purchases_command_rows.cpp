/*
 * Appends a row for each purchase command (food, gold and the month card's daily cash) to the
 * caller's table; a row pairs a function that makes a sample command with a successful JSON reply
 * for it.
 */
#include "vestrano/features/purchases/purchases_command_rows.h"

#include "vestrano/features/purchases/purchase_commands.h"

namespace vestrano {

void addPurchasesCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<BuyFood>([] { return BuyFood(); }, R"({"code": 0, "data": {"cash": -50, "food": 60}})"),
        commandRow<BuyGold>([] { return BuyGold(2); }, R"({"code": 0, "data": {"cash": -30, "gold": 22000}})"),
        commandRow<MonthCardReward>([] { return MonthCardReward(); },
                                    R"({"code": 0, "data": {"month_card": {"days": 29, "claimed": 1},
                                        "awards": [["user", "cash", 100]]}})"),
    });
}

}  // namespace vestrano
