#pragma once
// The hero-story sweep results ("role-story-result-in-vst"): one row per sweep, shown one at a
// time (a second apart for the first two, then each sliding the rows up), and the counter of the
// stage's hero fragment toward a merge. Its buttons take taps once the last row is shown.
#include <cstdint>
#include <vector>

#include "vestrano/state/user_data.h"

namespace vestrano::role_story {
struct SweepOutcome;
}

namespace vestrano {

class RoleStoryResultPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/activity/role_story/role_story_result_panel";
    static constexpr const char* kScreenName = "role-story-result-in-vst";
    static constexpr int kCells = 4;
    // The pause after rows 1 and 2, the slide and the pause after each later row, in seconds.
    static constexpr double kFirstWait = 1, kSlide = 0.3, kLaterWait = 0.5;
    static void load();

    // Each round's row in order (its experience entry first), the stage's hero fragment
    // (-1 for none) and how many of it the player held before the sweep.
    static void show(std::vector<AwardList> rounds, std::int64_t pieceId, std::int64_t oriCount);
    static void show(const role_story::SweepOutcome& sweep);
    static void close();
};

}  // namespace vestrano
