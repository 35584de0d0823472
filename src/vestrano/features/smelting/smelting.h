#pragma once
// What the other features use of smelting: the smelting screen (`openSmelting`).
#include "vestrano/features/smelting/smelting_screen.h"
