#include "vestrano/features/challenges/challenges_command_rows.h"

#include "vestrano/features/challenges/gauntlet_commands.h"
#include "vestrano/features/challenges/patrol_commands.h"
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

    // The patrol.
    table.push_back(commandRow<patrol::GetPatrol>([] { return patrol::GetPatrol(); },
                                                  R"({"code": 0, "data": {"patrol": {"count": 1, "city": {"1": {"state": 0},
                                                      "2": {"state": 1, "rid": 2, "time": 1767240000, "type": 1, "award_ids": [101]}}},
                                                      "mess_city": [2, "3"]}})"));
    table.push_back(commandRow<patrol::GetPatrolCity>([] { return patrol::GetPatrolCity(2); },
                                                      R"({"code": 0, "data": {"award_ids": [101, 101],
                                                          "reward": [{"id": 901, "time": 1767241000, "name": "Moss"}]}})"));
    table.push_back(commandRow<patrol::OccupyCity>([] { return patrol::OccupyCity(1, 1, 1); },
                                                   R"({"code": 0, "data": {"city_infos": {"state": 1, "rid": 1, "time": 1767243600,
                                                       "type": 1, "award_ids": []}}})"));
    table.push_back(commandRow<patrol::CollectPatrol>([] { return patrol::CollectPatrol(2); },
                                                      R"({"code": 0, "data": {"awards": [["user", "gold", 200], ["material", 1002, 1]]}})"));
    table.push_back(commandRow<patrol::GetMates>([] { return patrol::GetMates(); },
                                                 R"({"code": 0, "data": {"members": {"20001": {"headpic": 2, "un": "Moss", "level": 20,
                                                     "city": 4, "mess": 1}}}})"));
    table.push_back(commandRow<patrol::VisitMate>([] { return patrol::VisitMate(20001); },
                                                  R"({"code": 0, "data": {"patrol": {"city": {"1": {"state": 1}}}, "mess_city": [1]}})"));
    table.push_back(commandRow<patrol::Suppress>([] { return patrol::Suppress(1, 20001); },
                                                 R"({"code": 0, "data": {"battle": {"success": 1}, "awards": [["user", "gold", 50]], "already": 0}})"));
}

}  // namespace vestrano
