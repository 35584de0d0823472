#pragma once
// Start-up: loads every module in its fixed order, registers the login-data processors with
// the host, initialises the stores that read their tables once and marks the login date. The
// host runs it once (`requireModule(Startup::kModulePath)`); `redo_startup` runs it again.
#include <string>

#include "vestrano/runtime/value.h"

namespace vestrano {

struct Startup {
    static constexpr const char* kModulePath = "vestrano/launchers/startup";
    static void load();

    // The pre-processing step, run under `__G__TRACKBACK__`: the first error ends it.
    static void preprocess();
    // The fifteen login-data registrations, in their order.
    static void registerLoginProcessors();
};

// The global error handler, registered with the host as "__G__TRACKBACK__" (the C++ name
// avoids an identifier reserved to the compiler): the message and the host's trace between two rules of hyphens,
// every line as it stands.
void TRACKBACK(const std::string& msg);

// The host's report of a failure: code 1 with exactly "already signed" tells the player the
// account is signed in elsewhere; any other pair does nothing.
void ErrorMsgPromptAPI(double code, const std::string& desc);

}  // namespace vestrano
