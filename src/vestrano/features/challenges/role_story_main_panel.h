#pragma once
// The hero stories' world map ("role-story-scene-vst"): up to 15 chapter marks, each locked,
// under way with its progress bar, or passed. It opens with the stage picker over it and redraws
// the marks a first clear changed.
#include <cstdint>
#include <optional>

namespace vestrano {

class RoleStoryMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_main_panel";
    static constexpr const char* kScreenName = "role-story-scene-vst";
    static constexpr int kChapterSlots = 15;
    static void load();

    // The map and the picker at the current chapter (or the last one, once all are passed).
    static void enter();
    // The map and the picker at the chapter of `bid`, pointing at that stage; without a stage
    // as `enter`. A stage without its row opens as `enter`, with a log line.
    static void showScene(std::optional<std::int64_t> bid);
    static void closeScene();
};

}  // namespace vestrano
