#pragma once
// The colour the system hands to the host (prompt lines, label fonts, name colours): the widget
// tree's RGB colour under a shorter name, so that colours pass between families unconverted.
#include "host/widget.h"

namespace host {

using Color = Color3;

inline constexpr Color kWhite{255, 255, 255};

}  // namespace host
