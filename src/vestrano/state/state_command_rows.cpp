/*
 * Appends rows to the command table; a row gives commandRow a lambda that builds one command with
 * fixed arguments and a JSON reply text whose code is 0.
 */
#include "vestrano/state/state_command_rows.h"

#include "vestrano/state/player_core_commands.h"

namespace vestrano {

void addStateCommands(std::vector<CommandEntry>& table) {
    // Goes in at the end, so rows already there keep their places.
    table.insert(table.end(), {
        // ---- the player's own values ----
        commandRow<SetHeadPic>([] { return SetHeadPic(2); }, R"({"code": 0, "data": {}})"),
        commandRow<SetPlayerName>([] { return SetPlayerName("Moss"); }, R"({"code": 0, "data": {"succ": 0, "cash": -100}})"),
        commandRow<HarvestFood>([] { return HarvestFood(); }, R"({"code": 0, "data": {"food": 22, "timer": 1767243602}})"),
        commandRow<BuyItem>([] { return BuyItem(7, 2); },
                            R"({"code": 0, "data": {"cost_type": "cash", "cost_num": -30, "awards": [["material", 38, 2]]}})"),
    });
}

}  // namespace vestrano
