#pragma once
// The hero hub's attribute tab, its default: the hero's main and secondary attributes with
// the odds the secondary ones give, and the bonuses of the god equipment the hero wears.
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class RoleMoreAttrPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_more_attr_panel";
    static constexpr const char* kLayout = "panel/more_attr_panel.json";
    static void load();
    // The tab inside `hub`, filled for the hero; raises "failed to create RoleMoreAttrPanel"
    // when the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::int64_t roleId);
};

}  // namespace vestrano
