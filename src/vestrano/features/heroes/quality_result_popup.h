#pragma once
// The quality-up result: a hero turned into a higher hero under a new id (awakening, the
// dragon balls). The card carries the old name until it bursts and comes back with the new
// one; a tap once the table is revealed hides the show and runs the opener's callback once.
#include <cstdint>
#include <functional>

#include "vestrano/runtime/value.h"

namespace vestrano {

class RoleQualityResultPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_quality_result_panel";
    static constexpr const char* kScreenName = "RoleQualityResultPanel";
    static constexpr const char* kLayout = "panel/role_quality_result_panel.json";
    static void load();
    // `battr` and `aattr`: attack, defence, mdefence, health, quality (the colour word) and,
    // when the caller has it, godLv.
    static void show(const Json& battr, const Json& aattr, std::int64_t roleId, std::int64_t oldRoleId,
                     std::function<void()> callback = {});
};

}  // namespace vestrano
