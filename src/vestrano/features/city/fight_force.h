#pragma once
// The fight-force tip: the player's total fight force and, below it, one line per fielded hero
// with its name and fight force in the hero's name colour. No screen of the system opens it;
// the host may call createPanel and closePanel.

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
};

}  // namespace vestrano
