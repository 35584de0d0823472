#pragma once
// The hero-piece shop's screen: six cells of goods, the renewal time and the refresh. The
// goods, their rules and the shop's commands are in hero_shop_commands.h.
#include "vestrano/features/shops/hero_shop_commands.h"

namespace vestrano {

// Loads the shop's module when needed and opens the shop.
void openPieceShop();

}  // namespace vestrano
