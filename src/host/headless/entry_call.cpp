/*
 * Looks an entry up by name and runs it under the trap, reporting a missing one on the console.
 */
#include "host/headless/entry_call.h"

namespace host::headless {

host::Json callSystemEntry(host::Entries& entries, host::Trap& trap, host::Console& console, std::string_view who,
                           const std::string& name, const host::Json& args, bool* called) {
    host::Json result;
    // Cleared first so the early return reports false too.
    if (called != nullptr) *called = false;
    if (!entries.has(name)) {
        console.show("host: " + (who.empty() ? std::string() : std::string(who) + ": ") + "no entry named " + name);
        return result;
    }
    // A call that raises never reaches the assignment, leaving result null.
    const bool ok = trap.guard("entry " + name, [&] { result = entries.call(name, args); });
    if (called != nullptr) *called = ok;
    return result;
}

}  // namespace host::headless
