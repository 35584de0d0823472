#pragma once
// What the other features use of this one.
#include "vestrano/features/heroes/bonds_tab.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/heroes/hero_hub_rules.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
