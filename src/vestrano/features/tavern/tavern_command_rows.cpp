/*
 * Appends two rows to the caller's command table, a single cash draw and the dismissal of ten
 * cards, each pairing a function that builds the command with a JSON reply text holding fields its
 * read looks up.
 */
#include "vestrano/features/tavern/tavern_command_rows.h"

#include "vestrano/features/tavern/tavern_commands.h"

namespace vestrano {

void addTavernCommands(std::vector<CommandEntry>& table) {
    table.insert(table.end(), {
        commandRow<TavernRecruit>([] { return TavernRecruit(RecruitKind::Cash); },
                                  R"({"code": 0, "data": {"rid": 3, "awards": [["card", 3, 1], ["user", "cash", -288]],
                                      "tavern": {"cash_count": 1, "cash_free": 1767250000, "cash_round": 2}}})"),
        commandRow<DismissTenCards>([] { return DismissTenCards({1, 2, 3, 4, 18, 1, 2, 3, 4, 101}); },
                                    R"({"code": 0, "data": {"soul": 300}})"),
    });
}

}  // namespace vestrano
