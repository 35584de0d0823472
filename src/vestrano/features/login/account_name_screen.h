#pragma once
// The account dialog over the login screen: the player types the account name; Start hands it
// to the host and, once the host holds the server list, moves on to the default server, the
// update notice and the first version check.
#include "host/window_manager.h"

namespace vestrano {

class InputNamePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/input_name_panel";
    static constexpr const char* kScreenName = "input-name-panel-for-vst";
    static void load();

    static void show();
    static void hide();
};

}  // namespace vestrano
