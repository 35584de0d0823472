/*
 * Keeps the fixed list of requests as module, action and sender, and answers whether a given pair
 * is on it. The list is built on the first call and the lookup scans it from the top.
 */
#include "vestrano/request_table.h"

#include <algorithm>

namespace vestrano {

const std::vector<RequestName>& requestTable() {
    // Read-only and built from constants: the one table is shared by every run.
    static const std::vector<RequestName> table = {
        {"message", "get", "vestrano/helper/news_mgr"},
        {"message", "im", "vestrano/panel/chat_main_panel"},
        {"message", "legiontalk", "vestrano/panel/chat_main_panel"},
        {"message", "headline", "vestrano/panel/chat_main_panel"},
        {"redbag", "open_chat_bag", "vestrano/panel/chat_main_panel"},
        {"inventory", "buy", "vestrano/panel/chat_main_panel"},
        {"user", "set_name", "vestrano/panel/input_player_name_panel"},
        {"user", "set_headpic", "vestrano/mcplugin/select_head"},
        {"user", "get_systemreward", "vestrano/panel/bulletin_board"},
        {"user", "new_systemreward", "vestrano/panel/bulletin_board"},
        {"tavern", "temple", "vestrano/panel/public_gain_role_panel"},
        {"farm", "harvest", "vestrano/panel/mainscene/city_panel"},
        {"feedback", "feedback", "vestrano/helper/message"},
    };
    return table;
}

// Both names must match exactly within one row: "user" with "set_name" is listed, "user" with
// "harvest" is not, though each word occurs in the table. The sender plays no part.
bool isListedRequest(std::string_view module, std::string_view action) {
    const auto& t = requestTable();
    return std::any_of(t.begin(), t.end(), [&](const RequestName& r) { return r.module == module && r.action == action; });
}

}  // namespace vestrano
