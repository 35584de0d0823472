/*
 * Loads the fortune god's module before opening it, since open raises without it.
 */
#include "vestrano/features/events/fortune_god_startup.h"

#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/runtime/loader.h"

namespace vestrano {

void ShowGetGoldPanel() {
    requireModule(GetGoldPanel::kModulePath);
    GetGoldPanel::open();
}

}  // namespace vestrano
