#pragma once
// One row of the command table (app/command_table.h): a command the system sends, with a sample
// of it and a reply the server could give that sample. The features write their own rows.
#include <functional>
#include <string_view>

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

}  // namespace vestrano
