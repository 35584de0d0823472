/*
 * Adds one row to the command table: a save_team outside the trial, its sent and stored formations
 * the same sample, with a code 0 reply.
 */
#include "vestrano/features/formation/formation_command_rows.h"

#include "vestrano/features/formation/formation.h"

namespace vestrano {

void addFormationCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<embattle::SaveTeam>([] { return embattle::SaveTeam({3, 1, 0, 0, 2, 0, 0, 0, 0}, {3, 1, 0, 0, 2, 0, 0, 0, 0}, false); },
                                       R"({"code": 0, "data": {}})"),
    });
}

}  // namespace vestrano
