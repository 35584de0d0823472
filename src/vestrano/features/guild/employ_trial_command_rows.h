#pragma once
// The mercenaries' and the guild trial's rows of the command table.
#include <vector>

#include "vestrano/runtime/command_table.h"

namespace vestrano {

void addEmployTrialCommands(std::vector<CommandEntry>& table);

}  // namespace vestrano
