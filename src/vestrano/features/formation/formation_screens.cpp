/*
 * Appends the formation screens to the caller's screen table, so that they can be opened by name
 * with Json arguments. Each entry's opener requires the screen's module before it calls the static
 * show(), and an entry with arguments also carries a sample set of them.
 */
#include "vestrano/features/formation/formation_screens.h"

#include "vestrano/features/formation/formation_buttons.h"
#include "vestrano/features/formation/formation_hero_list.h"
#include "vestrano/features/formation/formation_screen.h"

namespace vestrano {

void addFormationScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {EmBattlePanel::kScreenName, EmBattlePanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(EmBattlePanel::kModulePath);
             // The callback is left empty, since Json arguments cannot carry a function.
             EmBattlePanel::show(arg["battleId"].whole(5), arg["from"].text("duplicate"), {}, arg["args"].json());
         },
         Json{{"battleId", 5}, {"from", "duplicate"}}, "EmBattlePanelScreen"},
        {EmBattleBtnPanel::kScreenName, EmBattleBtnPanel::kModulePath,
         [](const Json&) {
             requireModule(EmBattleBtnPanel::kModulePath);
             EmBattleBtnPanel::show();
         },
         Json(), "EmBattleBtnPanelScreen"},
        {EmBattleRoleListPanel::kScreenName, EmBattleRoleListPanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(EmBattleRoleListPanel::kModulePath);
             // The sample team below has nine slots, "0" to "8", with the first two taken, so its
             // fromIndex 2 points at the first free one.
             EmBattleRoleListPanel::show(embattle::readFormation(arg["team"].json()), arg["fromIndex"].small(0),
                                         arg["max"].small(0));
         },
         Json{{"team", {{"0", 1}, {"1", 2}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"8", 0}}},
              {"fromIndex", 2},
              {"max", 5}},
         "EmBattleRoleListPanelScreen"},
    });
}

}  // namespace vestrano
