#pragma once
// Every command the system sends (vestrano/command.h), written out like the module table, so
// that a check can tell a request of the system from a typing mistake, and the reply table
// test can play each command against broken replies. A feature adds its commands here.
#include <functional>
#include <string>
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
    // The command's type name ("HarvestFood"), for the lists a designer reads; "" when unknown.
    std::string name = {};
};

// The unqualified name of a type, as the compiler spells it ("HarvestFood").
template <class T>
[[nodiscard]] std::string commandTypeName() {
    const std::string_view whole = __PRETTY_FUNCTION__;
    const auto from = whole.find("T = ");
    if (from == std::string_view::npos) return {};
    std::string_view name = whole.substr(from + 4);
    name = name.substr(0, name.find_first_of(";]"));
    if (const auto last = name.rfind("::"); last != std::string_view::npos) name.remove_prefix(last + 2);
    return std::string(name);
}

[[nodiscard]] const std::vector<CommandEntry>& commandTable();
// The command of that server module and act, or nullptr.
[[nodiscard]] const CommandEntry* findCommand(std::string_view mod, std::string_view act);

}  // namespace vestrano
