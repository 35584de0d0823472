/*
 * Appends a row for each smelting and forge command to the end of the table it is given, so rows
 * already there keep their places. Each row pairs a function that builds the command with a reply
 * as JSON text. The replies differ in shape: award lists, a smelt_build record, a negative cash
 * number, and gained pieces keyed by their id under equip.
 */
#include "vestrano/features/smelting/smelting_command_rows.h"

#include "vestrano/features/smelting/forge_commands.h"
#include "vestrano/features/smelting/smelt_commands.h"

namespace vestrano {

void addSmeltingCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<Smelt>([] { return Smelt({502}, false); },
                          R"({"code": 0, "data": {"awards": [["user", "smelt_value", 120], ["gem", 1, 1]],
                               "equip": {"9201": {"id": 1, "rid": 0}}}})"),
        commandRow<SmeltAll>([] { return SmeltAll(2); },
                             R"({"code": 0, "args": {"qid": 2}, "data": {"awards": [["user", "smelt_value", 60]], "equip": {}}})"),
        commandRow<GetBuild>([] { return GetBuild(); }, R"({"code": 0, "data": {"smelt_build": {"eid": 6, "attr_id": 3, "count": 0}}})"),
        commandRow<RefreshBuild>([] { return RefreshBuild(); },
                                 R"({"code": 0, "data": {"smelt_build": {"eid": 3, "attr_id": 3, "count": 3}, "cash": -20}})"),
        commandRow<Build>([] { return Build(2); }, R"({"code": 0, "data": {"smelt_value": 0, "equip": {"9202": {"id": 2, "rid": 0}}}})"),
    });
}

}  // namespace vestrano
