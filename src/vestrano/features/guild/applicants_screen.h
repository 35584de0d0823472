#pragma once
// The applicants: the players asking to join the guild, fetched when the screen opens, each
// with an approve and a reject button, and the guild's member count against its limit. An
// approval adds the new member to the guild record at post 7 and tells the other guild screens
// that the member list changed. The screen checks no post and no limit: the server decides.
namespace vestrano {

class ApplyLegionPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/apply_legion_panel";
    static constexpr const char* kScreenName = "apply-legion-panel-in-vst";
    static constexpr const char* kLayout = "panel/apply_legion_panel.json";
    // The cards stand 86 apart, the first at the top of the list.
    static constexpr double kCardStep = 86;
    static constexpr int kCardsInView = 4;

    static void load();
    static ApplyLegionPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
