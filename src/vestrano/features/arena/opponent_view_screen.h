#pragma once
// The opponent view: one arena player's heroes, six to a page with page dots, the player's
// name, rank and fight force and the daily reward the rank pays. Opened as a challenge (an
// opponent card, the tutorial) it compares the two fight forces and offers the fight at once
// or through the formation; opened from the top three it only shows. Opened only by
// RankMgr::sendLookRolesRequest with the `get_user` reply and what the caller knew.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RankLookRolesPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_look_roles_panel";
    static constexpr const char* kScreenName = "rank-look-roles-panel";
    static constexpr const char* kLayout = "panel/rank_look_roles_panel.json";
    static constexpr int kPerPage = 6;
    static void load();

    // `data`: the view record (`name`, `rank`, `fightForce`, `canFight`, `uid`, `infos`).
    static void show(const Json& data, std::int64_t uid);
    // Closes the open view; nothing when none is open.
    static void doClose();
};

}  // namespace vestrano
