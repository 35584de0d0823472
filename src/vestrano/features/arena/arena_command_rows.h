#pragma once
// The arena's rows of the command table (runtime/command_table.h).
#include <vector>

namespace vestrano {

struct CommandEntry;
void addArenaCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
