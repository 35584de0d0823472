#pragma once
// The digest of the state a session ends in: the key-value store, the player object and what
// the window shows (the shown screens' trees, the top view, the prompts on screen, the open
// message box). A replay reaches the same digest exactly when it ends in the same state.
#include "host/headless/headless_host.h"
#include "host/json.h"

namespace sim {

// {"kv": <digest>, "player": <digest>, "screens": <digest>, "shown": [screen names]}.
[[nodiscard]] host::Json endDigest(host::headless::HeadlessHost& host);

// What differs between a recorded digest and a reached one, in a sentence; "" when nothing.
// A part the record does not hold is not compared.
[[nodiscard]] std::string digestDifference(const host::Json& recorded, const host::Json& reached);

// The store as its file holds it: {"text": {...}, "integer": {...}}.
[[nodiscard]] host::Json storeContent(const host::headless::KvStore& store);

}  // namespace sim
