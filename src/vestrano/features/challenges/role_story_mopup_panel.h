#pragma once
// The hero-story sweep dialog ("role-story-mopup-in-vst"): how many sweeps of a cleared stage,
// between 1 and what the attempts and the food allow, and the sweep itself. A sweep lowers the
// stage's attempts, tells the challenge screen over the bus and opens the results.
#include <cstdint>

namespace vestrano {

class RoleStoryMopupPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_mopup_panel";
    static constexpr const char* kScreenName = "role-story-mopup-in-vst";
    static void load();
    static void show(std::int64_t bid);
    static void close();
};

}  // namespace vestrano
