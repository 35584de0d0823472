#pragma once
// What the other features use of the tavern: the tavern (`openTavern`) and the recruitable-hero
// gallery (`openRoleIdentify`).
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/features/tavern/tavern_screen.h"
