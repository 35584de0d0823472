#pragma once
// The strengthening result: the hero's card bursts and comes back in its new frame, and the
// table compares the four main stats and the strengthening level before and after.
#include <cstdint>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RoleStrengthResultPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_strength_result_panel";
    static constexpr const char* kScreenName = "RoleStrengthResultPanel";
    static constexpr const char* kLayout = "panel/role_strength_result_panel.json";
    static void load();
    // `battr` and `aattr`: attack, defence, mdefence, health, quality and godLv. Reports the
    // tutorial goal "HeroStr" once shown.
    static void show(const Json& battr, const Json& aattr, std::int64_t roleId);
};

}  // namespace vestrano
