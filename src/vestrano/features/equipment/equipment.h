#pragma once
// What the other features use of the equipment: the tabs the hero hub and the bag's equipment
// information embed (equipment, gems, wash, strengthening, feeding, inheritance), the equipment
// and gem pickers with the pickers' row pool, the drawing of gem holes, and the wear, sale and gem
// requests.
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/equipment/equip_sale_commands.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/equipment_tab.h"
#include "vestrano/features/equipment/feeding_tab.h"
#include "vestrano/features/equipment/gem_commands.h"
#include "vestrano/features/equipment/gem_holes.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/features/equipment/gems_tab.h"
#include "vestrano/features/equipment/inheritance_tab.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/features/equipment/strengthening_tab.h"
#include "vestrano/features/equipment/wash_tab.h"
