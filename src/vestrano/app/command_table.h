#pragma once
// Every command the system sends (vestrano/runtime/command.h), written out like the module table, so
// that a check can tell a request of the system from a typing mistake, and the reply table
// test can play each command against broken replies. A feature adds its commands here.
#include <functional>
#include <string_view>
#include <vector>

#include "vestrano/runtime/command.h"

namespace vestrano {

struct CommandEntry {
    const CommandInfo* info;
    // Plays one reply text through a command of this kind made with sample arguments (on the
    // sample pack after its login): true when the command applied the reply.
    std::function<bool(std::string_view replyText)> play;
    // The whole text of a reply the server could give the sample, one that applies.
    const char* sampleReply;
};

[[nodiscard]] const std::vector<CommandEntry>& commandTable();
// The command of that server module and act, or nullptr.
[[nodiscard]] const CommandEntry* findCommand(std::string_view mod, std::string_view act);

}  // namespace vestrano
