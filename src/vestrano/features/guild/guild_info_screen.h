#pragma once
// The guild information pop-up (a tap on the my-guild screen's photo): the guild's name, level
// and construction points, and the way out of the guild. Leaving is held back while one of the
// player's heroes is hired out as a guild mercenary (the box offers the mercenaries instead),
// warns of the rejoin delay, and is refused to a leader who still has members. A granted leave
// leaves the player guildless (the record's id 0) and closes the my-guild screen.
namespace vestrano {

class LegionInfoPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_info_panel";
    static constexpr const char* kScreenName = "legion-info-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_info_panel.json";

    static void load();
    static LegionInfoPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
