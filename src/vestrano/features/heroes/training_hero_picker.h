#pragma once
// The hero picker of the training seats: every hero the player owns, the lead hero first and
// then by fight force, two to a line; a tap trains that hero in the seat being filled, and the
// picker closes once the server took it. It has a screen name of its own, so it can stand over
// the hero list.
#include <cstdint>
#include <vector>

#include "vestrano/state/role.h"

namespace vestrano {

class TrainSelectRolePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/training/training_select_role_panel";
    static constexpr const char* kScreenName = "train-select-role-panel";
    static constexpr const char* kLayout = "panel/role_list_panel.json";
    static constexpr const char* kRowLayout = "panel/train_role_item_panel.json";

    static void load();
    // Opens the picker for seat 1 to 5; nothing while one is shown.
    static void show(int seat);
};

// The heroes in the picker's order: those with an id of 5 or less (the lead hero) first, then by
// fight force, highest first.
std::vector<Role> trainingCandidates();

}  // namespace vestrano
