/*
 * Appends the login feature's four screens to the caller's table, each with its name, module path,
 * opener, sample text or null, and a class name. Three openers ignore their arguments and go
 * through the login manager's functions; the update notice's opener loads its own module and
 * passes a text on.
 */
#include "vestrano/features/login/login_screens.h"

#include "vestrano/features/login/account_name_screen.h"
#include "vestrano/features/login/login_manager.h"
#include "vestrano/features/login/login_screen.h"
#include "vestrano/features/login/server_list_screen.h"
#include "vestrano/features/login/update_notice_screen.h"

namespace vestrano {

void addLoginScreens(std::vector<ScreenEntry>& table) {
    // Appending leaves earlier entries in their order; a second call would add the same four
    // again.
    table.insert(table.end(), {
        {LoginPanel::kScreenName, LoginPanel::kModulePath, [](const Json&) { loginMgr_showLoginPanel(); }, nullptr,
         "LoginPanelScreen"},
        {InputNamePanel::kScreenName, InputNamePanel::kModulePath, [](const Json&) { loginMgr_showInputNamePanel(); },
         nullptr, "InputNamePanelScreen"},
        {SelectServerPanel::kScreenName, SelectServerPanel::kModulePath,
         [](const Json&) { loginMgr_showSelectServerPanel(); }, nullptr, "SelectServerPanelScreen"},
        {UpdateNoticePanel::kScreenName, UpdateNoticePanel::kModulePath,
         [](const Json& args) {
             // The module is required here because genUpdateNoticePanel makes no such call itself.
             requireModule(UpdateNoticePanel::kModulePath);
             genUpdateNoticePanel(ScreenArgs(args).text("The servers update at noon."));
         },
         "The servers update at noon.", "UpdateNoticePanelScreen"},
    });
}

}  // namespace vestrano
