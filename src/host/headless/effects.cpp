#include "host/headless/effects.h"

#include <algorithm>
#include <cmath>

#include "host/actions.h"
#include "host/newest.h"
#include "host/widget_node.h"

namespace host::headless {

Effects::~Effects() {
    for (auto& [key, r] : runs_)
        if (r.timer != 0) loop_.unschedule(r.timer);
}

host::WidgetPtr Effects::make(const std::string& kind, const std::string& name) {
    host::WidgetPtr owner = host::Widget::create(host::WidgetKind::Effect, name);
    host::Widget(owner).setAttribute("effect", kind);
    return owner;
}

host::WidgetPtr Effects::createParticle(const std::string& plist) {
    host::WidgetPtr owner = make("particle", plist);
    host::Widget node(owner);
    node.setAttribute("file", plist);
    node.setAttribute("autoRemove", false);
    node.setAttribute("positionType", "free");
    startRun(node, plist, 0, false);  // a particle system emits from the moment it exists
    return owner;
}

host::WidgetPtr Effects::createParticleBatch(const std::string& texture) {
    host::WidgetPtr owner = make("particle batch", texture);
    host::Widget(owner).setAttribute("texture", texture);
    return owner;
}

host::WidgetPtr Effects::createSkeleton(const std::string& json, const std::string& atlas) {
    host::WidgetPtr owner = make("skeleton", json);
    host::Widget node(owner);
    node.setAttribute("file", json);
    node.setAttribute("atlas", atlas);
    return owner;
}

host::WidgetPtr Effects::createUIEffect() { return make("ui effect", ""); }
host::WidgetPtr Effects::createSkillEffect() { return make("skill effect", ""); }
host::WidgetPtr Effects::createPosAnimationSpr() { return make("figure", ""); }

void Effects::addSpriteFramesWithFile(const std::string& plist, const std::string& png) {
    sheets_.push_back(plist);
    host::keepNewest(sheets_);
    lastSheet_ = png;
}

// The host cannot read a sheet, so a frame asked for by name is taken from the sheet added
// last: that is the one the system has just loaded (sheets share frame names, which is why the
// system drops each name right after taking it).
std::string Effects::getSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        if (lastSheet_.empty()) {
            console_.show("sprite frame cache: no frame '" + name + "'");
            return "";
        }
        it = frames_.emplace(name, lastSheet_).first;
    }
    return it->second + "#" + name;
}

void Effects::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void Effects::GetAnimation(const std::string& name, bool a, bool b) {
    (void)a;
    (void)b;
    animations_.push_back(name);
    host::keepNewest(animations_);
}

void Effects::getXNodeFromPath(const std::string& layoutPath) {
    layoutsRead_.push_back(layoutPath);
    host::keepNewest(layoutsRead_);
}

double Effects::duration(const std::string& name) const {
    auto it = durations_.find(name);
    return it != durations_.end() ? it->second : kEffectDuration;
}

double Effects::runLength(const host::Widget& node, const std::string& name) const {
    const double length = duration(name);
    const Json unit = node.getAttribute("unitTime");
    if (!unit.is_number()) return length;
    const double u = unit.get<double>();
    // A unit time of 0 or less (or none a clock can use) leaves the effect at its own pace.
    if (!(u > 0) || !std::isfinite(u)) return length;
    return length * u / kReferenceUnitTime;
}

void Effects::startRun(const host::Widget& node, std::string name, double delay, bool loop) {
    if (!node) return;
    Run* r = &runFor(node);
    if (r->timer != 0) loop_.unschedule(r->timer);  // a new run replaces the one in progress
    r->timer = 0;
    r->name = std::move(name);
    r->loop = loop;
    host::Widget(node).setAttribute("finished", false);
    if (loop) return;
    std::weak_ptr<host::WidgetNode> weak = r->node;
    const double length = std::max(0.0, delay) + runLength(node, r->name);
    r->timer = loop_.delay(length, [this, weak] { end(weak); }, "effect " + r->name);
}

void Effects::setCallback(const host::Widget& node, host::EffectNode::Callback onEnd) {
    if (!node) return;
    runFor(node).onEnd = std::move(onEnd);
}

bool Effects::finish(const host::Widget& node) {
    Run* r = find(node);
    if (r == nullptr || r->timer == 0) return false;
    loop_.unschedule(r->timer);
    std::weak_ptr<host::WidgetNode> weak = r->node;
    trap_.guard("effect " + r->name + " finished", [&] { end(weak); });
    return true;
}

bool Effects::running(const host::Widget& node) const {
    const Run* r = find(node);
    return r != nullptr && (r->timer != 0 || r->loop);
}

void Effects::end(const std::weak_ptr<host::WidgetNode>& weak) {
    host::Widget node(weak.lock());
    Run* r = find(node);
    if (r == nullptr) return;  // the node died: its run ends silently
    r->timer = 0;
    auto fn = r->onEnd;  // the callback may replace itself or start a new run
    node.setAttribute("finished", true);
    const std::string kind = host::EffectNode(node).effectKind();
    const Json autoRemove = node.getAttribute(kind == "ui effect" ? "autoDestroy" : "autoRemove");
    if (fn) fn();
    if (autoRemove.is_boolean() && autoRemove.get<bool>() && node) node.removeFromParentAndCleanup(true);
}

Effects::Run& Effects::runFor(const host::Widget& node) {
    if (Run* r = find(node)) return *r;
    prune();
    auto n = host::WidgetAccess::node(node);
    Run& r = runs_[n.get()];
    if (r.timer != 0) loop_.unschedule(r.timer);  // a stale record of a dead node at this address
    r = Run{n, {}, false, 0, nullptr};
    return r;
}

Effects::Run* Effects::find(const host::Widget& node) {
    return const_cast<Run*>(static_cast<const Effects*>(this)->find(node));
}

const Effects::Run* Effects::find(const host::Widget& node) const {
    auto n = host::WidgetAccess::node(node);
    if (!n) return nullptr;
    auto it = runs_.find(n.get());
    if (it == runs_.end() || it->second.node.lock() != n) return nullptr;
    return &it->second;
}

void Effects::prune() {
    if (runs_.size() < pruneAt_) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (!it->second.node.expired()) {
            ++it;
            continue;
        }
        if (it->second.timer != 0) loop_.unschedule(it->second.timer);
        it = runs_.erase(it);
    }
    pruneAt_ = std::max<std::size_t>(64, 2 * runs_.size());
}

host::WidgetPtr Effects::GenerateAction(int defState, std::int64_t hurtValue, host::Point offset) {
    // A plain hit of no damage shows nothing; the special results show their word even at 0.
    static const char* const kWords[] = {"", "", "dodge", "critical", "block", "rebound"};
    const bool special = defState >= 2 && defState <= 5;
    if (!special && hurtValue == 0) return nullptr;
    std::string text = special ? kWords[defState] : "";
    // Shown as a loss; a negative value is one already (and the smallest has no positive twin).
    if (hurtValue != 0) text.append(text.empty() ? "" : " ").append(std::to_string(hurtValue < 0 ? hurtValue : -hurtValue));
    host::WidgetPtr node = host::Widget::create(host::WidgetKind::Label, "damage_fly");
    host::Widget w(node);
    w.setText(text);
    w.setAttribute("defState", defState);
    w.runAction(host::actions::Sequence({host::actions::MoveBy(0.6, offset), host::actions::FadeOut(0.2),
                                         host::actions::RemoveSelf()}));
    return node;
}

}  // namespace host::headless
