#pragma once
// What the other features use of the purchases: the food and gold purchases, the recharge screen
// and the VIP board, which every screen short of food, gold or cash opens.
#include "vestrano/features/purchases/buy_food_screen.h"
#include "vestrano/features/purchases/buy_gold_screen.h"
#include "vestrano/features/purchases/recharge_screen.h"
#include "vestrano/features/purchases/vip_board.h"
