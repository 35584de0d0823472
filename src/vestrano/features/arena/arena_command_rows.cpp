/*
 * Appends the arena's commands to the shared table, pairing a factory that builds the command with
 * example arguments and an example reply of the form code and data. The replies show the shapes
 * that the commands' read methods decode, so a change to a decoded field belongs in both places.
 */
#include "vestrano/features/arena/arena_command_rows.h"

#include "vestrano/runtime/command_table.h"
#include "vestrano/features/arena/arena_commands.h"
#include "vestrano/features/arena/honour_shop_commands.h"

namespace vestrano {

// The line breaks inside the raw strings fall between JSON tokens, where white space is allowed; a
// break inside a quoted value would make the text invalid.
void addArenaCommands(std::vector<CommandEntry>& table) {
    using namespace arena;
    // The honor here is a total: with 1150 held, applying 1200 adds 50. The honor in the fight row
    // is a gain and is added whole.
    table.push_back(commandRow<RankGet>([] { return RankGet(); },
                                 R"({"code": 0, "data": {"rank": {"buy": 0, "fight_count": 1, "honor_count": 2, "got": 1,
                                     "new_rank": 57, "last_rank": 61, "level": 3, "xp": 320, "history_top": 40, "first": 1},
                                     "top10": [{"uid": 100201, "rank": 1, "name": "Ironfist", "fight_force": 98000, "headpic": 18}],
                                     "matches": [{"uid": 5012, "rank": 52, "name": "Bandit Warden", "fight_force": 16000},
                                                 {"uid": 100310, "rank": 53, "name": "Ashen", "fight_force": 15200, "headpic": 3}],
                                     "honor": 1200}})"));
    table.push_back(commandRow<RankGetUser>([] { return RankGetUser(5012); },
                                     R"({"code": 0, "data": {"infos": [{"id": 1003, "monster": 1, "fight_force": 4000},
                                         {"id": 18, "monster": 0, "fight_force": 0}]}})"));
    table.push_back(commandRow<RankGetRanks>([] { return RankGetRanks(1); },
                                      R"({"code": 0, "data": {"my_rank": 57, "ranks": [{"uid": 100201, "rank": 1, "name": "Ironfist"}],
                                          "max_page": 5}})"));
    // The rank xp entry is the one RankGetReward::apply looks for to raise the rank experience,
    // here by 30.
    table.push_back(commandRow<RankGetReward>([] { return RankGetReward(); },
                                       R"({"code": 0, "data": {"awards": [["user", "cash", 50], ["rank", "xp", 30]],
                                           "rank_level": 4}})"));
    table.push_back(commandRow<RankFight>([] { return RankFight(52, 5012); },
                                   R"({"code": 0, "data": {"cash": 20, "awards": [["user", "gold", 500]], "rank_xp": 120,
                                       "honor": 60, "battle": {"success": 1}, "be_strong": {"1": 18}}})"));
    // Cash is a signed change, so -10 lowers it, while buy is the new count of bought attempts and
    // replaces the old one.
    table.push_back(commandRow<RankBuyTimes>([] { return RankBuyTimes(); }, R"({"code": 0, "data": {"cash": -10, "buy": 1}})"));
    table.push_back(commandRow<RankGetArenaReward>([] { return RankGetArenaReward(); },
                                            R"({"code": 0, "data": {"arena_reward": {"1": 1, "2": 0}}})"));
    table.push_back(commandRow<RankExchangeArenaReward>([] { return RankExchangeArenaReward("1", 0, false); },
                                                 R"({"code": 0, "data": {"honor": -300, "awards": [["user", "gold", 5000]],
                                                     "equip": {"9301": {"id": 8, "rid": 0}}}})"));
    table.push_back(commandRow<EquipExchange>([] { return EquipExchange("1", 0); },
                                       R"({"code": 0, "data": {"honor": -500, "equip": {"9302": {"id": 9, "rid": 0}}}})"));
}

}  // namespace vestrano
