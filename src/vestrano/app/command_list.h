#pragma once
// The system's command table: the rows every feature hands over, listed feature by feature.
// Start-up installs it (useSystemTables, module_table.h).
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

[[nodiscard]] std::vector<CommandEntry> systemCommands();

}  // namespace vestrano
