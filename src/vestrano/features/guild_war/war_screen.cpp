/*
 * Loading the war screens' base creates its module state.
 */
#include "vestrano/features/guild_war/war_screen.h"

#include "vestrano/runtime/module.h"

namespace vestrano {

void LegionWarView::load() { ModuleState<LegionWarView>::create(); }

}  // namespace vestrano
