#pragma once
// The star-milestone hero gifts' screen. The gifts, the server's state and the commands are
// in hero_gift_commands.h.
#include "vestrano/features/heroes/hero_gift_commands.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {

// Loads the module when needed and shows the gifts.
void showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE enterType);

}  // namespace vestrano
