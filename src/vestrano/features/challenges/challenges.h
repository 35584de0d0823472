#pragma once
// What the other features use of this one.
#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
