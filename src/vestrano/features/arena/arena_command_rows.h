#pragma once
// The arena's rows of the command table (app/command_table.h).
#include <vector>

namespace vestrano {

struct CommandEntry;
void addArenaCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
