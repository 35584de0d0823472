/*
 * Runs a screen's callbacks only while their owner can still take them. Taps, messages and timers
 * go through the same guard, which asks a TieGate at call time whether the ties and the screen are
 * still there. Ending the ties shuts that gate and unschedules the listed timers. Frame timelines
 * are built on the repeating timer, and tutorial pointers on the message subscription.
 */
#include "vestrano/ui/ties.h"

#include <algorithm>

#include "host/host.h"
#include "vestrano/runtime/json.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

std::shared_ptr<const ScreenBase> TieGate::enter() const {
    if (!life_.alive()) return nullptr;  // ended, or being freed
    std::shared_ptr<const ScreenBase> s = screen_.lock();
    if (!s || !s->alive()) return nullptr;
    // A stale screen is closed by the first callback that reaches it, and that callback is
    // dropped; `s` keeps the screen in memory while it closes.
    if (s->stale()) {
        s->close();
        return nullptr;
    }
    return s;
}

// `weak_from_this` is empty until a shared_ptr owns the screen, so a gate taken in the screen's
// constructor would never open.
TieGate Ties::gate() const { return TieGate(screen_.weak_from_this(), life_.ref()); }

void Ties::end() {
    // The life ends first, so a callback that is still queued finds its gate shut. The destructor
    // comes here too, hence the check below for a host.
    life_.end();
    for (const host::TimerId id : timers_)
        if (host::installed()) host::scheduler().unschedule(id);
    timers_.clear();
}

void Ties::onTap(const host::ui::Node& widget, std::function<void()> fn) const {
    host::Widget w = widget.widget();
    w.addClickEventListener(guard<host::Widget>([fn = std::move(fn)](host::Widget) { fn(); }));
}

void Ties::onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const {
    GameController::addButtonSound(widget.widget(), sound);
    onTap(widget, std::move(fn));
}

void Ties::subscribe(UiMan::Msg msg, std::function<void(const Json& param)> fn) {
    UiMan::registerMessage(msg, life_, guard<const std::string&, const Json&>(
                                           [fn = std::move(fn)](const std::string&, const Json& p) { fn(p); }));
}

void Ties::unsubscribe(UiMan::Msg msg) { UiMan::unregisterMessage(msg, life_); }

host::TimerId Ties::every(double interval, std::function<void(double dt)> fn, const std::string& label) {
    const host::TimerId id =
        host::scheduler().schedule(guard<double>(std::move(fn)), interval, false, label_ + " " + label);
    timers_.push_back(id);
    return id;
}

host::TimerId Ties::after(double seconds, std::function<void()> fn, const std::string& label) {
    // With 8 ids listed, the sweep below runs before the new one is added; if all 8 are still
    // scheduled, the list grows to 16 before the next sweep.
    const host::TimerId id = host::scheduler().delay(seconds, guard(std::move(fn)), label_ + " " + label);
    // One-shot calls that already ran would pile up on ties that last long; sweeping them
    // whenever the list reaches a power of two keeps it bounded.
    if (timers_.size() >= 8 && (timers_.size() & (timers_.size() - 1)) == 0)
        std::erase_if(timers_, [](host::TimerId t) { return !host::scheduler().isScheduled(t); });
    timers_.push_back(id);
    return id;
}

// The call is not listed in `timers_`, so `end()` does not unschedule it; only the gate keeps it
// from running.
void Ties::nextFrame(std::function<void()> fn, const std::string& label) {
    host::scheduler().nextFrame(guard(std::move(fn)), label_ + " " + label);
}

void Ties::stopTimer(host::TimerId id) {
    host::scheduler().unschedule(id);
    std::erase(timers_, id);
}

std::function<void(double)> frameTimeline(std::vector<FrameStep> steps, int endFrame,
                                          std::function<void()> atEnd, std::function<void()> stop) {
    using Step = FrameStep;
    // `next` only moves forward, so the steps must be in frame order; the stable sort keeps steps
    // of one frame in the order given.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.frame < b.frame; });
    struct Run {
        std::vector<Step> steps;
        std::size_t next = 0;
        int frame = 0;
        bool ended = false;
    };
    // Shared, because copies of a std::function must advance one count.
    auto run = std::make_shared<Run>();
    run->steps = std::move(steps);
    return [run, endFrame, atEnd = std::move(atEnd), stop = std::move(stop)](double) {
        if (run->ended) return;
        const int frame = run->frame++;
        while (run->next < run->steps.size() && run->steps[run->next].frame <= frame) {
            const Step& step = run->steps[run->next++];
            // A step with a negative frame is passed over at count 0 without running.
            if (step.frame == frame && step.run) step.run();
        }
        // With `endFrame` 2, the third call (count 2) runs its steps and then ends the timeline;
        // steps numbered 3 or more never run.
        if (frame < endFrame || run->ended) return;
        run->ended = true;
        stop();
        if (atEnd) atEnd();
    };
}

host::TimerId Ties::playFrames(std::vector<FrameStep> steps, int endFrame, std::function<void()> atEnd,
                               const std::string& label) {
    // The stop function is built before `every` returns the id, so it reads the id later through
    // this shared slot.
    auto id = std::make_shared<host::TimerId>();
    // The tick runs only through the gate, so `this` is alive whenever `stop` is called.
    *id = every(kFrameSeconds, frameTimeline(std::move(steps), endFrame, std::move(atEnd), [this, id] { stopTimer(*id); }),
                label);
    return *id;
}

void Ties::pointer(UiMan::Msg msg, const host::ui::Node& widget) {
    pointer(msg, [w = widget.widget()] { return w; });
}

void Ties::pointer(UiMan::Msg msg, std::function<host::Widget()> find) {
    subscribe(msg, [find = std::move(find)](const Json& param) {
        const host::Widget target = find();
        if (target.alive()) openGuidePointer(target, param);
    });
}

}  // namespace vestrano
