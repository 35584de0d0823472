/*
 * Adds the LightDragonBall row to the command table: a function that makes the command, and a JSON
 * reply with light_num 4 and its awards.
 */
#include "vestrano/features/dragon_balls/dragon_balls_command_rows.h"

#include "vestrano/features/dragon_balls/wish_commands.h"

namespace vestrano {

void addDragonBallsCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<LightDragonBall>([] { return LightDragonBall(); },
                                    R"({"code": 0, "data": {"light_num": 4, "awards": [["material", 83, -1], ["user", "cash", 20]]}})"),
    });
}

}  // namespace vestrano
