#pragma once
// The guild war's rows of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addGuildWarScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
