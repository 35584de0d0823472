#pragma once
// The gift-code screen: the player types a code and sends it. The host's answer, its reading
// and the command are in gift_code_commands.h.
#include "vestrano/features/shops/gift_code_commands.h"

namespace vestrano {

// Opens the gift-code screen.
void genExchangeCDKeyPanel();

}  // namespace vestrano
