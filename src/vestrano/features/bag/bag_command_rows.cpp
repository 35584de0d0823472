/*
 * Appends the bag's seven requests to the command table, each row pairing a maker of the request
 * with fixed arguments and a reply to it as JSON text.
 */
#include "vestrano/features/bag/bag_command_rows.h"

#include "vestrano/features/bag/bag_commands.h"
#include "vestrano/features/bag/bag_item_commands.h"

namespace vestrano {

// The replies have to use the field names the commands read: ExpandBag takes cash, expand and size
// from data, while SellItem looks for type and num under args. A field renamed in a command needs
// the same change in its row.
void addBagCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        // ---- the bag's item screens ----
        commandRow<UseItem>([] { return UseItem(38, 1); },
                            R"({"code": 0, "data": {"awards": [["material", 38, -1], ["user", "gold", 100]]}})"),
        commandRow<SellItem>([] { return SellItem("material", 28, 2); },
                             R"({"code": 0, "args": {"type": "material", "id": 28, "num": 2},
                                  "data": {"awards": [["user", "gold", 10]]}})"),
        commandRow<FeedExpItems>([] { return FeedExpItems(28, 2, 2); }, R"({"code": 0, "data": {"level": 10, "xp": 4300}})"),
        commandRow<KillRoleCard>([] { return KillRoleCard(18); }, R"({"code": 0, "args": {"rid": 18, "num": 1}, "data": {"soul": 30}})"),
        commandRow<SellBatchEquip>([] { return SellBatchEquip(2); },
                                   R"({"code": 0, "args": {"type": 2}, "data": {"awards": [["user", "gold", 500]]}})"),
        commandRow<KillBatchCard>([] { return KillBatchCard("green"); }, R"({"code": 0, "data": {"soul": 40}})"),
        commandRow<ExpandBag>([] { return ExpandBag(); }, R"({"code": 0, "data": {"cash": -20, "expand": 1, "size": 50}})"),
    });
}

}  // namespace vestrano
