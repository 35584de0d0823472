#pragma once
// The screen table's rows (ui/screen_table.h) of the screens of ui/ that several features
// open, kept beside those screens.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

// Appends the rows, in their order.
void addSharedScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
