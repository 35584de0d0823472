#pragma once
// The war's report: one row a member, strongest first, with the member's two attacks and their
// outcomes and the strike and defence figures, built once from the get_record reply.
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarReportPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_report_panel";
    static constexpr const char* kScreenName = "legion-war-report-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_report_panel.json";
    static constexpr double kRowStep = 55;

    static void load();
    static void show(const Json& data);
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
