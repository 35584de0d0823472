/*
 * Registers the profile feature's screens in a shared table, so that each can be opened by its
 * screen name through a small function that takes JSON arguments.
 */
#include "vestrano/features/profile/profile_screens.h"

#include "vestrano/features/profile/head_picker.h"
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/profile/profile_screen.h"
#include "vestrano/features/profile/settings_popup.h"

namespace vestrano {

// Appends to the table and leaves existing entries alone. Only the name dialog reads its
// arguments, for the entry type.
void addProfileScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {InputPlayerNamePanel::kScreenName, InputPlayerNamePanel::kModulePath,
         [](const Json& args) { openInputPlayerName(ScreenArgs(args).small(2)); }, 2,
         "InputPlayerNamePanelScreen"},
        {"player-tips-vst", PlayerTips::kModulePath, [](const Json&) { PlayerTips::createPanel(); }, nullptr,
         "PlayerTipsScreen"},
        {"select-head-vst", SelectHeadPanel::kModulePath,
         [](const Json&) {
             // Loads the module before opening, the same order as the profile's head button.
             requireModule(SelectHeadPanel::kModulePath);
             SelectHeadPanel::open();
         },
         nullptr, "SelectHeadScreen"},
        {"system-seting-vst", SettingPanel::kModulePath, [](const Json&) { genSettingPanel(); }, nullptr,
         "SettingPanelScreen"},
    });
}

}  // namespace vestrano
