#pragma once
// The challenge of an enemy guard: the guard's heroes six to a page, both powers, what a strike
// or an attack brings, the formation, and the fight itself (sent through the war controller,
// after which the screen has closed).
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarChallengePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_challenge_panel";
    static constexpr const char* kScreenName = "legion-war-challenge-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_challenge_panel.json";
    static constexpr int kPerPage = 6;

    static void load();
    // Opens on a get_user reply's data with the challenge's `args` (`uid`, `name`,
    // `fight_force`, `city_id`, `legion_id`, `type` "strike" or "attack").
    static void show(const Json& data);
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
    // The reward preview's text (rich text) for these data.
    static std::string rewardPreview(const Json& data);
};

}  // namespace vestrano
