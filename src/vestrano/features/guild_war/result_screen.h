#pragma once
// A finished war's result: both guilds with their badges and guard values, the outcome, the
// rewards the get_reward reply granted, and the ways on: the claim (which closes every war
// screen and asks the war state again), the report and the war shop.
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarResultPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_result_panel";
    static constexpr const char* kScreenName = "legion-war-result-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_result_panel.json";

    static void load();
    static void show(const Json& data);
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
    // One award's line: gold and guild honour by name, anything else "unknown reward".
    static std::string awardLine(const Json& award);
};

}  // namespace vestrano
