#pragma once
// What effects place on a screen: a sprite of a texture centred on a point of its parent, and
// the host's named effects.
#include <string>

#include "host/widget.h"

namespace vestrano {

// Made, sized (a headless texture has no size of its own) and added under `parent` at `z`.
host::Widget addEffectSprite(host::Widget parent, const std::string& texture, host::Point at, int z, host::Size size);

// The host's effect widget playing the named effect once at `at` of `parent`; it removes itself
// when it has played.
void playHostEffect(host::Widget parent, const std::string& name, host::Point at);

}  // namespace vestrano
