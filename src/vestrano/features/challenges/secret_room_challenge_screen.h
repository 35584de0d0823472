#pragma once
// A guard of an opened secret room challenged: the guard, its level and fight force, the food
// the fight costs and the reward; the fight goes at once or through the formation screen.
#include <cstdint>
#include <string>

#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

class SecretRoomChallengePanel {
public:
    static constexpr const char* kModulePath = secret_room::kChallengeModule;
    static constexpr const char* kScreenName = "secret-room-challenge-panel";
    static void load();
    static SecretRoomChallengePanel& instance();
    // The door id as text, the guard, the room's owner and the fights used today.
    static void show(const std::string& doorId, std::int64_t guard, std::int64_t owner, std::int64_t fightCount);
};

}  // namespace vestrano
