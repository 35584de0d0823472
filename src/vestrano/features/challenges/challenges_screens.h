#pragma once
// The challenge activities' lines of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addChallengesScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
