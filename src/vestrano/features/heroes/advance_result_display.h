#pragma once
// The stage display popup, opened by the advance result's closing tap: the hero's troop class
// as it stands now (its stage badge and class picture), closed by a tap.
#include <cstdint>

namespace vestrano {

class RoleAdvanceResultDisplayPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_advance_result_display_panel";
    static constexpr const char* kScreenName = "role-advance-result-display-panel-vst";
    static constexpr const char* kLayout = "panel/role_advance_result_display_panel.json";
    static void load();
    static void show(std::int64_t rid);
};

}  // namespace vestrano
