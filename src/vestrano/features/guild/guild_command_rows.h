#pragma once
// The guild's rows of the command table.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addGuildCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
