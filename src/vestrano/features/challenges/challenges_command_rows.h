#pragma once
// The challenge activities' rows of the command table.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addChallengesCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
