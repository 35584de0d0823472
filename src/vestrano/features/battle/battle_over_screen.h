#pragma once
// The battle-over screen ("battle-end-vst"): the victory screen's labels, award row and title
// with the battle-over title, a replay and a return that only hides it. Nothing in the system
// opens it; the host may, through the entry "BattleEndPanel.open".
namespace vestrano {

class BattleEndPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/battle_result/battle_end_panel";
    static constexpr const char* kScreenName = "battle-end-vst";
    static void load();
    static void destroy();
    static void open();
};

}  // namespace vestrano
