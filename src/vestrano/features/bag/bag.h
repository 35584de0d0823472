#pragma once
// What the other features use of this one.
#include "vestrano/features/bag/bag_item_commands.h"
#include "vestrano/features/bag/bag_lists.h"
#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/card_info_screen.h"
#include "vestrano/features/bag/equipment_info_screen.h"
#include "vestrano/features/bag/gem_upgrade_screen.h"
