#pragma once
// Stand-ins for operations whose modules are not built yet. Each one is called from where the
// real operation will be called, does nothing of its own and notes its call, with the module
// that replaces it, so the callers' order can be checked and a seam left after its module is
// built fails the tests. docs/seams.md lists who calls each and which subsystem's work replaces it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "host/widget.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/value.h"

namespace vestrano::seams {

// The load function of a module table entry whose module is not written yet: loads nothing.
std::function<void()> pendingModule();

// The activity prompt's four activity-state queries ("protection", "card", "pawn",
// "business"): whether that activity runs now. Stand-in gives false, or what
// setActivityActive set since the last reset; notes `<key>:isActive`.
bool activityIsActive(const std::string& key);
void setActivityActive(const std::string& key, bool active);

// The seams called since the last reset, in order: the name, then a blank and the argument
// (texts as given, values as JSON) when there is one.
const std::vector<std::string>& calls();
// How many of the calls since the last reset the record has let go: `calls()` keeps a window
// of the newest.
std::size_t dropped();
// How many resets there have been, so a reader can tell a new record from the one it read.
std::size_t resets();
void reset();

// Each seam called since the last reset, by name, with the module path that replaces it.
const std::map<std::string, std::string>& calledSeams();
// The seams called although the module that replaces them is built (in `table` and not a
// pending entry): the caller should call the module. Tests fail on any.
std::vector<std::string> staleSeams(const ModuleTable& table);

}  // namespace vestrano::seams
