#pragma once
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

// The guild war's requests, module `legionwar`.
void addGuildWarCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
