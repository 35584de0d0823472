#pragma once
// What the picker and the inherit prompt show and tell once a wear went through: the awards,
// the hero's changed attributes, the equip sound, the bus messages for the hub, the hero list
// and the set screen, and the tutorial's goal.
#include <cstdint>
#include <string>

#include "vestrano/features/equipment/equip_commands.h"

namespace vestrano {

// The award lines (when the reply had awards). Run first, whatever else happens.
void showWearAwards(const Worn& worn);
// The hero or the piece left the store before the reply: the hub redraws from the store.
void wearLost();
// The attribute lines against the record before, and the equip sound.
void showWearChange(const WearPlan& plan, const Worn& worn);

enum class WearRoad {
    Picker,         // the picker's own wear
    PromptPlain,    // the prompt's wear without inheritance
    PromptInherit,  // the prompt's wear with inheritance
};
// The bus messages in the road's order, then the tutorial's "WearEquip".
void announceWear(const WearPlan& plan, WearRoad road);

}  // namespace vestrano
