#pragma once
// The player's own secret room: its doors with their qualities and rewards, the fights left,
// and for a guild member the paid refresh of the qualities and the countdown to the server's
// own refresh. Opening a door turns the room into an opened room, which then shows.
#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

class SecretRoomMainPanel {
public:
    static constexpr const char* kModulePath = secret_room::kMainModule;
    static constexpr const char* kScreenName = "secret-room-main-panel";
    static void load();
    static SecretRoomMainPanel& instance();
    // On a record of the own room (`my_room`).
    static void show(const Json& data);
};

}  // namespace vestrano
