#include "host/headless/loop.h"

#include <algorithm>
#include <cmath>

namespace host::headless {

namespace {
// Virtual time is a sum of frame lengths; a due time within this margin counts as reached, so
// a 0.3 s timer fires at 0.3, 0.6 and 0.9 however the frames add up.
constexpr double kEpsilon = 1e-7;
}  // namespace

Loop::Loop(host::Trap& trap) : trap_(trap) {}

void Loop::setFrameInterval(double seconds) {
    if (seconds > 0) frameInterval_ = seconds;
}

void Loop::post(std::function<void()> fn, std::string label, double delaySeconds) {
    tasks_.push_back(Task{taskSeq_++, now_ + std::max(0.0, delaySeconds), std::move(label), std::move(fn)});
}

int Loop::addFrameHook(std::string label, FrameHook hook) {
    int id = nextHook_++;
    hooks_.emplace(id, std::make_pair(std::move(label), std::move(hook)));
    return id;
}

void Loop::removeFrameHook(int id) { hooks_.erase(id); }

void Loop::tick(double dt) {
    if (dt <= 0) dt = frameInterval_;
    now_ += dt;
    ++frames_;
    runTasks();
    runTimers(dt);
    runHooks(dt);
}

void Loop::advance(double seconds) {
    const double target = now_ + seconds;
    while (now_ + frameInterval_ <= target + kEpsilon) tick(frameInterval_);
    if (target - now_ > kEpsilon) tick(target - now_);
}

bool Loop::runUntil(const std::function<bool()>& done, double maxSeconds) {
    const double limit = now_ + maxSeconds;
    while (!done()) {
        if (now_ >= limit - kEpsilon) return false;
        tick(std::min(frameInterval_, limit - now_));
    }
    return true;
}

void Loop::runTasks() {
    // Only tasks that exist now take part; a task posted by a task waits for the next tick.
    std::vector<Task> due;
    std::vector<Task> later;
    for (auto& t : tasks_) (t.due <= now_ + kEpsilon ? due : later).push_back(std::move(t));
    tasks_ = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Task& a, const Task& b) { return a.seq < b.seq; });
    for (auto& t : due) trap_.guard(t.label, t.fn);
}

void Loop::runTimers(double dt) {
    // Every-frame timers: once per tick, with the frame's dt.
    std::vector<TimerId> everyFrame;
    for (auto& [id, t] : timers_)
        if (t.interval <= 0 && !t.paused && t.firstFrame <= frames_) everyFrame.push_back(id);
    for (TimerId id : everyFrame) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // stopped by an earlier callback of this tick
        auto fn = it->second.fn;
        trap_.guard("timer " + it->second.owner, [&] { fn(dt); });
    }
    // Interval timers catch up in due-time order.
    for (;;) {
        TimerId best = 0;
        double bestDue = 0;
        for (auto& [id, t] : timers_) {
            if (t.interval <= 0 || t.paused) continue;
            double due = t.nextDue();
            if (due > now_ + kEpsilon) continue;
            if (best == 0 || due < bestDue - kEpsilon) {
                best = id;
                bestDue = due;
            }
        }
        if (best == 0) break;
        Timer& t = timers_.at(best);
        ++t.calls;
        auto fn = t.fn;
        double interval = t.interval;
        bool oneShot = t.oneShot;
        std::string label = "timer " + t.owner;
        if (oneShot) timers_.erase(best);
        trap_.guard(label, [&] { fn(interval); });
    }
}

void Loop::runHooks(double dt) {
    std::vector<int> ids;
    for (auto& [id, h] : hooks_) ids.push_back(id);
    for (int id : ids) {
        auto it = hooks_.find(id);
        if (it == hooks_.end()) continue;
        auto hook = it->second.second;
        trap_.guard(it->second.first, [&] { hook(dt); });
    }
}

std::vector<TimerInfo> Loop::liveTimers() const {
    std::vector<TimerInfo> out;
    for (auto& [id, t] : timers_) out.push_back({id, t.owner, t.interval, t.interval > 0 ? t.nextDue() : now_});
    return out;
}

TimerId Loop::schedule(std::function<void(double)> fn, double interval, bool paused, std::string owner) {
    TimerId id = nextTimer_++;
    Timer t;
    t.fn = std::move(fn);
    t.interval = std::max(0.0, interval);
    t.start = now_;
    t.paused = paused;
    t.firstFrame = frames_ + 1;
    t.owner = std::move(owner);
    timers_.emplace(id, std::move(t));
    return id;
}

void Loop::unschedule(TimerId id) { timers_.erase(id); }

TimerId Loop::delay(double seconds, std::function<void()> fn, std::string owner) {
    // A delay is a timer that fires once; a delay of 0 fires on the next tick.
    double interval = seconds > 0 ? seconds : 1e-9;
    TimerId id = schedule([fn = std::move(fn)](double) { fn(); }, interval, false, std::move(owner));
    timers_.at(id).oneShot = true;
    return id;
}

void Loop::nextFrame(std::function<void()> fn, std::string owner) { post(std::move(fn), "next frame " + owner); }

bool Loop::isScheduled(TimerId id) const { return timers_.count(id) != 0; }

}  // namespace host::headless
