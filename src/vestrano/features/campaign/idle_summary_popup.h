#pragma once
// The summary popup of an idle claim or an instant idle ("HookRewardPanel"): the header (idle
// time, fights and, when the server fought more, the extra fights) in one list, the reward
// lines in the other. When it hides, every line from the third on flies up the screen as a
// prompt; closing it refreshes the main city.
#include <string>
#include <vector>

namespace vestrano {

class HookRewardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/hook_reward_panel";
    static constexpr const char* kScreenName = "HookRewardPanel";
    static void load();
    // Builds a new popup each call. `isUp`: the header has three lines (else two).
    static void show(std::vector<std::string> lines, bool isUp);
};

}  // namespace vestrano
