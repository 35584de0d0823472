#pragma once
// The level-up panel: a finished screen that nothing in the game opens today (the level-up
// handling has its openers switched off); the screen table opens it so it stays sound.
#include "host/widget.h"

namespace vestrano {

class LevelUpPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/prompt/levelup_panel";

    static void load();
    static LevelUpPanel& instance();

    static void show();
    // Empties the notice line.
    static void update();
    // Forgets the root (the screen is being destroyed).
    static void release();

    host::Widget root;
};

}  // namespace vestrano
