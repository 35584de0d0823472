#pragma once
// The defeat screen ("BattleFailedPanel"): a two-part animated title, the ways to grow stronger
// the server advised after the fight just lost (strong.dat rows the player's level has
// reached, one shortcut button each), a replay and a return. The system's battle player opens it
// through BattleManager::showResult, the host's through the entry "BattleFailedPanel.show".
#include <cstdint>
#include <string>

#include "vestrano/state/game_data.h"

namespace vestrano {

class BattleFailedPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/battle_result/battle_failed_panel";
    static constexpr const char* kScreenName = "BattleFailedPanel";
    // Reads strong.dat once.
    static void load();
    static void destroy();
    static BattleFailedPanel& instance();

    static void show();
    // Opens the screen a shortcut leads to; an unknown link type opens nothing.
    static void goToTargetPanel(const std::string& linkType, std::int64_t rid);

    // strong.dat by its first column: OpenLevel, Pic, StrongName, LinkType.
    TableMap strongConf;
};

}  // namespace vestrano
