#pragma once
// The hero stories' stage picker ("role-story-select-vst"): one page per reached chapter in a
// page view turned only by its arrows, each page the chapter's stage buttons (passed, current
// and bobbing, or locked) across a scroll view, the pointing hand on the stage asked for, and
// the chest button of the chapter in view.
#include <cstdint>
#include <optional>

namespace vestrano {

class RoleStorySelectPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_select_panel";
    static constexpr const char* kScreenName = "role-story-select-vst";
    // One page: its size, and how far one stage's button stands from the next.
    static constexpr double kPageWidth = 750, kPageHeight = 300, kStageStep = 90;
    static void load();

    // The picker at chapter `cid`, pointing at `bid` when given.
    static void show(std::int64_t cid, std::optional<std::int64_t> bid);
    static void close();
};

}  // namespace vestrano
