#pragma once
// The mercenaries' and the guild trial's rows of the screen table.
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

void addEmployTrialScreens(std::vector<ScreenEntry>& table);

}  // namespace vestrano
