#pragma once
// What the other features use of the bag: the bag opened on a page (`openBag`), the information
// screens of a card, an unworn piece and a gem, the bag's lists and its unworn tally (the city's
// smelting dot), and the item requests.
#include "vestrano/features/bag/bag_item_commands.h"
#include "vestrano/features/bag/bag_lists.h"
#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
