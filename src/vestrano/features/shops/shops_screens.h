#pragma once
// The screen table's rows (ui/screen_table.h) of the shops' screens, kept beside them.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

// Appends the rows, in their order.
void addShopsScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
