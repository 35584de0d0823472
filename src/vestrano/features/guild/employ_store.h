#pragma once
// The mercenaries' store: the slots of the last reply. The commands write it and the screens draw from it; it is made afresh whenever
// the module is loaded, so a reload starts from nothing fetched.
#include "vestrano/features/guild/employ_commands.h"

namespace vestrano {

class EmployStore {
public:
    static constexpr const char* kModulePath = kEmployModule;

    static void load();
    static void destroy();
    // Raises when the module is not loaded.
    static employ::SlotMap& slots();

    employ::SlotMap value;
};

}  // namespace vestrano
