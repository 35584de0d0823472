#pragma once
// The challenge record of an opened secret room: who challenged which guard, and how it ended.
#include <cstdint>
#include <vector>

#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

class SecretRoomLookResultPanel {
public:
    static constexpr const char* kModulePath = secret_room::kResultModule;
    static constexpr const char* kScreenName = "secret-room-result-panel";
    static void load();
    static SecretRoomLookResultPanel& instance();
    // Asks the server for the record of the owner's room, then opens it.
    static void show(std::int64_t owner);
    // The screen on a record fetched already.
    static void open(std::vector<secret_room::JoinEntry> entries);
};

}  // namespace vestrano
