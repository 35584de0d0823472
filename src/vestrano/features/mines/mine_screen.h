#pragma once
// The gold-mine overview: five cards, one per mine grade, each with its free pits and the full
// yield of an occupation, or the player's own holding with its countdown and growing gold; a
// random occupation of a grade, the retreat from the own pit, and the way into a grade's
// districts. Opened only through MineMgr once the server's mine state is in the store; it
// redraws a card whenever the district screen tells of an occupation or a retreat.
namespace vestrano {

class MineMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/mine/mine_main_panel";
    static constexpr const char* kScreenName = "mine-main-panel-in-vst";
    static constexpr const char* kCardLayout = "panel/goldmine_card_panel.json";
    static void load();

    // Opens the overview on what the mine store holds (one at a time).
    static void show();
};

}  // namespace vestrano
