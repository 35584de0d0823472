#pragma once
// The system's screen table: the rows every feature hands over, listed feature by feature.
// Start-up installs it (useSystemTables, module_table.h).
#include <vector>

#include "vestrano/ui/screen_table.h"

namespace vestrano {

[[nodiscard]] std::vector<ScreenEntry> systemScreens();

}  // namespace vestrano
