#pragma once
// The friendship point a joined secret room brought.
#include <cstdint>
#include <string>

#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

// Shows how many friendship points joining a room brought; no screen opens it yet.
class SecretRoomAddFriendlyPanel {
public:
    static constexpr const char* kModulePath = secret_room::kFriendlyModule;
    // A name of its own: the opened room already goes by the name the layout was made for.
    static constexpr const char* kScreenName = "secret-room-friendly-point-panel";
    static void load();
    static SecretRoomAddFriendlyPanel& instance();
    static void show(std::int64_t oldPoint, const std::string& hostName);
};

}  // namespace vestrano
