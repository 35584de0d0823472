#pragma once
// The pop-up of a filled formation slot: exchange its hero, or take him off. It only reports
// the choice ("exchange" or "putdown") to whoever opened it.
#include <functional>
#include <string>

namespace vestrano {

class EmBattleBtnPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/embattle/embattle_btn_panel";
    static constexpr const char* kScreenName = "embattle-btn-panel";
    static constexpr const char* kLayout = "panel/embattle_btn_panel.json";

    static void load();
    // `callback` (may be empty) receives the choice; a tap on the background closes without one.
    static void show(std::function<void(const std::string& choice)> callback = {});
};

}  // namespace vestrano
