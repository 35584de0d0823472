#pragma once
// What the other features use of the profile: the profile screen and the name dialog.
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/profile/profile_screen.h"
