#pragma once
// The rows of the hero list's heroes page: one row per owned hero, kept current by the host's
// hero hooks (`createRoleItemAPI`, `updateRoleItemAPI`, `deleteRoleItemAPI`) from the login on,
// whether the list is open or not. A create hook only enters the hero; the row is made and
// filled the first time the list shows it (`rowOf`) and kept after, so a login makes no row.
// The list borrows the rows while it is open and hands them back detached, never destroyed.
//
// The pool is loaded at start-up (the panel group), so the hooks reach it before the list
// first opens; a second start-up starts it empty, as the login then creates every row again.
#include <cstdint>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "host/widget.h"

namespace vestrano {

class RoleListItemPool {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_list_item_pool";
    static constexpr const char* kLayout = "panel/role_list_item.json";
    // The flare layer's tag under "role_pl"; each flare carries its slot's position (1 to 6).
    static constexpr int kFlareLayerTag = 2016;

    // Hero id to its row, empty until first asked for (hashed: the list asks once a hero on
    // every opening).
    using Rows = std::unordered_map<std::int64_t, host::WidgetPtr>;

    // A fresh, empty pool; registers the three host entry points.
    static void load();
    static RoleListItemPool& instance();

    // Enters the hero; a row already made is filled again whole from the hero.
    static void createRoleItem(std::int64_t rid);
    // A slot kind refreshes that slot, "strength" the name; any other key does nothing. Acts
    // only on a hero with a made row and a hero object.
    static void updateRoleItem(std::int64_t rid, const std::string& key);
    // The row leaves its parent, cleaned up, and the pool.
    static void deleteRoleItem(std::int64_t rid);
    // Every entered hero by id, with its row once made (empty before the first).
    static const Rows& getAllRoles();
    [[nodiscard]] static bool has(std::int64_t rid);
    // The entered hero's row, made and filled on the first call; a dead handle otherwise.
    static host::Widget rowOf(std::int64_t rid);
    // Takes every row off whatever holds it, without cleaning it up.
    static void detachAll();

    Rows rows;
    // The rows made, each with its hero, in the order they were made: what detachAll walks, so
    // an opening costs the rows shown, not the heroes entered. A row deleted since stays here
    // (held, cleaned up) until the next detachAll drops it.
    std::vector<std::pair<std::int64_t, host::WidgetPtr>> made;
};

}  // namespace vestrano
