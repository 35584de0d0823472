#pragma once
// The guild dungeon's rows of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addDungeonScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
