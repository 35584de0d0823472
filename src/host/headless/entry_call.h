#pragma once
// How the headless host calls a system entry point by name.
#include <string>
#include <string_view>

#include "host/console.h"
#include "host/entries.h"
#include "host/json.h"
#include "host/trap.h"

namespace host::headless {

// Calls `name` as one host call under the trap, when the system has registered it; otherwise
// logs "host: <who>: no entry named <name>" ("host: no entry named <name>" without a `who`).
// The result is null when the entry is missing or raised; `called` tells whether it ran cleanly.
host::Json callSystemEntry(host::Entries& entries, host::Trap& trap, host::Console& console, std::string_view who,
                           const std::string& name, const host::Json& args, bool* called = nullptr);

}  // namespace host::headless
