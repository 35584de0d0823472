#pragma once
// A hero-story chapter's chest ("role-story-box-vst"): what it holds, whether it can be claimed,
// and the claim. The screen stays open after a claim; a tap on the background closes it.
#include <cstdint>

namespace vestrano {

class RoleStoryBoxPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_box_panel";
    static constexpr const char* kScreenName = "role-story-box-vst";
    static constexpr int kGrids = 4;
    static void load();
    static void show(std::int64_t cid);
    static void close();
};

}  // namespace vestrano
