#pragma once
// The tower's treasure shop screen. The goods, their rules and the shop's commands are in
// treasure_shop_commands.h.
#include "vestrano/features/tower/treasure_shop_commands.h"
