#pragma once
// The forge's store: the offer of the day as the last offer reply or reroll gave it (a date
// of -1 once it was bought, so the next opening asks for a new one). Kept while the forge's
// module is loaded; only successful offer replies and purchases change it.
#include "vestrano/features/smelting/forge_commands.h"

namespace vestrano {

class ForgeStore {
public:
    static constexpr const char* kModulePath = kForgeModule;

    static void load();
    static void destroy();
    [[nodiscard]] static bool exists();
    // Raises when the forge's module is not loaded.
    static ForgeOffer& offer();

    ForgeOffer value;
};

}  // namespace vestrano
