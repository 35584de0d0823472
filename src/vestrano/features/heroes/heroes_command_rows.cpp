/*
 * Lists the heroes' server commands, each with a way to build one and a reply in JSON. Every reply
 * here has code 0 and a data object shaped for its command, from an empty one to awards, levels or
 * a new hero. The replies are matched by hand to the arguments beside them, so the two must be
 * changed together.
 */
#include "vestrano/features/heroes/heroes_command_rows.h"

#include "vestrano/features/heroes/dismiss_commands.h"
#include "vestrano/features/heroes/growth_commands.h"
#include "vestrano/features/heroes/hero_commands.h"
#include "vestrano/features/heroes/hero_gift_commands.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/features/heroes/strengthen_commands.h"
#include "vestrano/features/heroes/training_commands.h"

namespace vestrano {

// Appends to the caller's table and leaves the entries before it in place. It does not look for
// entries already there, so a second call on the same table would list every command twice.
void addHeroesCommands(std::vector<CommandEntry>& table) {
    // Amounts in a reply are signed changes: UseExpItems(28, 2, 2) answers with material 28 at -2,
    // and CombinePieces(1002, 20) takes 20 of material 1002 and gives one card 2. ClearSeat(2, 6)
    // likewise answers cash -6. The builders capture nothing and make a new command on each call.
    // Replies are raw strings, so the quotes need no escapes, and one that runs over two lines may
    // break only between JSON tokens, as the reply of ChangeRole does.
    table.insert(table.end(), {
        // ---- heroes ----
        commandRow<WearSkill>([] { return WearSkill(1, 3); }, R"({"code": 0, "data": {}})"),
        commandRow<UseExpItems>([] { return UseExpItems(28, 2, 2); },
                                R"({"code": 0, "data": {"level": 11, "xp": 4300, "awards": [["material", 28, -2]]}})"),
        commandRow<UpgradeGrowth>([] { return UpgradeGrowth(1, 3); },
                                  R"({"code": 0, "data": {"grouth": 9, "awards": [["material", 38, -3]]}})"),
        commandRow<UpgradeArmy>([] { return UpgradeArmy(1); },
                                R"({"code": 0, "data": {"soldier_level": 2, "grouth": 20, "awards": [["material", 26, -5]]}})"),
        // ---- strengthening, awakening, dismissal and transfer ----
        commandRow<StrengthenHero>([] { return StrengthenHero(1); },
                                   R"({"code": 0, "data": {"awards": [["user", "gold", -1000], ["material", 6, -5]], "strong": 1}})"),
        commandRow<AwakenHero>([] { return AwakenHero(1); },
                               R"({"code": 0, "data": {"material": {"1001": -10}, "old_rid": 1, "new_rid": 101}})"),
        commandRow<DismissHero>([] { return DismissHero(3); }, R"({"code": 0, "data": {"awards": [["user", "gold", 100]]}})"),
        commandRow<TransferExp>([] { return TransferExp(3, 2, false, 4000); },
                                R"({"code": 0, "data": {"level": 1, "xp": 0, "tlevel": 12, "txp": 6100, "gold": -4000}})"),
        // ---- the hero roster ----
        commandRow<CombinePieces>([] { return CombinePieces(1002, 20); },
                                  R"({"code": 0, "data": {"awards": [["material", 1002, -20], ["card", 2, 1]]}})"),
        commandRow<ChangeRole>([] { return ChangeRole(2, 4); },
                               R"({"code": 0, "data": {"awards": [["card", 4, -1]], "new_equip": {"503": 4},
                                   "new_role": {"id": 4, "level": 10, "exp": 4100}}})"),
        commandRow<UseRoleCard>([] { return UseRoleCard(4, Formation{{1, 2, 4}}); },
                                R"({"code": 0, "data": {"new_role": {"id": 4, "level": 1, "exp": 0}}})"),
        commandRow<AddHelper>([] { return AddHelper(4, 2); }, R"({"code": 0, "data": {"awards": [["user", "gold", 10]]}})"),
        commandRow<MoveHelper>([] { return MoveHelper(1); }, R"({"code": 0, "data": {}})"),
        // ---- training seats ----
        commandRow<TrainHero>([] { return TrainHero(2, 1); },
                              R"({"code": 0, "data": {"xp": 4432, "level": 11, "train_seat": {"timer": 1767250800}}})"),
        commandRow<ClearSeat>([] { return ClearSeat(2, 6); }, R"({"code": 0, "data": {"cash": -6}})"),
        // ---- the hero gifts ----
        commandRow<GodGet>([] { return GodGet(); }, R"({"code": 0, "data": {"god": {"star": 30, "got_god": [0, 1]}}})"),
        commandRow<GetGodRole>([] { return GetGodRole(1); },
                               R"({"code": 0, "data": {"god": {"star": 30, "got_god": [1, 1]}, "awards": [["material", 1001, 10]]}})"),
    });
}

}  // namespace vestrano
