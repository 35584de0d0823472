#pragma once
// What the other features use of this one.
#include "vestrano/features/profile/name_dialog.h"
#include "vestrano/features/profile/profile_screen.h"
