#pragma once
// The module loader: the loaded set, plain loads, `require_modules` and the two reload entries.
//
// Every module of the system is one entry of an explicit table from module path to load
// function. A plain load runs a module once and records its path in the loaded set;
// `requireModules` drops its paths first, so a group listed there loads afresh every time.
// The table is installed with `useModuleTable` (the system's own, or a small one in a test);
// `tearDownSystem` (module_table.h) destroys every module state and empties the loaded set.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vestrano {

struct ModuleEntry {
    std::string path;
    // Runs the module's body: (re)creates its state.
    std::function<void()> load;
    // Destroys the module's state when the whole system is torn down; empty for modules
    // without state.
    std::function<void()> destroy = {};
    // A placeholder for a module not built yet (docs/seams.md): its load loads nothing.
    bool pending = false;
};

using ModuleTable = std::vector<ModuleEntry>;

// The module of this loader; its load defines the two host entries `redo_module` and
// `redo_startup`.
struct Requiring {
    static constexpr const char* kModulePath = "vestrano/requiring";
    static void load();
};

// Installs the table every later load looks paths up in, with an empty loaded set.
void useModuleTable(ModuleTable table);
// Destroys the state of every module of the installed table, empties the loaded set and
// forgets the table. Safe to call when nothing is installed.
void resetLoader();

// A plain load: runs the module when its path is not in the loaded set, then adds the path.
// A module that raises while loading stays out of the set and the error goes on to the caller.
// An unknown path raises.
void requireModule(std::string_view path);
// `require_modules`: drops every listed path, then logs "[### Requiring File: <path>]" and
// loads each in order. Errors are not caught: the first one ends the whole list.
void requireModules(std::initializer_list<std::string_view> paths);
void requireModules(const std::vector<std::string>& paths);

void dropModule(std::string_view path);
[[nodiscard]] bool isModuleLoaded(std::string_view path);

// Runs the module once more whatever the loaded set says, without touching the set. On
// success logs "<file> is reloaded"; an error is discarded without a word.
void redo_module(const std::string& file);
// Drops the start-up module from the loaded set and loads it: the whole start-up again.
void redo_startup();

}  // namespace vestrano
