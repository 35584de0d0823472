#pragma once
// The awards of a collected patrol, four to a row; its button shows them as flowing lines.
#include "vestrano/features/challenges/patrol_rules.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

class PatrolGetAwardPanel {
public:
    static constexpr const char* kModulePath = patrol::kAwardOwner;
    static constexpr const char* kScreenName = "patrol-get-award-panel-vst";
    static void load();
    // ShowPatrolGetAwardPanel: the awards with a count above 0, in their order.
    static void show(const AwardList& awards);
};

}  // namespace vestrano
