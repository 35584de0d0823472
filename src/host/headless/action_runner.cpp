#include "host/headless/action_runner.h"

#include <algorithm>
#include <cmath>

#include "host/console.h"
#include "host/host.h"
#include "widgets/host_access.h"
#include "widgets/node.h"

namespace host::headless {

namespace {

// A step is done when at most this much of its time is missing: frame times are sums of
// doubles, and 56 frames of 1/40 s must make exactly 1.4 s.
constexpr double kEpsilon = 1e-9;
// Endless repeats of steps shorter than this run once per tick instead of catching up.
constexpr double kShortestLoop = 1e-6;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Point bezier(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    auto f = [&](double a, double b, double c, double d) {
        return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

// A cardinal spline through `pts`; `tension` 0 gives a Catmull-Rom curve.
Point spline(const std::vector<Point>& pts, double tension, double t) {
    const int n = int(pts.size());
    if (n == 1) return pts[0];
    const double segments = double(n - 1);
    int seg = std::min(n - 2, int(std::floor(t * segments)));
    const double lt = t * segments - seg;
    auto at = [&](int i) { return pts[std::size_t(std::clamp(i, 0, n - 1))]; };
    const Point p0 = at(seg - 1), p1 = at(seg), p2 = at(seg + 1), p3 = at(seg + 2);
    const double s = (1 - tension) / 2, t2 = lt * lt, t3 = t2 * lt;
    const double b1 = s * (-t3 + 2 * t2 - lt);
    const double b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    const double b3 = s * (t3 - 2 * t2 + lt) + (-2 * t3 + 3 * t2);
    const double b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}

void log(const std::string& line) {
    if (host::installed() && host::services().console != nullptr) host::services().console->show(line);
}

std::string numberText(std::int64_t v, const std::string& suffix) { return std::to_string(v) + suffix; }

}  // namespace

struct ActionRunner::State {
    const Action* action = nullptr;
    bool started = false;
    bool done = false;
    double elapsed = 0;
    double innerTime = 0;      // EaseIn: the time handed to the eased step
    std::size_t index = 0;     // Sequence: the running step; Repeat: rounds finished
    std::vector<std::unique_ptr<State>> children;
    // Values taken when the step starts.
    Point startPoint;
    Point scaleStart;
    double startValue = 0;
    Point lastPoint;           // what a relative step last wrote, to tell whether others moved the node
    double lastValue = 0;
    Point offset;              // relative progress applied so far
    double angle = 0;
    std::int64_t textVersion = 0;

    explicit State(const Action* a) : action(a) { reset(); }

    void reset() {
        started = false;
        done = false;
        elapsed = 0;
        innerTime = 0;
        index = 0;
        offset = {};
        angle = 0;
        children.clear();
        for (const auto& c : action->params().children) children.push_back(std::make_unique<State>(c.get()));
    }
};

struct ActionRunner::Run {
    host::ActionId id = 0;
    std::weak_ptr<host::WidgetNode> node;
    const host::WidgetNode* key = nullptr;  // where the run is indexed by node
    host::ActionPtr action;
    std::unique_ptr<State> state;
    double clock = 0;
    bool stopped = false;
};

namespace {

using State = ActionRunner::State;

struct Context {
    const std::weak_ptr<host::WidgetNode>& node;  // the run's own: runs live apart from their list
    const bool* stopped;
    [[nodiscard]] bool over() const { return *stopped || node.expired(); }
};

// Relative moves keep exact values while nothing else moves the node, and add up otherwise.
void applyOffset(host::WidgetNode& n, State& s, Point offset) {
    if (n.position == s.lastPoint)
        n.position = {s.startPoint.x + offset.x, s.startPoint.y + offset.y};
    else
        n.position = {n.position.x + offset.x - s.offset.x, n.position.y + offset.y - s.offset.y};
    s.offset = offset;
    s.lastPoint = n.position;
}

void applyAngle(host::WidgetNode& n, State& s, double angle) {
    if (n.rotation == s.lastValue)
        n.rotation = s.startValue + angle;
    else
        n.rotation += angle - s.angle;
    s.angle = angle;
    s.lastValue = n.rotation;
}

void start(host::WidgetNode& n, State& s) {
    s.startPoint = n.position;
    s.lastPoint = n.position;
    s.scaleStart = {n.scaleX, n.scaleY};
    s.textVersion = n.textVersion;
    const auto& params = s.action->params();
    switch (params.type) {
        case ActionType::RotateTo:
        case ActionType::RotateBy: s.startValue = s.lastValue = n.rotation; break;
        case ActionType::SkewTo: s.scaleStart = {n.skewX, n.skewY}; break;
        case ActionType::FadeTo: s.startValue = n.opacity; break;
        case ActionType::ProgressTo: s.startValue = std::isnan(n.percent) ? 0 : n.percent; break;
        default: break;
    }
}

void writeNumber(host::WidgetNode& n, State& s, std::int64_t value) {
    const auto& params = s.action->params();
    host::Widget w(n.shared_from_this());
    if (n.kind == WidgetKind::LabelAtlas)
        w.setStringValue(numberText(value, params.suffix));
    else
        w.setText(numberText(value, params.suffix));
    s.textVersion = n.textVersion;
}

// Shows progress `t` (0..1) of an interval step; t == 1 writes the exact end value.
void update(host::WidgetNode& n, State& s, double t) {
    const auto& params = s.action->params();
    const bool end = t >= 1;
    switch (params.type) {
        case ActionType::MoveTo: n.position = end ? params.point : lerp(s.startPoint, params.point, t); break;
        case ActionType::MoveBy: applyOffset(n, s, end ? params.point : Point{params.point.x * t, params.point.y * t}); break;
        case ActionType::ScaleTo: {
            const Point v = end ? params.point : lerp(s.scaleStart, params.point, t);
            n.scaleX = v.x;
            n.scaleY = v.y;
            break;
        }
        case ActionType::ScaleBy: {
            const Point target{s.scaleStart.x * params.point.x, s.scaleStart.y * params.point.y};
            const Point v = end ? target : lerp(s.scaleStart, target, t);
            n.scaleX = v.x;
            n.scaleY = v.y;
            break;
        }
        case ActionType::RotateTo: {
            // The short way round, landing on the angle asked for.
            double diff = std::fmod(params.value - s.startValue, 360.0);
            if (diff > 180) diff -= 360;
            if (diff < -180) diff += 360;
            n.rotation = end ? params.value : s.startValue + diff * t;
            break;
        }
        case ActionType::RotateBy: applyAngle(n, s, end ? params.value : params.value * t); break;
        case ActionType::SkewTo: {
            const Point v = end ? params.point : lerp(s.scaleStart, params.point, t);
            n.skewX = v.x;
            n.skewY = v.y;
            break;
        }
        case ActionType::FadeTo:
            n.opacity = int(std::lround(end ? params.value : s.startValue + (params.value - s.startValue) * t));
            break;
        case ActionType::BezierTo:
            n.position = end ? params.points[2] : bezier(s.startPoint, params.points[0], params.points[1], params.points[2], t);
            break;
        case ActionType::BezierBy:
            applyOffset(n, s, end ? params.points[2] : bezier({}, params.points[0], params.points[1], params.points[2], t));
            break;
        case ActionType::JumpTo: {
            if (end) {
                n.position = params.point;
                break;
            }
            const double hop = std::fmod(t * params.count, 1.0);
            const Point base = lerp(s.startPoint, params.point, t);
            n.position = {base.x, base.y + params.value * 4 * hop * (1 - hop)};
            break;
        }
        case ActionType::CardinalSplineTo:
            if (!params.points.empty()) n.position = end ? params.points.back() : spline(params.points, params.value, t);
            break;
        case ActionType::Animate: {
            if (params.frames.empty()) break;
            const auto frames = params.frames.size();
            const auto shown = end ? frames * std::size_t(params.count) - 1
                                   : std::size_t(std::floor(t * double(frames) * params.count));
            n.texture = params.frames[std::min(shown, frames * std::size_t(params.count) - 1) % frames];
            break;
        }
        case ActionType::ProgressTo:
            host::Widget(n.shared_from_this()).setPercent(end ? params.value : s.startValue + (params.value - s.startValue) * t);
            break;
        case ActionType::BrightLight: {
            const double glow = end ? 0 : params.value * (1 - std::fabs(2 * t - 1));
            n.ambient = {glow, glow, glow};
            break;
        }
        case ActionType::NumberRun: {
            // A text set by anyone else replaces the run.
            if (n.textVersion != s.textVersion) {
                s.done = true;
                break;
            }
            const auto span = double(params.to - params.from);
            writeNumber(n, s, end ? params.to : params.from + std::int64_t(std::trunc(span * t)));
            break;
        }
        default: break;
    }
}

// Instant steps; the caller checks afterwards whether the run is over.
void instant(Context& ctx, State& s) {
    const auto& params = s.action->params();
    host::Widget target(ctx.node.lock());
    switch (params.type) {
        case ActionType::CallFunc:
            if (params.callback) {
                auto fn = params.callback;
                fn(target);
            }
            break;
        case ActionType::RemoveSelf: target.removeFromParentAndCleanup(true); break;
        case ActionType::Hide: target.setVisible(false); break;
        case ActionType::Show: target.setVisible(true); break;
        case ActionType::Place: target.setPosition(params.point); break;
        default: break;
    }
}

double advance(Context& ctx, State& s, double dt);

// Whether the node and every node above it are on their parents (a taken-off subtree pauses).
// Read through the plain parent pointers: a frame asks this of every live run.
bool running(const host::WidgetNode* n) {
    for (; n != nullptr; n = n->up)
        if (n->detached) return false;
    return true;
}

// Runs that only some kinds can show end at once on the others.
bool fits(const host::WidgetNode& n, const State& s) {
    switch (s.action->type()) {
        case ActionType::ProgressTo: return n.kind == WidgetKind::LoadingBar;
        case ActionType::NumberRun:
            return n.kind == WidgetKind::Label || n.kind == WidgetKind::TextArea || n.kind == WidgetKind::LabelAtlas;
        default: return true;
    }
}

double leaf(Context& ctx, State& s, double dt) {
    auto node = ctx.node.lock();
    if (!node) return 0;
    if (!s.started) {
        start(*node, s);
        s.started = true;
        if (!fits(*node, s)) {
            log("actions: " + s.action->params().name + " cannot run on " + std::string(kindName(node->kind)) +
                " '" + node->name + "'");
            s.done = true;
            return dt;
        }
    }
    const double d = s.action->duration();
    s.elapsed += dt;
    if (s.elapsed + kEpsilon >= d) {
        update(*node, s, 1);
        s.done = true;
        return std::max(0.0, s.elapsed - d);
    }
    update(*node, s, s.elapsed / d);
    return 0;
}

double sequence(Context& ctx, State& s, double dt) {
    while (s.index < s.children.size()) {
        auto& step = *s.children[s.index];
        dt = advance(ctx, step, dt);
        if (ctx.over() || !step.done) return 0;
        ++s.index;
    }
    s.done = true;
    return dt;
}

double spawn(Context& ctx, State& s, double dt) {
    s.elapsed += dt;
    bool all = true;
    for (auto& c : s.children) {
        if (!c->done) advance(ctx, *c, dt);
        if (ctx.over()) return 0;
        all = all && c->done;
    }
    if (!all) return 0;
    s.done = true;
    return std::max(0.0, s.elapsed - s.action->duration());
}

double repeat(Context& ctx, State& s, double dt, bool forever) {
    const auto& params = s.action->params();
    if (!forever && s.index >= std::size_t(params.count)) {
        s.done = true;
        return dt;
    }
    auto& inner = *s.children[0];
    const bool oncePerTick = forever && inner.action->duration() < kShortestLoop;
    for (;;) {
        dt = advance(ctx, inner, dt);
        if (ctx.over() || !inner.done) return 0;
        ++s.index;
        if (!forever && s.index >= std::size_t(params.count)) {
            s.done = true;
            return dt;
        }
        inner.reset();
        if (oncePerTick) return 0;
    }
}

double ease(Context& ctx, State& s, double dt) {
    const double d = s.action->duration();
    auto& inner = *s.children[0];
    s.elapsed += dt;
    const bool end = s.elapsed + kEpsilon >= d;
    const double t = end || d <= 0 ? 1.0 : s.elapsed / d;
    const double eased = end ? 1.0 : std::clamp(std::pow(t, s.action->params().value), 0.0, 1.0);
    const double target = eased * d;
    advance(ctx, inner, std::max(0.0, target - s.innerTime));
    s.innerTime = std::max(s.innerTime, target);
    if (ctx.over()) return 0;
    if (end) {
        if (!inner.done) advance(ctx, inner, kEpsilon);
        s.done = true;
        return std::max(0.0, s.elapsed - d);
    }
    return 0;
}

double advance(Context& ctx, State& s, double dt) {
    if (s.done) return dt;
    switch (s.action->type()) {
        case ActionType::Sequence: return sequence(ctx, s, dt);
        case ActionType::Spawn: return spawn(ctx, s, dt);
        case ActionType::Repeat: return repeat(ctx, s, dt, false);
        case ActionType::RepeatForever: return repeat(ctx, s, dt, true);
        case ActionType::EaseIn: return ease(ctx, s, dt);
        case ActionType::CallFunc:
        case ActionType::RemoveSelf:
        case ActionType::Hide:
        case ActionType::Show:
        case ActionType::Place:
            // Marked done first: a callback that raises is not called again.
            s.done = true;
            instant(ctx, s);
            return dt;
        default: return leaf(ctx, s, dt);
    }
}

}  // namespace

ActionRunner::ActionRunner(Loop& loop) : loop_(loop) {
    hook_ = loop_.addFrameHook("actions", [this](double) { step(); }, [this] { return !runs_.empty(); });
}

ActionRunner::~ActionRunner() {
    loop_.removeFrameHook(hook_);
    if (host::widgetRuntime() == this) host::setWidgetRuntime(nullptr);
}

host::ActionId ActionRunner::runAction(const host::Widget& target, const host::ActionPtr& action) {
    auto node = host::WidgetAccess::node(target);
    if (!node || !action) return 0;
    auto run = std::make_unique<Run>();
    run->id = nextId_++;
    run->node = node;
    run->action = action;
    run->state = std::make_unique<State>(action.get());
    run->clock = loop_.now();
    run->key = node.get();
    byNode_[run->key].push_back(run.get());
    runs_.push_back(std::move(run));
    return runs_.back()->id;
}

// The runs started on `node`, in start order. An entry may also hold runs of a dead node that
// lived at the same address; they are told apart by their weak pointer.
template <class F>
void ActionRunner::forRunsOf(const host::WidgetPtr& node, F&& fn) const {
    if (!node) return;
    auto it = byNode_.find(node.get());
    if (it == byNode_.end()) return;
    for (Run* r : it->second)
        if (r->node.lock() == node) fn(*r);
}

void ActionRunner::stopAllActions(const host::Widget& target) {
    forRunsOf(host::WidgetAccess::node(target), [this](Run& r) { end(r); });
}

void ActionRunner::stopAction(const host::Widget& target, host::ActionId id) {
    forRunsOf(host::WidgetAccess::node(target), [this, id](Run& r) {
        if (r.id == id) end(r);
    });
}

int ActionRunner::runningActions(const host::Widget& target) const {
    int count = 0;
    forRunsOf(host::WidgetAccess::node(target), [&count](const Run& r) { count += r.stopped ? 0 : 1; });
    return count;
}

void ActionRunner::post(std::function<void()> fn, std::string label, double delaySeconds) {
    loop_.post(std::move(fn), std::move(label), delaySeconds);
}

void ActionRunner::touchLayerChanged(const host::Widget& layer) {
    if (layerObserver_) layerObserver_(layer);
}

std::vector<std::string> ActionRunner::describe(const host::Widget& target) const {
    std::vector<std::string> out;
    forRunsOf(host::WidgetAccess::node(target), [&out](const Run& r) {
        if (!r.stopped) out.push_back(r.action->describe());
    });
    return out;
}

std::size_t ActionRunner::size() const {
    return std::size_t(std::count_if(runs_.begin(), runs_.end(),
                                     [](const auto& r) { return !r->stopped && !r->node.expired(); }));
}

void ActionRunner::step() {
    // Finished and stopped runs go even when a callback raised (the loop's guard reports it).
    struct Sweep {
        ActionRunner& runner;
        ~Sweep() { runner.sweep(); }
    } sweep{*this};
    // Lists filled since the last frame are laid out before any run reads a position.
    host::settleWidgetLayouts();
    const double now = loop_.now();
    // Indexes, not iterators: callbacks may start runs (they wait for the next tick).
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        prefetchAhead(i);
        Run& run = *runs_[i];
        if (run.stopped || run.node.expired()) {
            retire(run);
            continue;
        }
        const double dt = now - run.clock;
        run.clock = now;
        if (dt <= 0 || !running(run.key)) continue;
        Context ctx{run.node, &run.stopped};
        advance(ctx, *run.state, dt);
        if (run.state->done || run.stopped) retire(run);
    }
}

void ActionRunner::prefetchAhead(std::size_t i) const {
    // Each run is its own block, and so are its node and its state: with many runs they come
    // from main memory, one after another. Asking for them some runs ahead lets those reads
    // overlap; a prefetch never faults, so a run ended since is harmless.
    // The walk to the root then reads each node's parent, and the step the run's action and its
    // first inner step: each is asked for once the block that points to it has come (a live node
    // only: its parent pointer is read).
    constexpr std::size_t kRunsAhead = 16, kNodesAhead = 8, kParentsAhead = 4;
    const std::size_t n = runs_.size();
    if (i + kRunsAhead < n) __builtin_prefetch(runs_[i + kRunsAhead].get());
    if (i + kNodesAhead < n) {
        const Run& ahead = *runs_[i + kNodesAhead];
        if (!ahead.stopped) {
            __builtin_prefetch(ahead.key);
            __builtin_prefetch(&ahead.key->detached);
            __builtin_prefetch(ahead.state.get());
        }
    }
    if (i + kParentsAhead < n) {
        const Run& near = *runs_[i + kParentsAhead];
        if (!near.stopped) {
            if (!near.node.expired() && near.key->up != nullptr) __builtin_prefetch(&near.key->up->detached);
            __builtin_prefetch(near.state->action);
            if (!near.state->children.empty()) __builtin_prefetch(near.state->children.front().get());
        }
    }
}

void ActionRunner::retire(Run& run) {
    end(run);
    // What the run holds (callbacks and what they capture) goes now, not when the sweep comes;
    // here the run is not advancing, so its state is free.
    run.action.reset();
    run.state.reset();
}

void ActionRunner::end(Run& run) {
    if (run.stopped) return;
    run.stopped = true;
    ++ended_;
}

void ActionRunner::sweep() {
    // Ended runs wait in the list (every reader skips them) until they are an eighth of it, so
    // a frame in which a few runs end costs those few, not a walk over every live run; only
    // the ended ones leave the index, the others keep their places.
    if (ended_ == 0 || ended_ * 8 < runs_.size()) return;
    ended_ = 0;
    std::erase_if(runs_, [this](const std::unique_ptr<Run>& r) {
        if (!r->stopped && !r->node.expired()) return false;
        auto entry = byNode_.find(r->key);
        if (entry != byNode_.end()) {
            std::erase(entry->second, r.get());
            if (entry->second.empty()) byNode_.erase(entry);
        }
        return true;
    });
}

}  // namespace host::headless
