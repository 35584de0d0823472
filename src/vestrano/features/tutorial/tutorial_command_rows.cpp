/*
 * Adds one row to the command table: a step report for step 3 with a success reply.
 */
#include "vestrano/features/tutorial/tutorial_command_rows.h"

#include "vestrano/features/tutorial/tutorial_commands.h"

namespace vestrano {

void addTutorialCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<TutorialStep>([] { return TutorialStep(3); }, R"({"code": 0, "data": {}})"),
    });
}

}  // namespace vestrano
