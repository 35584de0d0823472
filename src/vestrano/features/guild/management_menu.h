#pragma once
// The management menu: the small pop-up the leader and the officers reach from the my-guild
// screen's manage button. Its three buttons open the applicants, the bulletin editor and the
// guild settings on top of it (closing one comes back to the menu); a tap on its background
// closes it. It checks no post, and neither do the screens it opens: the server decides.
//
// The guild's upgrade, the mail to all members and the guild's dismissal have no button here:
// `doUpgrade` (a "stay tuned" prompt), `openEmailPanel` (the empty mail pop-up) and
// `doDismiss` (nothing) are kept for them and called from nowhere.
namespace vestrano {

class LegionFunctionPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_function_panel";
    static constexpr const char* kScreenName = "legion-function-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_function_panel.json";

    static void load();
    static LegionFunctionPanel& instance();

    static void open();
    static void close();

    static void openApplyPanel();
    static void openBulletinPanel();
    static void openSettingPanel();
    static void doUpgrade();
    static void openEmailPanel();
    static void doDismiss() {}
};

}  // namespace vestrano
