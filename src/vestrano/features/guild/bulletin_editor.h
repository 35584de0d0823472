#pragma once
// The bulletin editor: the guild's bulletin as it stands, an edit box for the new one (the
// sensitive-word filter turns a text holding a listed word into "***" when typing ends, and
// the label previews it), and the confirm button, which sends the box's text once it is no
// longer than NoticeMax. The server may still refuse it as too long (101) or against its
// rules (102); each refusal has its prompt and keeps the screen open.
namespace vestrano {

class ModifyBulletinPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/modify_bulletin_panel";
    static constexpr const char* kScreenName = "modify-bulletin-panel-in-vst";
    static constexpr const char* kLayout = "panel/modify_bulletin_panel.json";

    static void load();
    static ModifyBulletinPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
