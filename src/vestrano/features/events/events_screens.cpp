#include "vestrano/features/events/events_screens.h"

#include "vestrano/features/events/activity_hall.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void addEventsScreens(std::vector<ScreenEntry>& table) {
    // The board of the argument (the play hall by default) on the sample table.
    table.push_back({ActivityHallPanel::kScreenName, ActivityHallPanel::kModulePath,
                     [](const Json& args) {
                         requireModule(ActivityHallPanel::kModulePath);
                         genActivityHall(static_cast<int>(intField(args, "board", 1)));
                     },
                     Json{{"board", 1}}, "ActivityHallPanelScreen"});
}

}  // namespace vestrano
