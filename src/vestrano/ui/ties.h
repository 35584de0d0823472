#pragma once
// The ties of a screen or of an embedded panel: what ends its taps, bus subscriptions, timers
// and tutorial pointers when it goes (docs/screens.md).
//
// Every callback registered through a `Ties` runs only while the ties have not ended and the
// screen they hang on is alive (and not stale: a stale screen closes instead), with that screen
// kept for the call. `end()` drops the subscriptions and unschedules the timers. A screen holds
// one (ended when the host destroys it); an embedded panel holds its own over its owner's
// screen (ended at its release or with the screen, whichever comes first).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/scheduler.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

enum class BUTTON_SOUND_TYPE : int;
class ScreenBase;

// One numbered step of a frame timeline (Ties::playFrames).
struct FrameStep {
    int frame;
    std::function<void()> run;
};

// The tick of a frame timeline: each call runs the steps numbered with its count from 0; the
// call that counts `endFrame` runs `stop` (which stops the timer) and then `atEnd`. A call
// after that does nothing.
std::function<void(double)> frameTimeline(std::vector<FrameStep> steps, int endFrame,
                                          std::function<void()> atEnd, std::function<void()> stop);

// What a callback holds of its ties: enough to tell whether it may run, without keeping the
// screen.
class TieGate {
public:
    TieGate(std::weak_ptr<const ScreenBase> screen, LifeRef life) : screen_(std::move(screen)), life_(std::move(life)) {}
    // The screen, kept for the call, when the callback may run; a stale screen closes.
    [[nodiscard]] std::shared_ptr<const ScreenBase> enter() const;

private:
    std::weak_ptr<const ScreenBase> screen_;
    LifeRef life_;
};

class Ties {
public:
    // The frame of a frame timeline (playFrames).
    static constexpr double kFrameSeconds = 1.0 / 60;

    // `screen`: whose alive state gates every callback; `label`: the start of the timers' labels.
    Ties(const ScreenBase& screen, std::string label) : screen_(screen), label_(std::move(label)) {}
    Ties(const Ties&) = delete;
    Ties& operator=(const Ties&) = delete;
    ~Ties() { end(); }

    // Not ended.
    [[nodiscard]] bool alive() const { return life_.alive(); }
    [[nodiscard]] LifeRef ref() const { return life_.ref(); }
    [[nodiscard]] TieGate gate() const;
    // Ends every subscription and timer; callbacks still held elsewhere do nothing. Again: nothing.
    void end();

    // `fn` wrapped so that it runs only through the gate. Listeners with arguments name them:
    // `guard<host::Widget, host::TouchEvent>(fn)`.
    template <class... A, class Fn>
    [[nodiscard]] std::function<void(A...)> guard(Fn fn) const {
        return [gate = gate(), fn = std::move(fn)](A... args) mutable {
            if (const auto keep = gate.enter()) fn(std::forward<A>(args)...);
        };
    }
    // A tap on `widget` runs `fn`; with `sound`, the button plays it.
    void onTap(const host::ui::Node& widget, std::function<void()> fn) const;
    void onTap(const host::ui::Node& widget, std::function<void()> fn, BUTTON_SOUND_TYPE sound) const;
    void subscribe(UiMan::Msg msg, std::function<void(const Json& param)> fn);
    void unsubscribe(UiMan::Msg msg);
    host::TimerId every(double interval, std::function<void(double dt)> fn, const std::string& label);
    host::TimerId after(double seconds, std::function<void()> fn, const std::string& label);
    void nextFrame(std::function<void()> fn, const std::string& label);
    void stopTimer(host::TimerId id);
    // A frame timeline: a timer of 1/60 s counts its calls from 0; each call runs the steps
    // numbered with the count (each once, in their order) and then counts one on. The call
    // that counts `endFrame` stops the timer and then runs `atEnd`. Timelines count timer
    // calls, never seconds: how often the timer is called per display frame is the host's.
    host::TimerId playFrames(std::vector<FrameStep> steps, int endFrame, std::function<void()> atEnd,
                             const std::string& label);
    // A tutorial pointer message (docs/tutorial.md) opens the pointer on `widget`, when it
    // still exists.
    void pointer(UiMan::Msg msg, const host::ui::Node& widget);
    // The same on a widget found when the message arrives (a list's first row, a target that
    // depends on state); a dead handle opens nothing.
    void pointer(UiMan::Msg msg, std::function<host::Widget()> find);

private:
    const ScreenBase& screen_;
    std::string label_;
    Lifetime life_;
    std::vector<host::TimerId> timers_;
};

}  // namespace vestrano
