#pragma once
// Every screen of the system by name, with how to open it: written out like the module table,
// so the screen-table test can open and close each one on the sample pack and find anything a
// screen leaves behind. A screen issue adds its screens here.
#include <functional>
#include <string>
#include <vector>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct ScreenEntry {
    const char* name;    // the unique screen name; for top-view panels, a name of our own
    const char* module;  // the module whose load the opener needs (loaded on demand)
    // Opens it as its callers do; `args` (may be null) picks what to show.
    std::function<void(const Json& args)> open;
    Json sampleArgs;     // what the table test and the simulator open it with by default
    // The test suite of its own (tests/.../<suite>); empty only with a reason below.
    const char* testSuite;
    const char* noTestReason = "";
    bool onTopView = false;  // floats on the top view instead of being a scene object
    // Every screen is played by some scenario or recorded session (the scenario-coverage test
    // holds it), unless it is reached only through another screen's test: then its suite.
    const char* reachedOnlyBy = "";
};

[[nodiscard]] const std::vector<ScreenEntry>& screenTable();
// The entry of that name, or nullptr.
[[nodiscard]] const ScreenEntry* findScreen(const std::string& name);

}  // namespace vestrano
