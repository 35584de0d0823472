#pragma once
// The arena's rows of the screen table (ui/screen_table.h).
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addArenaScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
