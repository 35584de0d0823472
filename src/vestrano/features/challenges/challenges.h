#pragma once
// What the other features use of this one.
#include "vestrano/features/challenges/gauntlet_screen.h"
#include "vestrano/features/challenges/protect_challenge_screen.h"
#include "vestrano/features/challenges/protect_prince_screen.h"
#include "vestrano/features/challenges/protect_select_screen.h"
