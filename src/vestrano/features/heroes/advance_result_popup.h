#pragma once
// The troop-class advance result: the stage badge and class picture of the old level burst
// and come back as the new level's, and the table compares the four main stats. Its closing
// tap opens the stage display popup on the hero.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RoleAdvanceResultPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_advance_result_panel";
    static constexpr const char* kScreenName = "RoleAdvanceResultPanel";
    static constexpr const char* kLayout = "panel/role_advance_result_panel.json";
    static void load();
    // `battr` and `aattr`: attack, defence, mdefence, health and soldierLv. Reports the tutorial
    // goal "HeroAdv" once shown.
    static void show(const Json& battr, const Json& aattr, std::int64_t roleId);
};

}  // namespace vestrano
