#pragma once
// The player object and the stores as one JSON value: what a check compares before and after
// a reply to prove that the reply changed nothing (the reply table test, the command fuzzer).
// It reads only what a reply can change: the player's values and self object, the owned
// objects, the account records, the farm time, the key-value store, the values the system
// holds itself (pills, heads, guild and mark records, the gold mines), the chat pools, the news list, the
// notice board's clock and the number of calls into work not built yet.
#include "host/headless/headless_host.h"
#include "host/json.h"

namespace sim {

[[nodiscard]] host::Json stateSnapshot(host::headless::HeadlessHost& host);

}  // namespace sim
