#pragma once
// The level-up panel: a finished screen that nothing in the game opens today (the level-up
// handling has its openers switched off); the screen table opens it so it stays sound.

namespace vestrano {

class LevelUpPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/prompt/levelup_panel";

    static void load();
    static LevelUpPanel& instance();

    static void show();
    // Empties the notice line of the panel open.
    static void update();
};

}  // namespace vestrano
