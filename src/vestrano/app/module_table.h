#pragma once
// The system's modules: every module path with its load function, in the order of the groups.
#include "vestrano/runtime/loader.h"

namespace vestrano {

ModuleTable systemModules();

// Installs the system's screen table (screen_list.h) and command table (command_list.h), each
// unless a table is installed already. They are built from constants, so one install serves the
// whole process and an entry found once stays valid over every later start-up and teardown.
// Start-up calls it; so does a tool or a test that looks a screen or a command up without
// starting the system.
void useSystemTables();

// Installs the system's tables and runs start-up, as the host does when the system starts.
void bootSystem();

// Brings the whole system back to nothing: the state of every module (of the installed table
// and of the system's own), the seams' record and the loaded set. Tests end with it.
void tearDownSystem();

}  // namespace vestrano
