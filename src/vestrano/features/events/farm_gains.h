#pragma once
// What a grain harvest shows, from the farm and from its harvest popup alike: the food gained as
// a green prompt with the grain shower over the farm's picture, or the red "come back later".
#include "host/widget.h"
#include "vestrano/features/events/farm_commands.h"

namespace vestrano::farm {

void showHarvest(const Harvested& harvested, const host::Widget& picture);
void showHarvestFailed();

}  // namespace vestrano::farm
