#pragma once
// The engine's scheduler on the host's clock. Callbacks run under the trap on a later tick,
// never inside the call that scheduled them.
#include <cstdint>
#include <functional>
#include <string>

namespace host {

using TimerId = std::int64_t;

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // A repeating call every `interval` seconds (0: every frame); `fn` gets its interval as dt
    // (the frame time for interval 0). Timers faster than the frame catch up once per whole
    // interval passed. `owner` labels the timer in listings ("shop_panel countdown").
    virtual TimerId schedule(std::function<void(double dt)> fn, double interval, bool paused,
                             std::string owner) = 0;
    // Unknown or already stopped ids are ignored.
    virtual void unschedule(TimerId id) = 0;
    // One call after `seconds`; the id can be unscheduled before it fires.
    virtual TimerId delay(double seconds, std::function<void()> fn, std::string owner) = 0;
    // One call on the next frame.
    virtual void nextFrame(std::function<void()> fn, std::string owner) = 0;
    [[nodiscard]] virtual bool isScheduled(TimerId id) const = 0;
};

}  // namespace host
