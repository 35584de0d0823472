#pragma once
// The secret room's rules, seven paragraphs in a scroll view.
#include "vestrano/features/challenges/secret_room_rules.h"

namespace vestrano {

class SecretRoomRulePanel {
public:
    static constexpr const char* kModulePath = secret_room::kRuleModule;
    static constexpr const char* kScreenName = "secret-room-rule-panel";
    static void load();
    static SecretRoomRulePanel& instance();
    static void show();
};

}  // namespace vestrano
