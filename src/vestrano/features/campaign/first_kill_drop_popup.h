#pragma once
// The first-kill drop popup ("duplicate-first-kill-panel-vst"): the item the first kill of a
// campaign stage gave, announced over the map; a tap anywhere closes it and runs the caller's
// callback (the map flies the item into its hero button).
#include <functional>

#include "vestrano/state/game_data.h"

namespace vestrano {

class DuplicateFirstKillDropPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/duplicate/first_kill_drop_panel";
    static constexpr const char* kScreenName = "duplicate-first-kill-panel-vst";
    static void load();
    // `dropData` is the stage's successgoal.dat row; `callback` (optional) runs once the tap
    // has hidden the popup.
    static void show(const RowPtr& dropData, std::function<void()> callback = {});
};

}  // namespace vestrano
