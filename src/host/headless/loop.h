#pragma once
// The headless host's virtual clock and frame loop. Nothing reads real time: the clock moves
// only by `advance` or `runUntil`, in frames of the frame interval.
//
// Order of work inside one tick of dt seconds:
//   1. the clock moves on by dt;
//   2. tasks posted before this tick that are due (replies, page-change and scroll-stop events,
//      effect ends) run in posting order;
//   3. timers that fell due run in due-time order, each once per whole interval passed, with
//      dt = its interval; due times within a rounding margin of the earliest count as one time,
//      and timers due at one time run in scheduling order;
//   4. frame hooks (timed actions, number runs, countdowns) run in registration order.
// Every call into the system runs under the trap.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/scheduler.h"
#include "host/trap.h"

namespace host::headless {

struct TimerInfo {
    TimerId id;
    std::string owner;
    double interval;
    double nextDue;
};

class Loop : public host::Scheduler {
public:
    explicit Loop(host::Trap& trap);

    [[nodiscard]] double now() const { return now_; }
    [[nodiscard]] std::int64_t frameCount() const { return frames_; }
    [[nodiscard]] double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds);

    // Runs `fn` on the first tick that starts at or after `dueTime` (at the earliest the next one).
    void post(std::function<void()> fn, std::string label, double delaySeconds = 0);

    using FrameHook = std::function<void(double dt)>;
    // Hooks run every tick until removed; they are the host's own work, each call guarded.
    // `busy` says whether the hook has work that needs every frame now; without it the hook
    // always has. While no hook is busy and no every-frame timer runs, `advance` jumps from one
    // due task or timer to the next instead of stepping every frame.
    int addFrameHook(std::string label, FrameHook hook, std::function<bool()> busy = {});
    void removeFrameHook(int id);

    // One frame of `dt` seconds (the frame interval when 0 or less).
    void tick(double dt = 0);
    // Frames until `seconds` have passed; a remainder shorter than a frame is one short frame.
    // Nothing for a negative or non-finite time. With no frame work live, the frames up to the
    // next due task or timer are one tick (the clock and frame count land where stepping would).
    void advance(double seconds);
    // Frames until `done` holds or `maxSeconds` have passed; true when it held.
    bool runUntil(const std::function<bool()>& done, double maxSeconds);

    [[nodiscard]] std::vector<TimerInfo> liveTimers() const;
    [[nodiscard]] std::size_t pendingTasks() const { return tasks_.size(); }

    // host::Scheduler
    TimerId schedule(std::function<void(double dt)> fn, double interval, bool paused,
                     std::string owner) override;
    void unschedule(TimerId id) override;
    TimerId delay(double seconds, std::function<void()> fn, std::string owner) override;
    void nextFrame(std::function<void()> fn, std::string owner) override;
    [[nodiscard]] bool isScheduled(TimerId id) const override;

private:
    struct Task {
        std::uint64_t seq;
        double due;
        std::string label;
        std::function<void()> fn;
    };
    struct Timer {
        std::function<void(double)> fn;
        double interval = 0;
        double start = 0;       // time it was scheduled
        std::int64_t calls = 0; // calls made; the next is due at start + (calls + 1) * interval
        bool paused = false;
        bool oneShot = false;
        std::int64_t firstFrame = 0;  // every-frame timers start on the tick after scheduling
        std::string owner;
        [[nodiscard]] double nextDue() const { return start + double(calls + 1) * interval; }
    };

    void runTasks();
    void runTimers(double dt);
    void runEveryFrameTimers(double dt);
    // The next interval timer to fire this tick, or the queue's end when none is due.
    [[nodiscard]] std::set<std::pair<double, TimerId>>::iterator nextDueTimer();
    void enqueue(TimerId id, const Timer& t);
    void forget(std::map<TimerId, Timer>::iterator it);
    void runHooks(double dt);
    [[nodiscard]] bool frameWorkLive() const;
    // The earliest time a posted task or a running interval timer is due.
    [[nodiscard]] double nextEventTime() const;

    host::Trap& trap_;
    double now_ = 0;
    double frameInterval_ = 1.0 / 60.0;
    std::int64_t frames_ = 0;
    std::uint64_t taskSeq_ = 0;
    std::vector<Task> tasks_;
    TimerId nextTimer_ = 1;
    std::map<TimerId, Timer> timers_;
    // Running interval timers by (next due time, id): the first entries are the next to fire.
    std::set<std::pair<double, TimerId>> queue_;
    std::set<TimerId> everyFrame_;  // running timers of interval 0, in scheduling order
    int nextHook_ = 1;
    struct Hook {
        std::string label;
        FrameHook fn;
        std::function<bool()> busy;
    };
    std::map<int, Hook> hooks_;
};

}  // namespace host::headless
