#pragma once
// The command table's rows (runtime/command_table.h) of the shops' commands, kept beside them.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

// Appends the rows, in their order.
void addShopsCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
