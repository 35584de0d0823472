#pragma once
// Commands sent at most one of a kind at a time, the guard kept in the sending module's state.
//
// A purchase must not go out twice: not from a second tap, not from another screen of the same
// module (the single and the bulk gold screens) and not from the screen closed and opened again
// while the first is on its way. So the in-flight keys (a command's `kInfo.inFlightKey`) live in
// the module's state, which outlives its screens, and are given back when the reply comes,
// whatever it says. A reload of the module (a second start-up) starts with none.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "vestrano/command.h"
#include "vestrano/module.h"

namespace vestrano {

class InFlightKeys {
public:
    // False when the key is out already.
    bool take(std::string_view key) { return keys_.emplace(key).second; }
    void release(std::string_view key) {
        if (auto it = keys_.find(key); it != keys_.end()) keys_.erase(it);
    }
    [[nodiscard]] bool holds(std::string_view key) const { return keys_.find(key) != keys_.end(); }

private:
    std::set<std::string, std::less<>> keys_;
};

// Sends `cmd` unless one of its key is out from `Module` (whose state has `InFlightKeys
// inFlight`); false, logged, when it is. The reply settles the command while the module's load
// lasts, whoever opened or closed screens meanwhile, then `done` runs with the outcome.
template <class Module, class Cmd>
bool sendGuarded(Cmd cmd, std::function<void(const SettledOf<Cmd>&)> done = {}) {
    const std::string key = Cmd::info().inFlightKey;
    if (!ModuleState<Module>::instance().inFlight.take(key)) {
        cclog(std::string(Cmd::info().mod) + "/" + Cmd::info().act + " not sent: one is on its way");
        return false;
    }
    sendCommand(std::move(cmd), ModuleState<Module>::loadRef(),
                [key, done = std::move(done)](const SettledOf<Cmd>& settled) {
                    ModuleState<Module>::instance().inFlight.release(key);
                    if (done) done(settled);
                });
    return true;
}

}  // namespace vestrano
