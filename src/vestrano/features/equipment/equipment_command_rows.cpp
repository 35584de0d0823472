/*
 * Fills the command table with the equipment rows. Each row pairs a function that builds a command
 * from fixed arguments with a JSON reply in the shape that command receives, so a change to a
 * constructor or to the fields a read looks up has to be matched here.
 */
#include "vestrano/features/equipment/equipment_command_rows.h"

#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_sale_commands.h"
#include "vestrano/features/equipment/equip_tab_commands.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/features/equipment/god_equip_commands.h"

namespace vestrano {

void addEquipmentCommands(std::vector<CommandEntry>& table) {
    // Added at the end, so rows already in the table keep their places. The wash row's reply
    // carries gold and attr_id, the two fields WashEquip::read looks up, while the take-off,
    // gem-in and gem-out-all rows have empty data because those reads ignore it.
    table.insert(table.end(), {
        commandRow<WearEquip>([] { return WearEquip(2, 502, "weapon", 503, true); },
                              R"({"code": 0, "data": {"gold": -10000, "awards": [["material", 28, 1]], "new_gems": {"1": 601}}})"),
        // ---- the hub's equipment tabs and the gem screens ----
        commandRow<TakeOffEquip>([] { return TakeOffEquip(504, 2); }, R"({"code": 0, "data": {}})"),
        commandRow<GemIn>([] { return GemIn(504, 1, 601); }, R"({"code": 0, "data": {}})"),
        commandRow<GemOutAll>([] { return GemOutAll(503, 2); }, R"({"code": 0, "data": {}})"),
        commandRow<WashEquip>([] { return WashEquip(504, 2); }, R"({"code": 0, "data": {"gold": -2000, "attr_id": 3}})"),
        commandRow<GemCostUpgrade>([] { return GemCostUpgrade(1, 0, 0, 0); },
                                   R"({"code": 0, "data": {"result": 0, "new_gem": 2, "lucky_value": 0,
                                       "awards": [["gem", 1, -2], ["user", "gold", -1000], ["gem", 2, 1]]}})"),
        commandRow<GodEat>([] { return GodEat(503, {502}, 2); },
                           R"({"code": 0, "data": {"star": 4, "now_exp": 20, "up_exp": 900, "awards": [["gem", 1, 1]]}})"),
        commandRow<GodInherit>([] { return GodInherit(503, 502, 2); }, R"({"code": 0, "data": {"gold": -10000}})"),
        commandRow<SellEquip>([] { return SellEquip(505); }, R"({"code": 0, "data": {"awards": [["user", "gold", 3000]]}})"),
        commandRow<GemResolve>([] { return GemResolve(601); }, R"({"code": 0, "data": {"awards": [["gem", 601, -1], ["gem", 1, 2]]}})"),
    });
}

}  // namespace vestrano
