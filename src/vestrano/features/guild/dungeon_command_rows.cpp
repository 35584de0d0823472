/*
 * Adds one table row for each guild dungeon command, pairing a maker of the command with a JSON
 * reply in the shape that its read accepts.
 */
#include "vestrano/features/guild/dungeon_command_rows.h"

#include "vestrano/features/guild/dungeon_commands.h"

namespace vestrano {

// Appends to the table and leaves its earlier rows alone. When a command's read asks for a new
// field, its reply here has to gain it too.
void addDungeonCommands(std::vector<CommandEntry>& table) {
    table.push_back(commandRow<DungeonGet>([] { return DungeonGet(); },
                                           R"({"code": 0, "data": {"progress": 6, "legion_duplicate": {"count": 1, "hurt": 12000,
                                               "hurt_got": {"1": 0, "2": 0, "3": 0}, "pass_got": {}, "pass_count": 0, "cash": 0,
                                               "cash_count": 0}}})"));
    // With have_dead false the health_rate is required; the progress is read only for a dead boss.
    table.push_back(commandRow<DungeonGetHurt>([] { return DungeonGetHurt(6); },
                                               R"({"code": 0, "data": {"have_dead": false, "progress": 6, "health_rate": 64}})"));
    // cash is the signed change, not the balance: -20 takes 20 away.
    table.push_back(commandRow<DungeonBuyFight>([] { return DungeonBuyFight(); }, R"({"code": 0, "data": {"cash": -20}})"));
    // success 0 means no kill, so apply leaves the progress at 6; a 1 would make it 7. The key "0"
    // in def_team is the unit's cell number.
    table.push_back(commandRow<DungeonFight>([] { return DungeonFight(6); },
                                             R"({"code": 0, "data": {"have_dead": false, "progress": 6, "count": 2, "hurt": 3000,
                                                 "score": 20, "pass_count": 0, "cash_count": 0,
                                                 "battle": {"success": 0, "def_team": {"0": {"total_blood": 2400}}}}})"));
    // pass_count is the new total, from which the gain is worked out.
    table.push_back(commandRow<DungeonPassReward>([] { return DungeonPassReward(1); },
                                                  R"({"code": 0, "data": {"awards": [["user", "gold", 5000], ["material", 7, 2]],
                                                      "pass_count": 2}})"));
    table.push_back(commandRow<DungeonHurtReward>([] { return DungeonHurtReward(1); },
                                                  R"({"code": 0, "data": {"awards": [["user", "gold", 1000]]}})"));
    // The reply's key is spelled exactly as DungeonShopGet::read looks it up.
    table.push_back(commandRow<DungeonShopGet>([] { return DungeonShopGet(false); },
                                               R"({"code": 0, "data": {"cash": 0, "legion_duplicat_shop": {"count": 0,
                                                   "goods": {"1": 0, "2": 0, "3": 1, "12": 0}}}})"));
    table.push_back(commandRow<DungeonShopBuy>([] { return DungeonShopBuy(1, false); },
                                               R"({"code": 0, "data": {"awards": [["material", 1001, 5]]}})"));
}

}  // namespace vestrano
