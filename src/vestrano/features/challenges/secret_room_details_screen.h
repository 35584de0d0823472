#pragma once
// The opened secret room: its guards, the time until it disappears, the owners it may browse,
// the claims of fallen guards' rewards, the challenge record and the rules.
#include <cstdint>
#include <vector>

#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

// The opened-room screen on a record and the owners it may browse (it starts on the first).
class SecretRoomDetailsPanel {
public:
    static constexpr const char* kModulePath = secret_room::kDetailsModule;
    static constexpr const char* kScreenName = "secret-room-add-friendly-panel";
    static void load();
    static SecretRoomDetailsPanel& instance();
    static void show(const Json& data, const std::vector<std::int64_t>& uidPool);
    // Closes the opened room that is shown (a lost guard fight); nothing without one.
    static void doClose();
};

}  // namespace vestrano
