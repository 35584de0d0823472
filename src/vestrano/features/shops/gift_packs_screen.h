#pragma once
// The gift packs' screen: the packs listed, claimable ones first, each claimed with one tap.
// The claim state, its reading and the commands are in gift_pack_commands.h.
#include "vestrano/features/shops/gift_pack_commands.h"

namespace vestrano {

// Loads the module when needed and shows the gift packs.
void showGiftPacks();

}  // namespace vestrano
