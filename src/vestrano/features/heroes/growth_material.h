#pragma once
// A material as the growth screens show it (the growth material, the training pills, the troop
// tally): the player's record when one is held, else its material.dat row with a count of 0,
// since the player's store keeps no record of what is not held.
#include <cstdint>
#include <string>

#include "host/color.h"

namespace vestrano {

struct MaterialView {
    std::int64_t id = 0;
    std::int64_t count = 0;
    std::string name, icon, desc;
    host::Color color{255, 255, 255};
    bool known = false;  // held, or described by a material.dat row
};

// Logs once per call when neither a record nor a row knows `id`.
[[nodiscard]] MaterialView materialView(std::int64_t id);

}  // namespace vestrano
