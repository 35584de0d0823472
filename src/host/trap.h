#pragma once
// The host's error trap. Every call from the host into the system (tap, timer, action
// callback, reply, entry point, login processor) runs inside `guard`, which catches what the
// system raises, hands it to the system's "__G__TRACKBACK__" entry with the trace the host
// keeps, counts it and carries on.
#include <functional>
#include <string>
#include <string_view>

namespace host {

class Trap {
public:
    virtual ~Trap() = default;
    // Runs `fn` as one host call labelled `frame` ("entry showCityScene", "tap shop/close_btn").
    // Returns false when `fn` raised.
    virtual bool guard(std::string_view frame, const std::function<void()>& fn) = 0;
    // The chain of host calls that are running now, outermost first, one per line.
    [[nodiscard]] virtual std::string trace() const = 0;
    // Errors trapped so far.
    [[nodiscard]] virtual int errorCount() const = 0;
};

}  // namespace host
