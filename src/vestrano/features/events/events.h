#pragma once
// What the other features use of this one.
#include "vestrano/features/events/accumulated_recharge_rules.h"
#include "vestrano/features/events/accumulated_recharge_screen.h"
#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/events/events_screens.h"
#include "vestrano/features/events/farm_screen.h"
