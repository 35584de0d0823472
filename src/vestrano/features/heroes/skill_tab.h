#pragma once
// The hero hub's skill tab: the hero's three active skills, the one it fights with marked,
// and the awakening skill's slot greyed. A tap on an open skill makes it the active one
// (`wear`, role_skill_commands.h).
#include <cstdint>
#include <memory>

#include "vestrano/ui/hub_tab.h"

namespace vestrano {

class RoleSkillPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/role_skill_panel";
    static constexpr const char* kLayout = "panel/role_exchangeskill_panel.json";
    static void load();
    // The tab inside `hub`, filled for the hero; raises "failed to create RoleSkillPanel" when
    // the layout is missing.
    static std::unique_ptr<HubTab> create(ScreenBase& hub, std::int64_t roleId);
};

}  // namespace vestrano
