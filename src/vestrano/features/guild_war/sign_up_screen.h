#pragma once
// The guild war's sign-up, during the sign-up phase: the leader or an officer of a guild of ten
// or more members goes on to the first-guard list; anyone else is told why not in a red prompt.
// It reads the war record and the guild record as they stand and asks the server nothing.
#include "vestrano/runtime/screen_enums.h"

namespace vestrano {

class LegionWarRegisterPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_register_panel";
    static constexpr const char* kScreenName = "legion-war-apply-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_apply_panel.json";
    static void load();
    static void show();
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
