#pragma once
// The screen table's rows (ui/screen_table.h) of the tutorial's screens, kept beside them.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

// Appends the rows, in their order.
void addTutorialScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
