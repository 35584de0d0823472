#pragma once
// The new-server targets' screen: the day tabs, the three targets and the VIP reward of the
// day shown. The event's days, its statuses and the commands are in
// new_server_target_commands.h.
#include "vestrano/features/shops/new_server_target_commands.h"

namespace vestrano {

void genGiftsPanel();
bool genGiftsIsOpen();
void updateAllStatusForCurrency();

}  // namespace vestrano
