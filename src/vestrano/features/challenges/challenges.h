#pragma once
// What the other features use of this one.
#include "vestrano/features/challenges/gauntlet_screen.h"
