#pragma once
// The new-function splash: when the tutorial opens a feature of the main city it shows the
// feature's icon over two turning light rays; the player's tap sends the icon flying into the
// feature's button, and its arrival completes the step's `OpenSystem` action.
//
// It covers the screen under it, so that screen shows again when the splash closes and runs
// the tutorial's check sequence: the step goes on.
#include <string>

#include "host/widget.h"

namespace vestrano {

class OpenNewFunctionPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/player_guide/open_new_function_panel";
    static constexpr const char* kScreenName = "open-new-function-panel-in-vst";
    static constexpr double kFlightSeconds = 0.8;
    static constexpr double kLightTurnSeconds = 10;

    static void load();
    static OpenNewFunctionPanel& instance();

    // Shows the splash of function `funcID`, or lays the shown one out for it.
    static void open(int funcID);

    // The icon of a function id, or "" for the layout's own picture.
    [[nodiscard]] static std::string iconOf(int funcID);
    // The button the icon flies into, fetched when the player taps; none for an id without
    // one or a button not built.
    [[nodiscard]] static host::Widget targetOf(int funcID);
};

}  // namespace vestrano
