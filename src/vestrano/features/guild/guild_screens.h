#pragma once
// The guild's rows of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addGuildScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
