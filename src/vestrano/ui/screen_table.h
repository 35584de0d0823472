#pragma once
// Every screen of the system by name, with how to open it, so the screen-table test can open and
// close each one on the sample pack and find anything a screen leaves behind, and the simulator
// can open any of them by name.
//
// The rows live beside their screens: each feature hands its rows over in one function
// (`features/<f>/<f>_screens.h`, `add<F>Screens`), the shared screens of ui/ in
// `ui/ui_screens.h`, and app/screen_list.cpp lists them in order. Start-up installs that table
// here (`useScreenTable`), the way the module table is installed in the loader, so that ui/
// finds a screen by name without including a feature.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vestrano/runtime/loader.h"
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

// Installs the table every later look-up reads; references to entries of the table it replaces
// end. Screen names are unique (the table test holds it); a look-up finds the first row.
void useScreenTable(std::vector<ScreenEntry> table);

// The installed table, in its order; empty before one is installed.
[[nodiscard]] const std::vector<ScreenEntry>& screenTable();
// The entry of that name, or nullptr.
[[nodiscard]] const ScreenEntry* findScreen(std::string_view name);

// What an opener does first: loads the module of the screen type `S` (its kModulePath) when it
// is not loaded yet.
template <class S>
void loaded() {
    requireModule(S::kModulePath);
}

// Reads an opener's JSON arguments: a record of named fields (`args["rid"].whole()`) or one
// bare value (`args.whole(3)`). A read that finds nothing it can use (a missing key, arguments
// that are no record, a value of another kind, a number out of range) gives the caller's default,
// so a scenario's malformed line opens the screen on its defaults instead of on a wrapped number.
class ScreenArgs {
public:
    explicit ScreenArgs(const Json& args) : value_(&args) {}

    // The field `key`; null when it is missing or the arguments are no record.
    [[nodiscard]] ScreenArgs operator[](std::string_view key) const { return ScreenArgs(field(*value_, key)); }
    // The value as it stands.
    [[nodiscard]] const Json& json() const { return *value_; }

    // A whole number as the system reads one (wholeNumber: a number or a numeric text, a
    // fraction cut toward zero, no further than 2^53 either side); `fallback` otherwise.
    [[nodiscard]] std::int64_t whole(std::int64_t fallback = 0) const;
    // The same read for an int parameter (a page, a site, a seat, a kind): a number that an int
    // does not hold gives `fallback` rather than a wrapped value.
    [[nodiscard]] int small(int fallback = 0) const;
    // A text; `fallback` for anything else (a number is no text here).
    [[nodiscard]] std::string text(std::string_view fallback = "") const;
    // true or false; `fallback` for anything else.
    [[nodiscard]] bool flag(bool fallback) const;
    // The texts of a list, in order, skipping entries that are no text; empty for no list.
    [[nodiscard]] std::vector<std::string> texts() const;
    // The whole numbers of a list (ids), in order, skipping entries that are none; empty for no
    // list.
    [[nodiscard]] std::vector<std::int64_t> wholes() const;

private:
    const Json* value_;
};

}  // namespace vestrano
