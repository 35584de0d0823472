#include "vestrano/features/guild/guild_screens.h"

#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/no_guild_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void addGuildScreens(std::vector<ScreenEntry>& table) {
    table.push_back({LegionMainPanel::kScreenName, LegionMainPanel::kModulePath,
                     [](const Json&) {
                         requireModule(LegionMainPanel::kModulePath);
                         LegionMainPanel::open();
                     },
                     nullptr, "LegionMainPanelScreen"});
    table.push_back({IconSelectPanel::kScreenName, IconSelectPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(IconSelectPanel::kModulePath);
                         IconSelectPanel::open(args.is_null() ? Json(1) : args);
                     },
                     Json(1), "IconSelectPanelScreen"});
}

}  // namespace vestrano
