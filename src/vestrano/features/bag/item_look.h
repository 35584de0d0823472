#pragma once
// How the bag's item screens show one material or gem: from the held object when the player
// holds it, else from its table row with a count of 0 (the hero-piece shop and a screen opened
// on an item used up meanwhile show it so).
#include <cstdint>
#include <optional>
#include <string>

#include "host/color.h"
#include "vestrano/state/game_data.h"

namespace vestrano {

struct ItemLook {
    RowPtr row;  // material.dat or gem.dat
    std::string frame, icon, name, colour, desc;
    host::Color nameColor;
    std::int64_t count = 0;
    std::int64_t price = 0;  // the host's sale price of one
    bool held = false;
};

// None for a kind other than "material" and "gem", or an id without its table row.
std::optional<ItemLook> itemLook(std::int64_t id, const std::string& type);

}  // namespace vestrano
