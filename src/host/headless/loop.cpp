#include "host/headless/loop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/recorder.h"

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

int Loop::addFrameHook(std::string label, FrameHook hook, std::function<bool()> busy) {
    int id = nextHook_++;
    hooks_.emplace(id, Hook{std::move(label), std::move(hook), std::move(busy)});
    return id;
}

void Loop::removeFrameHook(int id) { hooks_.erase(id); }

void Loop::tick(double dt) {
    const auto recorded = host::recorder() != nullptr ? host::recorder()->tick(dt) : host::Recorder::Scope();
    if (dt <= 0) dt = frameInterval_;
    now_ += dt;
    ++frames_;
    runTasks();
    runTimers(dt);
    runHooks(dt);
}

void Loop::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    const auto recorded = host::recordInput("advance", {{"seconds", seconds}});
    const double target = now_ + seconds;
    while (now_ + frameInterval_ <= target + kEpsilon) {
        const double before = now_;
        if (frameWorkLive()) {
            tick(frameInterval_);
            if (now_ == before) return;  // a frame no longer moves a clock this far on
            continue;
        }
        // The whole frames up to the one in which the next event falls (or up to the target)
        // pass in one tick: nothing would have run in the frames between.
        const double until = std::min(nextEventTime(), target);
        const double frames = std::max(1.0, std::ceil((until - now_ - kEpsilon) / frameInterval_));
        const double whole = std::floor((target - now_ + kEpsilon) / frameInterval_);
        const double step = std::min(frames, whole);
        // The count holds at its largest value rather than wrapping after an advance of ages.
        const double counted = std::min(static_cast<double>(frames_) + step - 1, 9.0e18);
        frames_ = static_cast<std::int64_t>(counted);
        tick(step * frameInterval_);
        if (now_ == before) return;
    }
    if (target - now_ > kEpsilon) tick(target - now_);
}

bool Loop::frameWorkLive() const {
    if (!everyFrame_.empty()) return true;
    return std::any_of(hooks_.begin(), hooks_.end(), [](const auto& h) { return !h.second.busy || h.second.busy(); });
}

double Loop::nextEventTime() const {
    double next = queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first;
    for (const auto& t : tasks_) next = std::min(next, t.due);
    return next;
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
    runEveryFrameTimers(dt);
    // Interval timers catch up in due-time order: each call moves the timer to its next due
    // time in the queue, and the loop goes on while anything is due.
    for (auto next = nextDueTimer(); next != queue_.end(); next = nextDueTimer()) {
        const TimerId id = next->second;
        queue_.erase(next);
        auto it = timers_.find(id);
        Timer& t = it->second;
        ++t.calls;
        auto fn = t.fn;
        const double interval = t.interval;
        std::string label = "timer " + t.owner;
        if (t.oneShot) {
            timers_.erase(it);
        } else {
            enqueue(id, t);
        }
        trap_.guard(label, [&] { fn(interval); });
    }
}

void Loop::runEveryFrameTimers(double dt) {
    // Once per tick, with the frame's dt; a timer scheduled during this tick waits for the next.
    std::vector<TimerId> due;
    for (TimerId id : everyFrame_)
        if (timers_.at(id).firstFrame <= frames_) due.push_back(id);
    for (TimerId id : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // stopped by an earlier callback of this tick
        auto fn = it->second.fn;
        trap_.guard("timer " + it->second.owner, [&] { fn(dt); });
    }
}

std::set<std::pair<double, TimerId>>::iterator Loop::nextDueTimer() {
    auto first = queue_.begin();
    if (first == queue_.end() || first->first > now_ + kEpsilon) return queue_.end();
    // Due times that differ by rounding only count as one: of those the first scheduled goes.
    // Equal due times sit in id order, so only the first entry of each distinct time is looked at.
    const double limit = std::min(first->first + kEpsilon, now_ + kEpsilon);
    auto best = first;
    for (auto it = queue_.upper_bound({first->first, std::numeric_limits<TimerId>::max()});
         it != queue_.end() && it->first <= limit;
         it = queue_.upper_bound({it->first, std::numeric_limits<TimerId>::max()}))
        if (it->second < best->second) best = it;
    return best;
}

void Loop::enqueue(TimerId id, const Timer& t) {
    if (t.paused) return;
    if (t.interval > 0) {
        queue_.emplace(t.nextDue(), id);
    } else {
        everyFrame_.insert(id);
    }
}

void Loop::forget(std::map<TimerId, Timer>::iterator it) {
    queue_.erase({it->second.nextDue(), it->first});
    everyFrame_.erase(it->first);
    timers_.erase(it);
}

void Loop::runHooks(double dt) {
    std::vector<int> ids;
    for (auto& [id, h] : hooks_) ids.push_back(id);
    for (int id : ids) {
        auto it = hooks_.find(id);
        if (it == hooks_.end()) continue;
        auto hook = it->second.fn;
        trap_.guard(it->second.label, [&] { hook(dt); });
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
    enqueue(id, timers_.emplace(id, std::move(t)).first->second);
    return id;
}

void Loop::unschedule(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) forget(it);
}

TimerId Loop::delay(double seconds, std::function<void()> fn, std::string owner) {
    // A delay is a timer that fires once; a delay of 0 fires on the next tick.
    double interval = seconds > 0 ? seconds : 1e-9;
    TimerId id = schedule([fn = std::move(fn)](double) { fn(); }, interval, false, std::move(owner));
    timers_.at(id).oneShot = true;  // already queued: the flag only changes what a call does
    return id;
}

void Loop::nextFrame(std::function<void()> fn, std::string owner) { post(std::move(fn), "next frame " + owner); }

bool Loop::isScheduled(TimerId id) const { return timers_.count(id) != 0; }

}  // namespace host::headless
