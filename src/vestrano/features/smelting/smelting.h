#pragma once
// What the other features use of this one.
#include "vestrano/features/smelting/smelting_screen.h"
