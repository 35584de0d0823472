/*
 * Fills the command table with the guild war's requests, each row pairing a function that builds
 * an example request with the JSON text of an example reply. The examples share their identities:
 * player 10086 belongs to guild 12, and guild 31 is the enemy with guard 40001 in city 3.
 */
#include "vestrano/features/guild_war/guild_war_command_rows.h"

#include "vestrano/features/guild_war/war_commands.h"

namespace vestrano {

// Appends to the table and leaves the rows already in it alone. Each builder captures nothing, so
// its row depends on no state outside itself.
void addGuildWarCommands(std::vector<CommandEntry>& table) {
    using namespace guild_war;
    // Cities are keyed by their number as text, each with an array of guards; city 2 shows the
    // empty case. The report is an object keyed by guild id here.
    table.push_back(commandRow<WarGet>([] { return WarGet(); },
                                R"({"code": 0, "data": {"progress": "fire", "left_time": 1767690000, "position": 1, "in_city": 2,
                                    "my_city": {"1": [{"uid": 10086, "name": "Wanderer", "state": 0}], "2": []},
                                    "my_info": {"fight_count": 1, "spy_count": 3, "awards": {"gold": 1200, "legion_honor": 40}},
                                    "report": {"12": {"name": "Dawn Riders", "guarder": 24, "fight_times": 5},
                                               "31": {"name": "Iron Vale", "guarder": 18, "fight_times": 7}}}})"));
    table.push_back(commandRow<WarGetEnemy>([] { return WarGetEnemy(); },
                                     R"({"code": 0, "data": {"enemy_city": {"1": [{"uid": 40001, "name": "Brand", "state": 1}]},
                                         "report": {"12": {"name": "Dawn Riders", "guarder": 24}, "31": {"name": "Iron Vale", "guarder": 18}},
                                         "my_info": {"fight_count": 1, "spy_count": 3}}})"));
    // Ten different uids, the exact number a sign-up must carry; a shorter or longer example would
    // stand for a request the screen refuses.
    table.push_back(commandRow<WarRegister>(
        [] { return WarRegister({10086, 20001, 20003, 20004, 20005, 20006, 20007, 20008, 20009, 20010}); }, R"({"code": 0, "data": {}})"));
    // The guild id is given as text, in the same form as the report's keys, while the city is a
    // number.
    table.push_back(commandRow<WarGetCity>([] { return WarGetCity(WarGuildId{std::string("31")}, 3); },
                                    R"({"code": 0, "data": {"city_info": {"defend_buf": 10, "guard": [{"uid": 40001, "name": "Brand",
                                        "fight_force": 5100, "headpic": 2, "state": 0}]}}})"));
    table.push_back(commandRow<WarJoinGuard>([] { return WarJoinGuard(4); },
                                      R"({"code": 0, "data": {"city_info": {"defend_buf": 0, "guard": []}}})"));
    // This reply carries the new defence bonus alone, unlike the join reply above, which brings
    // the whole city_info.
    table.push_back(commandRow<WarReinforceCity>([] { return WarReinforceCity(4); }, R"({"code": 0, "data": {"defend_buf": 20}})"));
    table.push_back(commandRow<WarBreakCity>([] { return WarBreakCity(WarGuildId{std::string("31")}, 3); },
                                      R"({"code": 0, "data": {"defend_buf": 5}})"));
    // The two battle examples cover both values of `success`, 1 here and 0 in the attack below;
    // only this one carries be_strong.
    table.push_back(commandRow<WarSpyFight>([] { return WarSpyFight(40001, 3, WarGuildId{std::string("31")}); },
                                     R"({"code": 0, "data": {"awards": [["user", "gold", 300]], "battle": {"success": 1},
                                         "be_strong": {"1": 18}}})"));
    table.push_back(commandRow<WarFight>([] { return WarFight(40001, 3, WarGuildId{std::string("31")}); },
                                  R"({"code": 0, "data": {"awards": [["user", "gold", 500]], "battle": {"success": 0}}})"));
    table.push_back(commandRow<WarGetUser>([] { return WarGetUser(40001); },
                                    R"({"code": 0, "data": {"infos": [{"id": 18, "monster": 0, "fight_force": 5100}], "enemy_level": 31}})"));
    table.push_back(commandRow<WarGetReward>([] { return WarGetReward(); },
                                      R"({"code": 0, "data": {"report": {}, "guard_diff": 6, "awards": [["user", "gold", 2000]]}})"));
    table.push_back(commandRow<WarGetRecord>([] { return WarGetRecord(); }, R"({"code": 0, "data": {"record": []}})"));
    table.push_back(commandRow<WarShopGet>([] { return WarShopGet(1); },
                                    R"({"code": 0, "data": {"cash": -20, "legion_war_shop": {"goods": {}, "count": 1}, "legion_honor": 300}})"));
    // The goods id is a JSON string, not a number.
    table.push_back(commandRow<WarShopBuy>([] { return WarShopBuy(Json("3"), 0); },
                                    R"({"code": 0, "data": {"awards": [["user", "gold", 800]]}})"));
}

}  // namespace vestrano
