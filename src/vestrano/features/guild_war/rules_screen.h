#pragma once
// The war's rules: four pages of numbered lines, one a stage of the war, turned by two arrows
// that wrap around and by four dots. It sends nothing.
#include <string>

#include "vestrano/runtime/screen_enums.h"

namespace vestrano {

class LegionWarRulePanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_rule_panel";
    static constexpr const char* kScreenName = "legion-war-rule-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_rule_panel.json";
    static constexpr int MAX_PAGE = 4;

    static void load();
    static void show();
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
    // The text of page `page` (1..4): its numbered lines joined by "<br/>".
    static std::string pageText(int page);
};

}  // namespace vestrano
