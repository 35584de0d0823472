#pragma once
// What the other features use of the tower: the tower screen.
#include "vestrano/features/tower/tower_screen.h"
