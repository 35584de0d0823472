#pragma once
// The two pop-ups that name what a red envelope draw (or a trial star) has just won; the
// awards are the player's already, these only show them. The single-award pop-up shows one
// award under a caption of where it was won; the several-awards pop-up fills its numbered
// cells with the awards of a list whose count is above 0, in the list's order.
#include <string>

#include "vestrano/state/object_enums.h"
#include "vestrano/state/user_data.h"

namespace vestrano {

class RedBagAwardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/red_bag_award_panel";
    static constexpr const char* kScreenName = "red-bag-award-panel-vst";
    static constexpr const char* kLayout = "panel/red_bag_award_panel.json";
    static void load();
    static RedBagAwardPanel& instance();
    static void close();
};

class RedBagMoreAwardPanel {
public:
    static constexpr const char* kModulePath = "vestrano/panel/legion/red_bag_more_award_panel";
    static constexpr const char* kScreenName = "red-bag-more-award-panel-vst";
    static constexpr const char* kLayout = "panel/red_bag_more_award_panel.json";
    static void load();
    static RedBagMoreAwardPanel& instance();
    static void close();
};

// The single-award pop-up of an award string ("" shows an empty cell that opens no tip).
void redbagAwardPanel(const std::string& awardStr, RED_AWARD_OPEN_TYPE where);
// The several-awards pop-up of an award list. Awards beyond the layout's cells are logged.
void redbagMoreAwardPanel(const AwardList& awards);

}  // namespace vestrano
