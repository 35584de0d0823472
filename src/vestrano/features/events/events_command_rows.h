#pragma once
// The events' rows of the command table.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addEventsCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
