#pragma once
// The hero list ("role-list-panel"): a popup of two pages. The heroes page shows every owned
// hero as its pooled row (role_list_item_pool.h), the lead hero first and then by fight force,
// with red points where the bag holds a better piece for the slot's weakest wearer, and ends
// with the add-hero cell that fields one more hero card. The fragments page shows the hero
// fragments held, full sets first; a full set combines into its hero, a short one opens the
// where-to-get popup.
//
// What one opening shows (the page, the anchors, the rows it borrowed) lives in its screen.
#include <cstdint>
#include <string>
#include <vector>

namespace vestrano {

class RoleListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_list_panel";
    static constexpr const char* kScreenName = "role-list-panel";
    static constexpr const char* kLayout = "panel/role_list_panel.json";

    static void load();
    // Opens the list on its heroes page; nothing while one is shown.
    static void show();
};
// Loads the module and opens the list, as its callers do.
void openRoleListPanel();

// One fragment as the fragments page lists it.
struct FragmentRow {
    std::int64_t id = 0;
    std::int64_t count = 0;
    std::int64_t mergeNum = 0;  // 0 or less: no set can be combined
    std::int64_t heroId = 0;    // the hero a set makes (`UseEffect`)
    std::string colour, url, name;
    std::int64_t soldier = 0;   // the hero's troop type
    int weight = 0;
    // A full set is held (and a set can be made at all).
    [[nodiscard]] bool combinable() const { return mergeNum > 0 && count >= mergeNum; }
};

// The sort weight: 10000 for a full set, plus 500 red, 400 orange, 300 purple, 200 blue,
// 100 green.
int fragmentWeight(std::int64_t count, std::int64_t mergeNum, const std::string& colour);
// The held fragments whose hero has a role.dat row, heaviest first, then by count.
std::vector<FragmentRow> fragmentRows();

// The add-hero cell: open while the formation is below the current level's cap, locked (with
// the level that opens the next slot) while below the overall cap, gone at the overall cap.
struct AddHeroCell {
    enum class State { Open, Locked, Gone };
    State state = State::Gone;
    std::int64_t nextLevel = 0;  // the first level whose cap is one more than now; 0 without
};
AddHeroCell addHeroCell(std::int64_t fielded, std::int64_t playerLevel);

}  // namespace vestrano
