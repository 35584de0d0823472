/*
 * Adds the four mine commands to a command table, each row joining a function that builds a sample
 * command with a sample of the JSON reply it gets.
 */
#include "vestrano/features/mines/mines_command_rows.h"

#include "vestrano/features/mines/mine_commands.h"

namespace vestrano {

// Rows go to the end, so entries already in the table keep their order. The parts of a sample
// belong together and must be changed together: MineGet(3) is answered with page 3, and its
// occupying entry names id 3 and pos 7, which is the key of the pit under mines. In the same way
// MineOccupy(4, 9) is answered with page 4 and pit 9.
void addMinesCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<MineGet>([] { return MineGet(3); },
                            R"({"code": 0, "data": {"cash_occ": 0, "occupied": 1, "lefts": {"3": 12}, "page": 3,
                                "mines": {"7": {"headpic": "", "name": "Wanderer", "output": 0, "owner": 10086,
                                                "owner_level": 12, "timer": 1767240000}},
                                "occupying": {"id": 3, "level": 12, "pos": 7}, "owner_level": 12}})"),
        commandRow<MineOccupyRand>([] { return MineOccupyRand(2, false); },
                                   R"({"code": 0, "data": {"occupied": 1, "lefts": {"2": 12}, "page": 2,
                                       "mines": {"5": {"name": "Wanderer", "output": 0, "owner": 10086, "owner_level": 12,
                                                       "timer": 1767243600}},
                                       "occupying": {"id": 2, "level": 12, "pos": 5}, "owner_level": 12}})"),
        commandRow<MineOccupy>([] { return MineOccupy(4, 9, false, false); },
                               R"({"code": 0, "data": {"occupied": 1, "gold": 150, "battle": {"success": 1, "rounds": []},
                                   "page": 4, "mines": {"9": {"name": "Wanderer", "output": 0, "owner": 10086,
                                                              "owner_level": 12, "timer": 1767243600}}}})"),
        commandRow<MineLeave>([] { return MineLeave(); },
                              R"({"code": 0, "data": {"gold": 1320, "lost": false, "lefts": {"3": 13}}})"),
    });
}

}  // namespace vestrano
