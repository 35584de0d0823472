#pragma once
// The recruitable-hero gallery: every hero role.dat marks for display (ShowShop above 0), the
// highest id first, five to a row, each with its quality frame, icon and name; a hero of
// display class 2 that the player holds neither as a hero nor as cards carries a not-owned
// mark. It only shows: no request, no change.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "vestrano/state/game_data.h"

namespace vestrano {

class RoleIdentifyPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tavern/role_identify_panel";
    static constexpr const char* kScreenName = "role-identify-vst";
    static constexpr const char* kCellLayout = "panel/role_identify_cell.json";

    static void load();
    // Opens the gallery as the heroes and cards stand now; nothing while one is open.
    static void open();
    static void show();
};

// Loads the gallery's module when it is not loaded, then opens it (the hero-piece shop's button).
void openRoleIdentify();

// The shown rows, by Id as numbers from the largest.
std::vector<RowPtr> recruitableHeroes();
// The heroes owned, and those held as cards with a count above 0.
std::unordered_set<std::int64_t> ownedHeroIds();

}  // namespace vestrano
