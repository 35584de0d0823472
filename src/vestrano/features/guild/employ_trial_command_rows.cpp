/*
 * Appends seven rows to a command table, each pairing a maker with fixed arguments and a sample
 * reply in the shape that command reads. When a command's arguments or reply fields change, its
 * row here has to follow.
 */
#include "vestrano/features/guild/employ_trial_command_rows.h"

#include "vestrano/features/guild/employ_commands.h"
#include "vestrano/features/guild/trial_commands.h"

namespace vestrano {

void addEmployTrialCommands(std::vector<CommandEntry>& table) {
    table.push_back(commandRow<MercenaryGet>([] { return MercenaryGet(); },
                                             R"({"code": 0, "data": {"my_role": {"1": {"rid": 18, "time": 1767240000}}}})"));
    // The reply carries the whole map, slot 1 beside the newly posted slot 2, because the store is
    // replaced by it.
    table.push_back(commandRow<MercenaryPushTo>([] { return MercenaryPushTo(2, 4); },
                                                R"({"code": 0, "data": {"my_role": {"1": {"rid": 18, "time": 1767240000},
                                                    "2": {"rid": 4, "time": 1767243600}}}})"));
    // 1801 is the smallest time `canPullBack` accepts; 1800 would be refused by `check`. The empty
    // `my_role` must stay: it reads as no slot posted, while leaving it out fails the read.
    table.push_back(commandRow<MercenaryPullBack>([] { return MercenaryPullBack(1, 1801); },
                                                  R"({"code": 0, "data": {"my_role": {}, "awards": [["user", "gold", 3040]]}})"));
    table.push_back(commandRow<MercenaryListGet>([] { return MercenaryListGet(); },
                                                 R"({"code": 0, "data": {"mercenary_info": {
                                                     "20018": {"fight_force": 6400, "level": 28, "owner": "Moss", "soldier_level": 2},
                                                     "30004": {"fight_force": 5100, "level": 25, "owner": "Fern", "soldier_level": 1}},
                                                     "used": ["30004"]}})"));
    // The id is one the list sample above offers and does not name under `used`.
    table.push_back(commandRow<UseMercenary>([] { return UseMercenary({20018}); }, R"({"code": 0, "data": {}})"));
    table.push_back(commandRow<TrialGet>([] { return TrialGet(); },
                                         R"({"code": 0, "data": {"count": 3, "monster": {"1": 401, "2": 402, "3": 401, "4": 402, "5": 401}}})"));
    table.push_back(commandRow<TrialFightCommand>([] { return TrialFightCommand(); },
                                                  R"({"code": 0, "data": {"awards": [["user", "gold", 800]], "star": 3, "count": 4,
                                                      "battle": {"success": 1}, "star_awards": [["user", "cash", 20]]}})"));
}

}  // namespace vestrano
