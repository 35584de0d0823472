#pragma once
// The tavern: three draw cards side by side (by token, by cash, ten by cash) over a resource
// bar. It checks the payment, sends the draw (TavernRecruit, tavern_commands.h) and opens the
// hero gain panel after a single draw or the ten-draw reveal after a ten-draw. The counters it
// draws from belong to the player object; the screen keeps only its widgets.
#include <cstdint>
#include <string>

#include "vestrano/features/tavern/tavern_commands.h"

namespace vestrano {

class TavernMainPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/tavern/tavern_main_panel";
    static constexpr const char* kScreenName = "tavern-main-panel";

    static void load();
    // Below GetGodRoleOpenLevel a red prompt and nothing else; otherwise the tutorial hears of
    // the tap and the tavern opens (nothing while it is open).
    static void show();
    static void open();

    // The redraws the hero gain panel and the reveal ask for; each does nothing while the
    // tavern is not open.
    static void updateAll();
    static void updateLeftItem();
    static void updateCenterItem();
    static void updateRightItem();
    static void updateResPanel();
    // What a draw of that kind changed: the bar, then the token card (a token draw), the cash
    // and ten-draw cards (a cash draw) or the ten-draw card (a ten-draw).
    static void redrawAfterDraw(RecruitKind kind);
};

// Loads the tavern's module and shows it (the city's building, the formation's and the defeat
// screen's links).
void openTavern();

// The cash card's guarantee line for the cash round and the cash draws made in it.
std::string guaranteeText(std::int64_t round, std::int64_t count);

}  // namespace vestrano
