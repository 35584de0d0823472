#pragma once
// The events and rewards' lines of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addEventsScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
