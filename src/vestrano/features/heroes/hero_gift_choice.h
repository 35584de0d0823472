#pragma once
// The choice of one hero of a two-hero gift: a tap on a hero marks it (and the gift screen
// shows it beside its list), the get button takes it. Opened only by the gift screen, whose
// requests it shares: one gift is taken at a time from either.
#include "vestrano/features/heroes/hero_gifts_screen.h"

namespace vestrano {

class SelectGodRolePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/give_god_role_panel/select_god_role_panel";
    static constexpr const char* kScreenName = "select-god-role-in-panel";
    static void load();

    // Loads the module when needed and opens the choice of the group's first two heroes.
    static void show(const GiftGroup& group);
};

}  // namespace vestrano
