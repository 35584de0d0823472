#pragma once
// The awakening-skill popup ("role-awake-study-skill-panel"): the awakening skill, not yet
// open, and the material learning it would take against the count held. Learning it is not
// offered: its study button is always disabled.
#include <cstdint>

namespace vestrano {

class RoleAwakeStudySkillPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/role/awake/role_awake_study_skill_panel";
    static constexpr const char* kScreenName = "role-awake-study-skill-panel";
    static constexpr const char* kLayout = "panel/role_awake_study_skill_panel.json";
    static void load();
    static void show(std::int64_t rid);
};

}  // namespace vestrano
