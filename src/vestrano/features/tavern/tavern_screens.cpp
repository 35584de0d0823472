/*
 * Appends the tavern's four screens to the screen table. A row joins a screen's name and module
 * path to a callback that goes through the module check before it opens the screen, so open and
 * show find their module in place. Where the callback reads arguments, the row also carries a JSON
 * value of the shape it expects; the two that ignore their arguments carry null.
 */
#include "vestrano/features/tavern/tavern_screens.h"

#include <optional>

#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
#include "vestrano/features/tavern/ten_recruit_screen.h"

namespace vestrano {

void addTavernScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {TavernMainPanel::kScreenName, TavernMainPanel::kModulePath,
         [](const Json&) {
             loaded<TavernMainPanel>();
             TavernMainPanel::open();
         },
         nullptr, "TavernMainPanelScreen"},
        {TavernTenSolicitPanel::kScreenName, TavernTenSolicitPanel::kModulePath,
         [](const Json& args) {
             loaded<TavernTenSolicitPanel>();
             TavernTenSolicitPanel::show(ScreenArgs(args).wholes());
         },
         Json::array({1, 2, 3, 4, 18, 1, 2, 3, 101, 2}), "TavernTenSolicitPanelScreen"},
        {RoleIdentifyPanel::kScreenName, RoleIdentifyPanel::kModulePath,
         [](const Json&) {
             loaded<RoleIdentifyPanel>();
             RoleIdentifyPanel::open();
         },
         nullptr, "RoleIdentifyPanelScreen"},
        {PublicGainRolePanel::kScreenName, PublicGainRolePanel::kModulePath,
         [](const Json& args) {
             const ScreenArgs arg(args);
             requireModule(PublicGainRolePanel::kModulePath);
             const std::int64_t from = arg["from"].whole(0);
             // Only 1 to 3 are cast to FROM_TYPE; 0 or 4 becomes nullopt, so an out-of-range
             // number never reaches the panel as an enum value.
             PublicGainRolePanel::show(arg["rid"].whole(0), from >= 1 && from <= 3
                                                ? std::optional(static_cast<PublicGainRolePanel::FROM_TYPE>(from))
                                                : std::nullopt);
         },
         Json{{"rid", 2}, {"from", 2}}, "PublicGainRolePanelScreen"},
    });
}

}  // namespace vestrano
