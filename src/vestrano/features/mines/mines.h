#pragma once
// What the other features use of the gold mines: the way in (`enterGoldMine`).
#include "vestrano/features/mines/mine_manager.h"
