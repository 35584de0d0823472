#include "vestrano/features/challenges/challenges_command_rows.h"

#include "vestrano/features/challenges/gauntlet_commands.h"
#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addChallengesCommands(std::vector<CommandEntry>& table) {
    using namespace gauntlet;
    table.push_back(commandRow<GetOneRide>([] { return GetOneRide(); },
                                    R"({"code": 0, "data": {"team_id": 1, "progress": 1, "fight_force": 5200, "num": 3,
                                        "last_reward": {"2": 2}, "free_times": 1, "food_times": 0}})"));
    table.push_back(commandRow<FightOneRide>([] { return FightOneRide(1, 5); },
                                      R"({"code": 0, "data": {"awards": [["material", 28, 2]], "battle": {"success": 1},
                                          "be_strong": {"shop": 1}}})"));
    table.push_back(commandRow<ResetOneRide>([] { return ResetOneRide(0); }, R"({"code": 0, "data": {"food": -50}})"));

    table.push_back(commandRow<protect::GetProtect>([] { return protect::GetProtect(); }, R"({"code": 0, "data": {"count": 2}})"));
    table.push_back(commandRow<protect::FightProtect>(
        [] { return protect::FightProtect(1); },
        R"({"code": 0, "data": {"awards": [["user", "gold", 500]], "food": -5, "battle": {"success": 1},
            "be_strong": {"shop": 1}}})"));
}

}  // namespace vestrano
