#pragma once
// The no-guild screen, for a player who belongs to no guild: the join tab lists the guilds the
// server offers (or the one whose id was typed), joins an open guild, applies to one that
// approves its members and withdraws an application; the create tab founds a guild of a name
// and a badge for a player of VIP 2 or more. It always opens on the join tab with the search
// already sent. A founded or joined guild closes it and opens the my-guild screen.
namespace vestrano {

class LegionMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/legion_main_panel";
    static constexpr const char* kScreenName = "legion-main-panel-in-vst";
    static constexpr const char* kLayout = "panel/legion_main_panel.json";
    // The tabs.
    static constexpr int kCreateTab = 1;
    static constexpr int kJoinTab = 2;

    static void load();
    static LegionMainPanel& instance();

    static void open();
    static void close();
};

}  // namespace vestrano
