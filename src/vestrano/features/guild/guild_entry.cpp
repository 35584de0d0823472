/*
 * Sends the guild fetch and picks the next screen from its settled result, with `enterGuild`
 * making sure the module is there first.
 */
#include "vestrano/features/guild/guild_entry.h"

#include <string_view>

#include "vestrano/features/guild/guild_commands.h"
#include "vestrano/features/guild/my_guild_screen.h"
#include "vestrano/features/guild/no_guild_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

// Stops the build if the two constants that name this module drift apart.
static_assert(std::string_view(LegionMgr::kModulePath) == kGuildEntryModule);

void LegionMgr::load() { ModuleState<LegionMgr>::create(); }

void LegionMgr::sendGetMessage() {
    sendCommand(LegionGet(), ModuleState<LegionMgr>::loadRef(), [](const SettledOf<LegionGet>& settled) {
        if (!settled.applied()) return;
        if (!settled.result->inGuild()) {
            requireModule(LegionMainPanel::kModulePath);
            LegionMainPanel::open();
        } else {
            openMyGuild();
        }
    });
}

void enterGuild() {
    // Must come first: the fetch takes its load reference from this module's state.
    requireModule(LegionMgr::kModulePath);
    LegionMgr::sendGetMessage();
}

}  // namespace vestrano
