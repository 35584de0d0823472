#pragma once
// One row of the command table (vestrano/app/command_table.h): a command's description, how to
// play a reply through one made with sample arguments, and that sample's reply. Features write
// their rows with `commandRow`.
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

// The row of `Cmd`: `make` gives the sample command.
template <class Cmd, class Make>
CommandEntry commandRow(Make make, const char* sampleReply) {
    return {&Cmd::kInfo, [make](std::string_view text) { return make().settle(text).applied(); }, sampleReply};
}

}  // namespace vestrano
