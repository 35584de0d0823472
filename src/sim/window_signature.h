#pragma once
// What a picture of the window is drawn from, without drawing it: the shown screens in drawing
// order, and a text that changes whenever a picture would.
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"

namespace sim {

// Shown screens bottom first: by when they were shown, across layers, as the window manager
// orders its front; overlays above them all.
[[nodiscard]] std::vector<std::shared_ptr<host::Screen>> screensInDrawingOrder(host::headless::HeadlessHost& host);

// A text that changes whenever a picture of the window would change (the trees of the shown
// screens and of the top view, the prompts on screen, the open message box).
[[nodiscard]] std::string screenSignature(host::headless::HeadlessHost& host);

}  // namespace sim
