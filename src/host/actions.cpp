/*
 * Builds immutable descriptions of animation steps, turns them into text and derives their
 * reverses; nothing here plays them. The builders in the actions namespace start from base, which
 * sets type, name and checked duration, then add the fields their type uses and freeze the result
 * through make. Composite steps hold pointers to their children and work out their own duration
 * from them, so children must exist before their parent. Bad input is mostly corrected or skipped
 * with a console line; where no step can be made, the result is null, so callers that dereference
 * must check first.
 */
#include "host/actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/console.h"
#include "host/host.h"

namespace host {

namespace {

// Messages are dropped when no host is installed or it has no console, so steps can be built and
// reversed without one. The order of the two tests matters: services() is asked for only once
// installed() has said yes.
void log(const std::string& line) {
    if (host::installed() && host::services().console != nullptr) host::services().console->show(line);
}

// Negative, NaN or infinite durations would never end or run backwards; they run as instant.
double duration(double seconds, const char* name) {
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    log(std::string("action: ") + name + " with duration " + std::to_string(seconds) + " runs as instant");
    return 0;
}

// The step is const from here on, which is what lets one child be shared by several parents and
// lets a builder hand back its argument as it is. To change a step, copy its Params and make a new
// one, as reverse does.
ActionPtr make(Action::Params params) { return std::make_shared<const Action>(std::move(params)); }

// Durations passed in here go through the finite check, so infinity becomes 0. Composites whose
// length can be infinite therefore pass 0 and set the duration field afterwards.
Action::Params base(ActionType type, const char* name, double seconds) {
    Action::Params s;
    s.type = type;
    s.name = name;
    s.duration = duration(seconds, name);
    return s;
}

// Builders of the steps that carry one point (target, delta, scale or skew) or one number.
ActionPtr withPoint(ActionType type, const char* name, double seconds, Point point) {
    auto s = base(type, name, seconds);
    s.point = point;
    return make(std::move(s));
}
ActionPtr withValue(ActionType type, const char* name, double seconds, double value) {
    auto s = base(type, name, seconds);
    s.value = value;
    return make(std::move(s));
}

// Fourteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3. The longest
// result, with sign, point and a three-digit exponent, stays well within 32 bytes.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

// Removes null steps, such as those from a builder or reverse that failed, and keeps the order of
// the rest. Sequence and Spawn rely on it, since they read each child's duration next. One message
// covers the whole list, however many were dropped.
std::vector<ActionPtr> present(std::vector<ActionPtr> list, const char* name) {
    const auto before = list.size();
    std::erase(list, nullptr);
    if (list.size() != before) log(std::string("action: ") + name + " skips missing steps");
    return list;
}

}  // namespace

// Gives the name and then the arguments, with composites nesting their children's text: three
// repeats of a one-second move give Repeat(MoveBy(1, 10, 0), 3). The name comes from the builder
// and not from the type, so a FadeTo step may read FadeIn(1, 255).
std::string Action::describe() const {
    const auto& s = params_;
    std::string out = s.name;
    auto args = [&](std::initializer_list<std::string> parts) {
        out += "(";
        bool first = true;
        for (const auto& p : parts) {
            if (!first) out += ", ";
            out += p;
            first = false;
        }
        out += ")";
    };
    switch (s.type) {
        case ActionType::Sequence:
        case ActionType::Spawn:
        case ActionType::EaseIn:
        case ActionType::Repeat:
        case ActionType::RepeatForever: {
            // Children come first and the composite's own number last. A composite without
            // children, such as an empty Sequence, prints as a bare pair of brackets.
            out += "(";
            for (std::size_t i = 0; i < s.children.size(); ++i) out += (i ? ", " : "") + s.children[i]->describe();
            if (s.type == ActionType::EaseIn) out += ", " + num(s.value);
            if (s.type == ActionType::Repeat) out += ", " + std::to_string(s.count);
            out += ")";
            break;
        }
        case ActionType::MoveTo:
        case ActionType::MoveBy:
        case ActionType::ScaleTo:
        case ActionType::ScaleBy:
        case ActionType::SkewTo:
        case ActionType::Place: args({num(s.duration), num(s.point.x), num(s.point.y)}); break;
        case ActionType::RotateTo:
        case ActionType::RotateBy:
        case ActionType::FadeTo:
        case ActionType::BrightLight:
        case ActionType::ProgressTo: args({num(s.duration), num(s.value)}); break;
        case ActionType::NumberRun:
            args({num(s.duration), std::to_string(s.from), std::to_string(s.to), "\"" + s.suffix + "\""});
            break;
        case ActionType::JumpTo:
            args({num(s.duration), num(s.point.x), num(s.point.y), num(s.value), std::to_string(s.count)});
            break;
        // Shows the number of frames and the delay of one frame, not the total duration: four
        // frames at 0.1 print as Animate(4 frames, 0.1), whatever the loop count.
        case ActionType::Animate: args({std::to_string(s.frames.size()) + " frames", num(s.value)}); break;
        case ActionType::CallFunc:
        case ActionType::RemoveSelf:
        case ActionType::Hide:
        case ActionType::Show: break;
        // DelayTime and the curve types end up here, so the text of a curve carries its duration
        // but none of its points.
        default: args({num(s.duration)}); break;
    }
    return out;
}

// Works on a copy of the parameters, so whatever a case leaves alone, duration included, carries
// over. Null means there is no reverse, and a composite has none as soon as one child has none.
ActionPtr Action::reverse() const {
    const auto& s = params_;
    Params r = s;
    switch (s.type) {
        case ActionType::MoveBy: r.point = {-s.point.x, -s.point.y}; break;
        case ActionType::RotateBy: r.value = -s.value; break;
        case ActionType::ScaleBy:
            // The reverse divides by both factors, so neither may be 0. Factors 2 and 4 reverse to
            // 0.5 and 0.25.
            if (s.point.x == 0 || s.point.y == 0) {
                log("action: ScaleBy by 0 has no reverse");
                return nullptr;
            }
            r.point = {1 / s.point.x, 1 / s.point.y};
            break;
        case ActionType::BezierBy: {
            // The same curve from its end back to its start, relative to the new start.
            const Point c1 = s.points[0], c2 = s.points[1], e = s.points[2];
            // The control points swap places and everything is measured from the old end. With
            // controls (10, 0) and (20, 10) and end (30, 0), the reverse has controls (-10, 10)
            // and (-20, 0) and end (-30, 0).
            r.points = {Point{c2.x - e.x, c2.y - e.y}, Point{c1.x - e.x, c1.y - e.y}, Point{-e.x, -e.y}};
            break;
        }
        case ActionType::FadeTo:
            // Only the fades with a direction turn round.
            if (s.name == "FadeIn") return actions::FadeOut(s.duration);
            // The direction is known only by the name, so the names given in FadeIn and FadeOut
            // must match these strings. A plain FadeTo to 0 or 255 is still refused, as its
            // starting opacity is not recorded.
            if (s.name == "FadeOut") return actions::FadeIn(s.duration);
            log("action: FadeTo has no reverse");
            return nullptr;
        case ActionType::Hide: return actions::Show();
        case ActionType::Show: return actions::Hide();
        case ActionType::DelayTime:
        case ActionType::BrightLight:  // a pulse up and back down is its own reverse
        case ActionType::CallFunc: break;
        case ActionType::Sequence:
            r.children.clear();
            // Both the order and each step turn round: a MoveBy followed by a FadeIn becomes a
            // FadeOut followed by the opposite MoveBy.
            for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) {
                auto back = (*it)->reverse();
                // No message here, because the child that failed has already logged its reason.
                if (!back) return nullptr;
                r.children.push_back(back);
            }
            break;
        case ActionType::Spawn:
        case ActionType::Repeat:
        case ActionType::RepeatForever:
            r.children.clear();
            // Parts of a Spawn overlap in time and the repeats have a single child, so the order
            // stays and only the children are reversed.
            for (const auto& c : s.children) {
                auto back = c->reverse();
                if (!back) return nullptr;
                r.children.push_back(back);
            }
            break;
        case ActionType::EaseIn: {
            auto back = s.children[0]->reverse();
            if (!back) return nullptr;
            r.children = {back};
            // The inverse rate undoes the easing, so 2 becomes 0.5. A rate of 0 stays 0 to avoid
            // dividing by it.
            r.value = s.value == 0 ? 0 : 1 / s.value;
            break;
        }
        case ActionType::Animate: std::reverse(r.frames.begin(), r.frames.end()); break;
        // Steps towards an absolute target land here, since they do not record where they started,
        // and so does RemoveSelf.
        default:
            log("action: " + s.name + " has no reverse");
            return nullptr;
    }
    return make(std::move(r));
}

