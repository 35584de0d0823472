#pragma once
// What the other features use of this one.
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_reward_manager.h"
#include "vestrano/features/campaign/stage_checks.h"
