#pragma once
// Timed actions: descriptions the system builds and hands to `Widget::runAction`. A description
// is immutable once built and its duration is fixed then; one description may run on several
// widgets at once, each run keeps its own progress (the host's action runner does the work).
//
// Builders live in `host::actions` so their engine-style names (`Show`, `Hide`, `Place`) do not
// crowd the host namespace:  runAction(actions::Sequence({actions::DelayTime(0.6),
// actions::MoveTo(0.8, {10, 20}), actions::CallFunc([] { ... })})).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "host/widget.h"

namespace host {

enum class ActionType {
    MoveTo,
    MoveBy,
    ScaleTo,
    ScaleBy,
    RotateTo,
    RotateBy,
    SkewTo,
    FadeTo,   // FadeIn and FadeOut are fades to 255 and 0
    BezierTo,
    BezierBy,
    JumpTo,
    CardinalSplineTo,
    EaseIn,
    DelayTime,
    Sequence,
    Spawn,
    Repeat,
    RepeatForever,
    CallFunc,
    RemoveSelf,
    Hide,
    Show,
    Place,
    Animate,
    ProgressTo,  // a loading bar's timed run to a percent
    NumberRun,   // a label counting from one whole number to another
    BrightLight, // the host's light pulse: an ambient glow up to a strength and back to none
};

class Action {
public:
    using Callback = std::function<void(Widget target)>;

    // What a builder fills in; read by the runner.
    struct Params {
        ActionType type = ActionType::DelayTime;
        std::string name;        // the builder's name, for dumps ("FadeIn", "MoveTo")
        double duration = 0;     // seconds; infinity for RepeatForever
        Point point;             // target, delta, scale (x, y), skew (x, y)
        double value = 0;        // angle, opacity, percent, rate, jump height, tension, frame delay
        int count = 0;           // repeats, hops
        std::vector<Point> points;   // bezier controls (c1, c2, end), spline points
        std::vector<ActionPtr> children;
        std::vector<std::string> frames;  // Animate
        std::int64_t from = 0;   // NumberRun
        std::int64_t to = 0;
        std::string suffix;
        Callback callback;
    };

    explicit Action(Params params) : params_(std::move(params)) {}

    [[nodiscard]] ActionType type() const { return params_.type; }
    [[nodiscard]] double duration() const { return params_.duration; }
    [[nodiscard]] bool isInstant() const { return params_.duration == 0; }
    [[nodiscard]] const Params& params() const { return params_; }
    // "Sequence(DelayTime(0.6), MoveTo(0.8, 10, 20), CallFunc)"
    [[nodiscard]] std::string describe() const;
    // The action played backwards; null (and a log line) for absolute actions that have none
    // (MoveTo, ScaleTo, RotateTo, SkewTo, FadeTo, BezierTo, JumpTo, CardinalSplineTo, Place,
    // RemoveSelf, ProgressTo, NumberRun).
    [[nodiscard]] ActionPtr reverse() const;

private:
    Params params_;
};

namespace actions {

ActionPtr MoveTo(double seconds, Point target);
ActionPtr MoveBy(double seconds, Point delta);
ActionPtr ScaleTo(double seconds, double scale);
ActionPtr ScaleTo(double seconds, double scaleX, double scaleY);
ActionPtr ScaleBy(double seconds, double factor);
ActionPtr ScaleBy(double seconds, double factorX, double factorY);
ActionPtr RotateTo(double seconds, double degrees);
ActionPtr RotateBy(double seconds, double degrees);
ActionPtr SkewTo(double seconds, double skewX, double skewY);
ActionPtr FadeIn(double seconds);
ActionPtr FadeOut(double seconds);
ActionPtr FadeTo(double seconds, int opacity);
// Cubic curves through two control points to an end point (absolute, or relative to the start).
ActionPtr BezierTo(double seconds, Point control1, Point control2, Point end);
ActionPtr BezierBy(double seconds, Point control1, Point control2, Point end);
// `hops` parabolic hops of `height` ending on `target`.
ActionPtr JumpTo(double seconds, Point target, double height, int hops);
// A cardinal spline through `points` (absolute); tension 0 is a Catmull-Rom curve.
ActionPtr CardinalSplineTo(double seconds, std::vector<Point> points, double tension);
// Progress raised to `rate`: starts slowly, ends fast.
ActionPtr EaseIn(const ActionPtr& action, double rate);
ActionPtr DelayTime(double seconds);
ActionPtr Sequence(std::vector<ActionPtr> steps);
ActionPtr Spawn(std::vector<ActionPtr> parts);
ActionPtr Repeat(const ActionPtr& action, int times);
ActionPtr RepeatForever(const ActionPtr& action);
ActionPtr CallFunc(std::function<void()> fn);
ActionPtr CallFunc(Action::Callback fn);
ActionPtr RemoveSelf();
ActionPtr Hide();
ActionPtr Show();
ActionPtr Place(Point position);
// Shows `frames` (texture names) one after the other, `delayPerFrame` seconds each, `loops` times.
ActionPtr Animate(std::vector<std::string> frames, double delayPerFrame, int loops = 1);
ActionPtr ProgressTo(double seconds, double percent);
ActionPtr NumberRun(double seconds, std::int64_t from, std::int64_t to, std::string suffix = {});
// The host's light pulse (BrightLightInterval): the ambient tint rises to `strength` on every
// channel at half time and falls back to none at the end.
ActionPtr BrightLightInterval(double seconds, double strength);

}  // namespace actions
}  // namespace host
