#pragma once
// What the other features use of this one.
#include "vestrano/features/tower/tower_screen.h"
