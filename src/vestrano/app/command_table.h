#pragma once
// Every command the system sends (vestrano/command.h), written out like the module table, so
// that a check can tell a request of the system from a typing mistake, and the reply table
// test can play each command against broken replies. A feature adds its commands here.
#include <functional>
#include <string_view>
#include <vector>

#include "vestrano/runtime/command.h"
#include "vestrano/runtime/command_entry.h"

namespace vestrano {

[[nodiscard]] const std::vector<CommandEntry>& commandTable();
// The command of that server module and act, or nullptr.
[[nodiscard]] const CommandEntry* findCommand(std::string_view mod, std::string_view act);

}  // namespace vestrano
