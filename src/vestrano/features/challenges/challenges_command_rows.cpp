/*
 * Appends one row for each command of the gauntlet, the hero stories, protect, the secret room and
 * the patrol. A row joins a command type, a function that builds an example of it, and the text of
 * an example reply. Each reply has the same outer shape, a code of 0 and a data object, and what
 * lies inside data differs by command. Nothing is sent here; the function only fills the caller's
 * table.
 */
#include "vestrano/features/challenges/challenges_command_rows.h"

#include "vestrano/features/challenges/gauntlet_commands.h"
#include "vestrano/features/challenges/role_story_commands.h"
#include "vestrano/features/challenges/protect_commands.h"
#include "vestrano/features/challenges/secret_room_commands.h"
#include "vestrano/features/challenges/patrol_commands.h"
#include "vestrano/runtime/command_table.h"

namespace vestrano {

// Rows already in the table stay, and a second call would add all of these again. The two using
// directives hold from where they stand to the end of the function, so in the later part both
// gauntlet and secret_room names are visible unqualified. A name declared in both would be
// ambiguous there, while the other three namespaces are written out.
void addChallengesCommands(std::vector<CommandEntry>& table) {
    using namespace gauntlet;
    // The key in last_reward is text because JSON object keys cannot be numbers; the same holds
    // for the door, city and member ids further down.
    table.push_back(commandRow<GetOneRide>([] { return GetOneRide(); },
                                    R"({"code": 0, "data": {"team_id": 1, "progress": 1, "fight_force": 5200, "num": 3,
                                        "last_reward": {"2": 2}, "free_times": 1, "food_times": 0}})"));
    // An award is a list of three: a kind, then an id or a name, then an amount. Here it is
    // material 28, twice; for the kind "user" the middle part is a name such as "gold".
    table.push_back(commandRow<FightOneRide>([] { return FightOneRide(1, 5); },
                                      R"({"code": 0, "data": {"awards": [["material", 28, 2]], "battle": {"success": 1},
                                          "be_strong": {"shop": 1}}})"));
    // The command is built from a whole Run, of which only progress is set here; the other members
    // keep their defaults. The food in the reply is negative, like the cash and gold in the rows
    // for buying times and refreshing the room.
    table.push_back(commandRow<ResetOneRide>([] { return ResetOneRide(Run{.progress = 3}); }, R"({"code": 0, "data": {"food": -50}})"));

    // The hero stories.
    table.push_back(commandRow<role_story::StoryFight>([] { return role_story::StoryFight(8); },
                                    R"({"code": 0, "data": {"level": 31, "xp": 120, "first_kill": 1,
                                        "role_story": {"process": 8, "stat": {"8": 1}, "role_reward": {"1": 2}, "buy_count": 1},
                                        "awards": [["user", "gold", 800], ["material", 1002, 1]],
                                        "battle": {"success": 1}, "be_strong": {"shop": 1}}})"));
    table.push_back(commandRow<role_story::StoryBuyTimes>([] { return role_story::StoryBuyTimes(6); },
                                       R"({"code": 0, "data": {"cash": -40}})"));
    // Two sweeps of stage 6 give two rounds, and awards and xp are both keyed by the round counted
    // from 0: round "1" has 500 gold and 40 xp. The food cost is a positive number here, unlike
    // the negative food of the fights.
    table.push_back(commandRow<role_story::StorySweep>([] { return role_story::StorySweep(6, 2); },
                                    R"({"code": 0, "data": {"awards": {"0": [["material", 1002, 2]], "1": [["user", "gold", 500]]},
                                        "xp": {"0": 30, "1": 40}, "level": 30, "cost_food": 12}})"));
    // With a single opening, awards is a plain list and not an object keyed by round as in the
    // sweep.
    table.push_back(commandRow<role_story::StoryOpenBox>([] { return role_story::StoryOpenBox(2); },
                                      R"({"code": 0, "data": {"awards": [["user", "gold", 800]]}})"));
    table.push_back(commandRow<protect::GetProtect>([] { return protect::GetProtect(); }, R"({"code": 0, "data": {"count": 2}})"));
    table.push_back(commandRow<protect::FightProtect>(
        [] { return protect::FightProtect(1); },
        R"({"code": 0, "data": {"awards": [["user", "gold", 500]], "food": -5, "battle": {"success": 1},
            "be_strong": {"shop": 1}}})"));

    // The secret room.
    using namespace secret_room;
    // The room's fields lie inside my_room, with in_legion beside it. The secret room's main
    // screen takes an object of this same shape.
    table.push_back(commandRow<GetRoom>([] { return GetRoom(10086); },
                                        R"({"code": 0, "data": {"my_room": {"door": {"101": 1, "102": 3}, "refresh_time": 1767300000,
                                            "fight_count": 0}, "in_legion": 1}})"));
    // This reply carries nothing beyond the code, so data is an empty object.
    table.push_back(commandRow<OpenRoom>([] { return OpenRoom(101, 2); }, R"({"code": 0, "data": {}})"));
    // Here door lies directly in data, not inside my_room as in the reply to GetRoom.
    table.push_back(commandRow<RefreshRoom>([] { return RefreshRoom(0); },
                                            R"({"code": 0, "data": {"door": {"101": 2, "102": 1}, "gold": -220}})"));
    table.push_back(commandRow<FreshJoinStat>([] { return FreshJoinStat(); },
                                              R"({"code": 0, "data": {"join_stat": {"20001": 1, "20002": 1}}})"));
    table.push_back(commandRow<FightRoom>([] { return FightRoom(20001, 1, 1, 0); },
                                          R"({"code": 0, "data": {"battle": {"success": 1}, "food": -5, "be_strong": {"shop": 1}}})"));
    // The last argument is a JSON value and not a plain integer, so the number is wrapped
    // explicitly.
    table.push_back(commandRow<GetRoomReward>([] { return GetRoomReward(20001, 1, Json(1)); },
                                              R"({"code": 0, "data": {"awards": [["user", "gold", 200]]}})"));
    table.push_back(commandRow<GetJoinList>([] { return GetJoinList(20001); },
                                            R"({"code": 0, "data": {"list_info": {"10086": {"headpic": 1, "name": "Wren", "lv": 22,
                                                "fight_force": 5200, "stat": 1, "conf_id": 101}}}})"));
    // The patrol.
    table.push_back(commandRow<patrol::GetPatrol>([] { return patrol::GetPatrol(); },
                                                  R"({"code": 0, "data": {"patrol": {"count": 1, "city": {"1": {"state": 0},
                                                      "2": {"state": 1, "rid": 2, "time": 1767240000, "type": 1, "award_ids": [101]}}},
                                                      "mess_city": [2, "3"]}})"));
    // An id may occur more than once in award_ids, so the list must not be treated as a set.
    table.push_back(commandRow<patrol::GetPatrolCity>([] { return patrol::GetPatrolCity(2); },
                                                      R"({"code": 0, "data": {"award_ids": [101, 101],
                                                          "reward": [{"id": 901, "time": 1767241000, "name": "Moss"}]}})"));
    // The record of the one city comes under city_infos, with the fields a running city has in the
    // GetPatrol reply but without the city id as a key.
    table.push_back(commandRow<patrol::OccupyCity>([] { return patrol::OccupyCity(1, 1, 1); },
                                                   R"({"code": 0, "data": {"city_infos": {"state": 1, "rid": 1, "time": 1767243600,
                                                       "type": 1, "award_ids": []}}})"));
    table.push_back(commandRow<patrol::CollectPatrol>([] { return patrol::CollectPatrol(2); },
                                                      R"({"code": 0, "data": {"awards": [["user", "gold", 200], ["material", 1002, 1]]}})"));
    table.push_back(commandRow<patrol::GetMates>([] { return patrol::GetMates(); },
                                                 R"({"code": 0, "data": {"members": {"20001": {"headpic": 2, "un": "Moss", "level": 20,
                                                     "city": 4, "mess": 1}}}})"));
    // This reply has the outline of GetPatrol's, but the area has no count and the city gives only
    // its state. Code that reads it cannot count on rid, time or award_ids being there.
    table.push_back(commandRow<patrol::VisitMate>([] { return patrol::VisitMate(20001); },
                                                  R"({"code": 0, "data": {"patrol": {"city": {"1": {"state": 1}}}, "mess_city": [1]}})"));
    // The result of the battle, the awards and the already mark stand side by side in data.
    table.push_back(commandRow<patrol::Suppress>([] { return patrol::Suppress(1, 20001, true); },
                                                 R"({"code": 0, "data": {"battle": {"success": 1}, "awards": [["user", "gold", 50]], "already": 0}})"));
}

}  // namespace vestrano
