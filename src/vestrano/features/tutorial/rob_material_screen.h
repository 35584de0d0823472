#pragma once
// The rob-material panel: the tutorial's note on robbing materials. Its showing completes the
// step's `OpenSystem,10` action, whatever the player does with it; both its buttons close it.
namespace vestrano {

class RobMaterialPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/rob_material_panel";
    static constexpr const char* kScreenName = "rob-material-panel-vst";
    static constexpr int kFunction = 10;

    static void load();
    static RobMaterialPanel& instance();
};

// Builds and shows a new panel.
void ShowRobMaterialPanel();

}  // namespace vestrano
