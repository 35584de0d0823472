#pragma once
// The guild mail pop-up: an empty pop-up with a cancel button, kept for a mail to all members
// that nothing sends yet. Only the management menu's unused `openEmailPanel` opens it.
namespace vestrano {

class LegionEmailPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_email_panel";
    static constexpr const char* kScreenName = "legion-email-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_email_panel.json";

    static void load();
    static LegionEmailPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