namespace actions {

ActionPtr MoveTo(double seconds, Point target) {
    return withPoint(ActionType::MoveTo, "MoveTo", seconds, target);
}
ActionPtr MoveBy(double seconds, Point delta) {
    return withPoint(ActionType::MoveBy, "MoveBy", seconds, delta);
}
ActionPtr ScaleTo(double seconds, double scale) { return ScaleTo(seconds, scale, scale); }
ActionPtr ScaleTo(double seconds, double scaleX, double scaleY) {
    return withPoint(ActionType::ScaleTo, "ScaleTo", seconds, {scaleX, scaleY});
}
ActionPtr ScaleBy(double seconds, double factor) { return ScaleBy(seconds, factor, factor); }
ActionPtr ScaleBy(double seconds, double factorX, double factorY) {
    return withPoint(ActionType::ScaleBy, "ScaleBy", seconds, {factorX, factorY});
}
ActionPtr RotateTo(double seconds, double degrees) {
    return withValue(ActionType::RotateTo, "RotateTo", seconds, degrees);
}
ActionPtr RotateBy(double seconds, double degrees) {
    return withValue(ActionType::RotateBy, "RotateBy", seconds, degrees);
}
ActionPtr SkewTo(double seconds, double skewX, double skewY) {
    return withPoint(ActionType::SkewTo, "SkewTo", seconds, {skewX, skewY});
}
namespace {
ActionPtr fade(const char* name, double seconds, int opacity) {
    auto s = base(ActionType::FadeTo, name, seconds);
    s.value = std::clamp(opacity, 0, 255);
    return make(std::move(s));
}
}  // namespace
ActionPtr FadeIn(double seconds) { return fade("FadeIn", seconds, 255); }
ActionPtr FadeOut(double seconds) { return fade("FadeOut", seconds, 0); }
ActionPtr FadeTo(double seconds, int opacity) { return fade("FadeTo", seconds, opacity); }
ActionPtr BrightLightInterval(double seconds, double strength) {
    return withValue(ActionType::BrightLight, "BrightLightInterval", seconds, strength);
}
ActionPtr BezierTo(double seconds, Point control1, Point control2, Point end) {
    auto s = base(ActionType::BezierTo, "BezierTo", seconds);
    s.points = {control1, control2, end};
    return make(std::move(s));
}
ActionPtr BezierBy(double seconds, Point control1, Point control2, Point end) {
    auto s = base(ActionType::BezierBy, "BezierBy", seconds);
    s.points = {control1, control2, end};
    return make(std::move(s));
}
ActionPtr JumpTo(double seconds, Point target, double height, int hops) {
    auto s = base(ActionType::JumpTo, "JumpTo", seconds);
    s.point = target;
    s.value = height;
    s.count = std::max(0, hops);
    return make(std::move(s));
}
ActionPtr CardinalSplineTo(double seconds, std::vector<Point> points, double tension) {
    auto s = base(ActionType::CardinalSplineTo, "CardinalSplineTo", seconds);
    if (points.empty()) log("action: CardinalSplineTo without points does nothing");
    s.points = std::move(points);
    s.value = tension;
    return make(std::move(s));
}
ActionPtr EaseIn(const ActionPtr& action, double rate) {
    if (!action) {
        log("action: EaseIn of nothing");
        return nullptr;
    }
    // An endless action has an infinite duration, which base would turn into instant. The caller
    // gets the same object back, not a wrapper.
    if (action->type() == ActionType::RepeatForever) {
        log("action: EaseIn of an endless action runs it plainly");
        return action;
    }
    auto s = base(ActionType::EaseIn, "EaseIn", action->duration());
    s.children = {action};
    s.value = rate;
    return make(std::move(s));
}
ActionPtr DelayTime(double seconds) { return make(base(ActionType::DelayTime, "DelayTime", seconds)); }
ActionPtr Sequence(std::vector<ActionPtr> steps) {
    auto s = base(ActionType::Sequence, "Sequence", 0);
    s.children = present(std::move(steps), "Sequence");
    // Steps of 1 and 2.5 seconds give 3.5, where Spawn would give 2.5. An endless step makes the
    // sum infinite, and an empty list leaves it 0.
    for (const auto& c : s.children) s.duration += c->duration();
    return make(std::move(s));
}
ActionPtr Spawn(std::vector<ActionPtr> parts) {
    auto s = base(ActionType::Spawn, "Spawn", 0);
    s.children = present(std::move(parts), "Spawn");
    for (const auto& c : s.children) s.duration = std::max(s.duration, c->duration());
    return make(std::move(s));
}
ActionPtr Repeat(const ActionPtr& action, int times) {
    if (!action) {
        log("action: Repeat of nothing");
        return nullptr;
    }
    auto s = base(ActionType::Repeat, "Repeat", 0);
    s.children = {action};
    // A negative count becomes 0, which also makes the duration of a finite action 0.
    s.count = std::max(0, times);
    s.duration = action->duration() * s.count;
    return make(std::move(s));
}
ActionPtr RepeatForever(const ActionPtr& action) {
    if (!action) {
        log("action: RepeatForever of nothing");
        return nullptr;
    }
    auto s = base(ActionType::RepeatForever, "RepeatForever", 0);
    s.children = {action};
    // Set after base, which would have logged infinity and replaced it with 0.
    s.duration = std::numeric_limits<double>::infinity();
    return make(std::move(s));
}
ActionPtr CallFunc(std::function<void()> fn) {
    // The explicit Callback type selects the other overload. An empty function becomes a callback
    // that does nothing instead of one that throws when called.
    return CallFunc(Action::Callback([fn = std::move(fn)](Widget) {
        if (fn) fn();
    }));
}
ActionPtr CallFunc(Action::Callback fn) {
    auto s = base(ActionType::CallFunc, "CallFunc", 0);
    s.callback = std::move(fn);
    return make(std::move(s));
}
ActionPtr RemoveSelf() { return make(base(ActionType::RemoveSelf, "RemoveSelf", 0)); }
ActionPtr Hide() { return make(base(ActionType::Hide, "Hide", 0)); }
ActionPtr Show() { return make(base(ActionType::Show, "Show", 0)); }
ActionPtr Place(Point position) {
    auto s = base(ActionType::Place, "Place", 0);
    s.point = position;
    return make(std::move(s));
}
ActionPtr Animate(std::vector<std::string> frames, double delayPerFrame, int loops) {
    // Checked before multiplying, because the single delay is also kept in value. Four frames at
    // 0.1 with 2 loops last 0.8 seconds; loops below 1 count as 1.
    const double delay = duration(delayPerFrame, "Animate");
    auto s = base(ActionType::Animate, "Animate", delay * double(frames.size()) * std::max(1, loops));
    s.frames = std::move(frames);
    s.value = delay;
    s.count = std::max(1, loops);
    return make(std::move(s));
}
ActionPtr ProgressTo(double seconds, double percent) {
    return withValue(ActionType::ProgressTo, "ProgressTo", seconds, percent);
}
ActionPtr NumberRun(double seconds, std::int64_t from, std::int64_t to, std::string suffix) {
    auto s = base(ActionType::NumberRun, "NumberRun", seconds);
    s.from = from;
    s.to = to;
    s.suffix = std::move(suffix);
    return make(std::move(s));
}

}  // namespace actions
}  // namespace host
