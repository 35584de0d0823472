#pragma once
// The guild log: the guild's journal, fetched when the screen opens, newest first, under a
// header for each calendar day of the device's time zone. The entries' texts are the server's
// and are shown as they come; a refused fetch leaves the list empty.
namespace vestrano {

class LegionLogPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_log_panel";
    static constexpr const char* kScreenName = "legion-log-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_log_panel.json";

    static void load();
    static LegionLogPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
