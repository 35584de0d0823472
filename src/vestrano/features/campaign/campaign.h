#pragma once
// What the other features use of the campaign: the campaign map (opened, or found open), the
// idle-reward claims, and the food and full-bag checks before a stage's fight.
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/stage_checks.h"
