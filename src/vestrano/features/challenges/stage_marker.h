#pragma once
// The stage marker of the gauntlet's and the prince's strips: it bobs up and down and, each
// bob, sends out an echo that swells and fades.
#include <functional>

#include "host/typed_widget.h"

namespace vestrano::challenges {

// `marker` bobs for as long as it lives; `echo` is the screen's call of `restartEcho`, guarded
// by the screen.
void bobMarker(host::ui::ImageView& marker, std::function<void()> echo);
// The echo shown whole again and sent out once.
void restartEcho(host::ui::ImageView& echo);

}  // namespace vestrano::challenges
