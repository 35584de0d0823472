#pragma once
// The server list over the login screen: a two-column list of the game servers with their
// state, and the entry of the server entered last. A choice names the server to the host and
// is stored for the next default choice.
#include "host/window_manager.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class SelectServerPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/login/select_server_panel";
    static constexpr const char* kScreenName = "select-server-panel-for-vst";
    static constexpr const char* kNewImage = "uires/ui_3rd/common/image/new.png";
    static constexpr double kLeftX = 122;
    static constexpr double kRightX = 371;
    static constexpr double kRowStep = 63;
    static void load();

    static void show();
    static void hide();
    // Names the record's server to the host, stores its id and closes the list.
    static void onSelectServer(const ServerRecord& record);
};

}  // namespace vestrano
