#pragma once
// What the other features use of the heroes: the hero hub and its rules, the hero list, the bonds,
// the hero cards' swap list, the hero gifts, the quality-up result, the training seats and the
// roster requests.
#include "vestrano/features/heroes/bonds_tab.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/features/heroes/hero_hub_rules.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/roster_commands.h"
#include "vestrano/features/heroes/training_seats_screen.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
