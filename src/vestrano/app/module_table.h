#pragma once
// The system's modules: every module path with its load function, in the order of the groups.
#include "vestrano/runtime/loader.h"

namespace vestrano {

ModuleTable systemModules();

// Installs the system's table and runs start-up, as the host does when the system starts.
void bootSystem();

// Brings the whole system back to nothing: the state of every module (of the installed table
// and of the system's own), the seams' record and the loaded set. Tests end with it.
void tearDownSystem();

}  // namespace vestrano
