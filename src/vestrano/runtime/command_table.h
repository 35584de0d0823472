#pragma once
// Every command the system sends (runtime/command.h) by its server module and act, so that a
// check can tell a request of the system from a typing mistake, and the reply table test can play
// each command against broken replies.
//
// The rows live beside their commands: each feature hands its rows over in one function
// (`features/<f>/<f>_command_rows.h`, `add<F>Commands`), the commands of the shared stores in
// `state/state_command_rows.h`, and app/command_list.cpp lists them in order. Start-up installs
// that table here (`useCommandTable`), the way the module table is installed in the loader.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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
    // Whether the command tests conditions of its own before it is sent (a `check()`).
    bool checks = false;
    // The sample's check, as it stands now.
    std::function<std::optional<Refusal>()> check = {};
    // Sends the sample through `sendCommand` as any sender outside a screen does; `done` hears
    // whether a reply was applied.
    std::function<void(LifeRef life, std::function<void(bool applied)> done)> send = {};
};

// Whether `Cmd` has a check of its own rather than the base's, which refuses nothing.
template <class Cmd>
inline constexpr bool hasOwnCheck =
    !std::is_same_v<decltype(&Cmd::check), decltype(&Command<Cmd, typename Cmd::ResultType>::check)>;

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

// One row: the command's own description, how to make the sample, and the sample's reply.
template <class Cmd, class Make>
CommandEntry commandRow(Make make, const char* sampleReply) {
    return {&Cmd::kInfo,
            [make](std::string_view text) { return make().settle(text).applied(); },
            sampleReply,
            commandTypeName<Cmd>(),
            hasOwnCheck<Cmd>,
            [make] { return make().check(); },
            [make](LifeRef life, std::function<void(bool)> done) {
                sendCommand(make(), std::move(life), [done = std::move(done)](const SettledOf<Cmd>& s) { done(s.applied()); });
            }};
}

// Installs the table every later look-up reads; references to entries of the table it replaces
// end.
void useCommandTable(std::vector<CommandEntry> table);

// The installed table, in its order; empty before one is installed.
[[nodiscard]] const std::vector<CommandEntry>& commandTable();
// The command of that server module and act, or nullptr. Where one act has several commands
// (told apart by their in-flight keys), the first row.
[[nodiscard]] const CommandEntry* findCommand(std::string_view mod, std::string_view act);

}  // namespace vestrano
