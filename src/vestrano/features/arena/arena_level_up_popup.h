#pragma once
// The pop-up that tells of a rise in arena level and the honour that came with it; its button
// repeats the honour as a green prompt and closes it. It applies nothing: the honour was added
// when the fight's reply came. Each call builds a pop-up of its own.
#include "vestrano/state/user_data.h"

namespace vestrano {

class RankLvupPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/rank/rank_lvup_panel";
    static constexpr const char* kScreenName = "rank-lvup-panel";
    static constexpr const char* kLayout = "panel/rank_lvup_panel.json";
    static void load();

    // `award`: the display record of the honour (UserData::getAward of "user.honor:<count>").
    static void show(const Award& award);
};

}  // namespace vestrano
