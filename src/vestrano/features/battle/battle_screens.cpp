/*
 * Adds the battlefield and the three battle result screens to a table of screens, each with the
 * function that opens it. The battlefield entry plays a report read from a file; the result
 * entries first require their module and then show what is already recorded.
 */
#include "vestrano/features/battle/battle_screens.h"

#include "host/files.h"

#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battle_over_screen.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"

namespace vestrano {

void addBattleScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {SlayFieldPanel::kScreen.name, SlayFieldPanel::kModulePath,
         [](const Json& args) {
             // As a fight screen starts one: a report of the pack on the battle player.
             std::optional<std::string> text = host::files().getFileByName(ScreenArgs(args).text("battle/defeat.json"));
             // A file that cannot be found opens nothing and raises nothing here. The origin OTHER
             // is outside those that get scripted dialogue, so the report plays with only its own
             // turns.
             if (text) loadBattleFromJson(*text, 0, int(BATTLE_TYPE::OTHER));
         },
         "battle/defeat.json", "SlayFieldPanelScreen"},
        // ---- battle results: what the record of the fight (BattleData) holds shows ----
        {BattleVictoryPanel::kScreenName, BattleVictoryPanel::kModulePath,
         [](const Json& args) {
             requireModule(BattleVictoryPanel::kModulePath);
             // Without a battle type in the arguments the victory screen is opened for OTHER.
             BattleVictoryPanel::show(ScreenArgs(args).small(static_cast<int>(BATTLE_TYPE::OTHER)));
         },
         nullptr, "BattleVictoryPanelScreen"},
        {BattleFailedPanel::kScreenName, BattleFailedPanel::kModulePath,
         [](const Json&) {
             requireModule(BattleFailedPanel::kModulePath);
             BattleFailedPanel::show();
         },
         nullptr, "BattleFailedPanelScreen"},
        {BattleEndPanel::kScreenName, BattleEndPanel::kModulePath,
         [](const Json&) {
             requireModule(BattleEndPanel::kModulePath);
             BattleEndPanel::open();
         },
         nullptr, "BattleEndPanelScreen"},
    });
}

}  // namespace vestrano
