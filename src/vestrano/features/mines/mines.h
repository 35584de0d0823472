#pragma once
// What the other features use of this one.
#include "vestrano/features/mines/mine_manager.h"
