#pragma once
// The my-guild screen, a member's home in the guild: the guild's badge, name, level, id,
// members and construction points, the member list by post and power, the bulletin, and the
// ways to the guild's other screens (the information and leaving, the management menu for
// the leader and the officers, the log, a member's card, the activity hall, the guild war).
// It reads only the guild record and sends nothing; the screens that change the record tell it
// over the bus: the member list changed (redrawn), the badge changed, the bulletin changed,
// the player left (it closes).
namespace vestrano {

class MyLegionPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/my_legion_panel";
    static constexpr const char* kScreenName = "my-legion-panel-in-vst";
    static constexpr const char* kLayout = "panel/my_legion_panel.json";
    // The member rows: 60 apart from the top, the first at 264 of the list.
    static constexpr double kRowStep = 60;
    static constexpr double kFirstRowY = 264;
    static constexpr int kRowsInView = 5;

    static void load();
    static MyLegionPanel& instance();

    static void open();
    static void close();
    // Redraws the open screen from the guild record.
    static void update();
};

// What the guild entry and the no-guild screen run: the module loaded when needed, then open.
void openMyGuild();

}  // namespace vestrano
