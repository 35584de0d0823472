#pragma once
// What the other features use of this one.
#include "vestrano/features/purchases/buy_food_screen.h"
#include "vestrano/features/purchases/buy_gold_screen.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/purchases/vip_board.h"
