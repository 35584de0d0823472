#pragma once
// The hero card list ("exchange-role-list-panel"): the hero cards the player may bring into
// play, never a version of a hero already owned, highest id first. One screen, three uses: a
// swap from the hero hub (the chosen card replaces the hub's hero, after the notice popup), a
// card fielded from the hero list into the first free formation slot, or into the slot the
// formation screen chose.
//
// What one opening is for (the hero to replace, the use, the formation copy) lives in its
// screen; the module keeps nothing.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class ExchangeRoleListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/exchange_role_list_panel";
    static constexpr const char* kScreenName = "exchange-role-list-panel";
    static constexpr const char* kLayout = "panel/exchange_role_list_panel.json";

    // The three uses, as callers pass them.
    enum FROM_TYPE : int { EXCHANGE_ROLE = 0, ROLELIST_ADD_ROLE = 1, EMBATTLE_ADD_ROLE = 2 };

    static void load();
    // `rid` the hero to replace (0 when fielding); `args` none or {"team": formation record,
    // "selectPos": slot}; `fromType` one of FROM_TYPE. Nothing while one is shown.
    static void show(std::int64_t rid, const Json& args, int fromType);
};
// Loads the module and opens the list, as its callers do.
void openExchangeRoleList(std::int64_t rid, const Json& args, int fromType);

}  // namespace vestrano
