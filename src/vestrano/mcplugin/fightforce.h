#pragma once
// The fight-force tip: the player's total fight force and, below it, one line per fielded hero
// with its name and fight force in the hero's name colour. No screen of the system opens it;
// the host may call createPanel and closePanel.
#include <cstdint>
#include <memory>
#include <vector>

#include "host/objects.h"
#include "host/window_manager.h"
#include "host/widget.h"

namespace vestrano {

class FightForce {
public:
    static constexpr const char* kModulePath = "vestrano/mcplugin/fightforce";
    static constexpr double kMinHeight = 120;
    static constexpr double kLineHeight = 40;
    static constexpr int kRoleObjects = 10;
    static void load();
    static FightForce& instance();

    // Builds and shows a new tip on every call.
    static void createPanel();
    // Hides the tip last built with the normal hide.
    static void closePanel();
    // Collects the fielded heroes of the host's role objects 1 to 10 and grows the tip.
    void getRoleObject();
    // One name and fight-force line per listed hero.
    void InitRoleFightForce();

    host::Widget widget, rootImg, totalForecTx;
    int rolecount = 0;
    std::vector<std::shared_ptr<host::RoleObject>> roleInfo;
};

}  // namespace vestrano
