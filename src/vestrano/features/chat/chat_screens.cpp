/*
 * Appends the battle news panel and the chat drawer to the caller's screen table, pairing each
 * screen's name and module path with a lambda that opens it when its entry is used.
 */
#include "vestrano/features/chat/chat_screens.h"

#include "vestrano/features/chat/battle_news_screen.h"
#include "vestrano/features/chat/chat_screen.h"

namespace vestrano {

void addChatScreens(std::vector<ScreenEntry>& table) {
    table.insert(table.end(), {
        {NewsPanel::kScreenName, NewsPanel::kModulePath,
         [](const Json& args) { genNewsPanel(ScreenArgs(args).small(0)); }, 0, "NewsPanelScreen"},
        {ChatMainPanel::kScreenName, ChatMainPanel::kModulePath,
         [](const Json&) {
             requireModule(ChatMainPanel::kModulePath);
             ChatMainPanel::show();
         },
         nullptr, "ChatMainPanelScreen"},
    });
}

}  // namespace vestrano
