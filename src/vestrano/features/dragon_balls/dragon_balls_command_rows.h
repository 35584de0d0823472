#pragma once
// The command table's rows (runtime/command_table.h) of the dragon balls' commands, kept beside them.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

// Appends the rows, in their order.
void addDragonBallsCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
