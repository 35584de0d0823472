#pragma once
// The guild dungeon's rows of the command table.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addDungeonCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
