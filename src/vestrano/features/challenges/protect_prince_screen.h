#pragma once
// Protect the prince's main screen: the day's five waves on a track, the next wave's boss and
// food price, the protect button that leads to the difficulty picker. It asks the server for
// the day's count every time it opens, which is how a new day reaches the client.
#include "host/widget.h"
#include "vestrano/features/challenges/protect_rules.h"

namespace vestrano {

class ProtectPrincePanel {
public:
    static constexpr const char* kModulePath = protect::kMainModule;
    static constexpr const char* kScreenName = "protect-prince-panel";
    static void load();
    static ProtectPrincePanel& instance();

    // From the activity hall and the daily tasks' go-to (each checks the open level itself):
    // the screen on the stored count, then the server's count.
    static void enter();
    // Nothing calls it; the mode reports itself inactive.
    static bool isActive() { return false; }
    // The protect button of the main screen that is alive; none without one.
    static host::Widget protectBtn();
};

}  // namespace vestrano
