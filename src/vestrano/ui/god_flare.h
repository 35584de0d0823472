#pragma once
// The sparkle a god item's icon carries wherever a cell or row shows it.
#include "host/widget.h"

namespace vestrano {

// The tag and drawing order of the sparkle under its frame.
inline constexpr int kGodFlareTag = 2015;

// A god item's frame gets one sparkle (a second call adds none); any other item's frame loses it.
void showGodFlare(host::Widget frame, bool god);

}  // namespace vestrano
