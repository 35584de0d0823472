/*
 * An open posts one build to the loop, and that build's outcome decides whether later updates
 * reach the system.
 */
#include "host/headless/city.h"

#include "host/headless/entry_call.h"

namespace host::headless {

bool MainCity::call(const char* name) {
    bool called = false;
    callSystemEntry(entries_, trap_, console_, "main city", name, host::Json::array(), &called);
    return called;
}

void MainCity::OpenMainCity() {
    if (pending_) return;
    pending_ = true;
    loop_.post([this] {
        // Cleared before the call, so an open made from inside showCityScene posts another build.
        pending_ = false;
        ++builds_;
        built_ = call("showCityScene");
    }, "open main city");
}

void MainCity::UpdateMainCity() {
    if (!built_) return;
    ++updates_;
    call("updateMainCity");
}

}  // namespace host::headless
