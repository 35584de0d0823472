#pragma once
// What the other features use of this one.
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
