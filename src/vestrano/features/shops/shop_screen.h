#pragma once
// The general shop's screen: the goods in a grid of cells, each bought with one tap, the
// buy-all and refresh buttons. The goods, their rules and the shop's commands are in
// shop_commands.h.
#include "vestrano/features/shops/shop_commands.h"

namespace vestrano {

// Loads the shop's module when needed and opens the shop.
void openShop();

}  // namespace vestrano
