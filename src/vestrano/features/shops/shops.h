#pragma once
// What the other features use of the shops: the general shop (`openShop`), the hero-piece shop
// (`openPieceShop`), the gift-code entry and the new-server targets.
#include "vestrano/features/shops/gift_code_screen.h"
#include "vestrano/features/shops/hero_shop_screen.h"
#include "vestrano/features/shops/gift_packs_screen.h"
#include "vestrano/features/shops/shop_screen.h"
