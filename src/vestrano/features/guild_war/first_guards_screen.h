#pragma once
// The guild's members, from whom exactly ten first guards are chosen for the sign-up: by post
// (the leader first), then by fight force (highest first), members alike in both by uid. The
// count has no cap while choosing; confirming with fewer or more than ten is refused in a red
// prompt, and ten send the sign-up and close the list at once. The chosen marks live only in
// the open list.
#include <cstdint>
#include <string>
#include <vector>

#include "vestrano/runtime/screen_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

class LegionWarDefenceListPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion_war/view/legion_war_defence_list_panel";
    static constexpr const char* kScreenName = "legion-war-defence-list-panel-for-vst";
    static constexpr const char* kLayout = "panel/legion_war_defence_list_panel.json";
    static constexpr double kRowStep = 54;
    static constexpr double kRowX = 326;

    // One member's row.
    struct Row {
        std::int64_t uid = 0;
        std::int64_t lv = 0;
        std::string name;
        std::int64_t place = 7;
        std::int64_t fightforce = 0;
        bool select = false;
    };
    // The rows of a guild record's member list (keyed by uid as a whole number; a key that is
    // no uid or an entry that is no record is skipped), sorted.
    static std::vector<Row> rowsOf(const Json& memberList);

    static void load();
    static void show();
    [[nodiscard]] static bool isPanelOpening();
    static void close(ZUQ_HIDE mode = ZUQ_HIDE::SMART_HIDE);
};

}  // namespace vestrano
