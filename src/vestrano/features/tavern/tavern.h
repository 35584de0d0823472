#pragma once
// What the other features use of the tavern: the tavern (`openTavern`) and the recruitable-hero
// gallery (`openRoleIdentify`), and the hero gain screen a single draw or a combined hero opens.
#include "vestrano/features/tavern/hero_gain_screen.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
