#pragma once
// The hero tip ("role-tips-panel"): a small card of one hero from a record handed to it (at
// least `rid`): soldier type, name, growth, attack, defence, magic defence and health. An id
// above 100000 stands for a monster, whose name, picture and soldier type come from its
// profile, and whose figures come from the record. No screen of the system opens it yet.
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RoleTipsPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_tips_panel";
    static constexpr const char* kScreenName = "role-tips-panel";
    static constexpr const char* kLayout = "panel/role_tips_panel.json";
    static constexpr double kMonsterIdsAbove = 100000;

    static void load();
    static void show(const Json& data);
};

// What the tip shows of a record.
struct RoleTip {
    std::string typeIcon, name, picture;
    std::string growth, attack, defence, mdefence, health;
};
RoleTip roleTip(const Json& data);

}  // namespace vestrano
