#pragma once
// What one screen shows, as a session record keeps it: the texts and images of its visible
// widgets by name path, and a digest of its whole tree (places, sizes, colours, visibility), so
// that a replay finds where a screen differs and says which widget shows what instead.
#include <string>

#include "host/console.h"
#include "host/json.h"
#include "host/window_manager.h"

namespace sim {

// {"name": screen name, "digest": 16 hex digits, "shows": {"bg/list/#2/name_tx": {"text": ..,
// "image": ..}}}, every text masked as the console masks secrets. A widget is named by the names
// from the screen's root, a "#N" step where its name is not its alone among its siblings (its row
// where a cell list numbered it).
[[nodiscard]] host::Json screenContent(const host::SceneObject& screen, const host::Console& console);

// What differs between a recorded screen's content and one reached, "shows otherwise:" and a few
// lines naming the widgets with the new and the recorded texts or images (or that only places,
// sizes or colours differ); "" when the digests agree.
[[nodiscard]] std::string contentDifference(const host::Json& recorded, const host::Json& reached);

}  // namespace sim
