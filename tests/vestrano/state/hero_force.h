#pragma once
// Heroes for screen tests whose order by fight force matters: the force a hero's base gives
// with nothing worn is four times its attack.
#include "host/headless/objects.h"

namespace vestrano::testing {

inline host::headless::Attributes withForce(double force) {
    host::headless::Attributes base;
    base.attack = force / 4;
    return base;
}

}  // namespace vestrano::testing
