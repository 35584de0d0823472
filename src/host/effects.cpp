/*
 * Carries out operations on a weakly held effect node, keeping what was asked as attributes of
 * that node rather than in the handle. The setters check the effect kind first, so a dead node or
 * the wrong kind changes nothing. Operations that play something write their attributes and then
 * hand the run to the shared effects service.
 */
#include "host/effects.h"

#include "host/console.h"
#include "host/host.h"

namespace host {

namespace {
const char* positionTypeName(ParticlePositionType t) {
    switch (t) {
        case ParticlePositionType::Free: return "free";
        case ParticlePositionType::Relative: return "relative";
        case ParticlePositionType::Grouped: return "grouped";
    }
    return "";
}
}  // namespace

// A dead node or a non-text attribute gives an empty string, which matches none of the kinds the
// setters ask for.
std::string EffectNode::effectKind() const {
    Json v = alive() ? node_.getAttribute("effect") : Json();
    return v.is_string() ? v.get<std::string>() : std::string();
}

bool EffectNode::finished() const {
    Json v = alive() ? node_.getAttribute("finished") : Json();
    return v.is_boolean() && v.get<bool>();
}

// The kind must match exactly, so a particle batch is refused where a particle is asked for. A
// refusal logs one line, or nothing when no host or console is installed.
bool EffectNode::usable(std::string_view op, std::string_view kind) const {
    if (alive() && effectKind() == kind) return true;
    if (!installed() || services().console == nullptr) return false;
    // Appended piece by piece: a chain of temporaries here trips a false -Wstringop-overflow in
    // optimised GCC builds.
    std::string line(op);
    line += ": ";
    if (alive()) line.append("'").append(node_.getName()).append("' is not a ").append(kind);
    else line += "the effect is gone";
    console().show(line);
    return false;
}

void EffectNode::setAutoRemoveOnFinish(bool on) {
    // Two kinds accept this call; the skill effect is tested directly because usable would log a
    // refusal for it.
    if (alive() && effectKind() == "skill effect") node_.setAttribute("autoRemove", on);
    else if (usable("setAutoRemoveOnFinish", "particle")) node_.setAttribute("autoRemove", on);
}

void EffectNode::setPositionType(ParticlePositionType type) {
    if (usable("setPositionType", "particle")) node_.setAttribute("positionType", positionTypeName(type));
}

void EffectNode::setAnimation(std::string name, bool loop, Callback onComplete) {
    if (!usable("setAnimation", "skeleton")) return;
    node_.setAttribute("animation", name);
    node_.setAttribute("loop", loop);
    // Handed over before the run starts, so that the run does not begin with an earlier call's
    // callback.
    effects().setCallback(node_, std::move(onComplete));
    effects().startRun(node_, std::move(name), 0, loop);
}

void EffectNode::Show(std::string name, int flag) {
    if (!usable("Show", "ui effect")) return;
    node_.setAttribute("animation", name);
    node_.setAttribute("flag", flag);
    effects().startRun(node_, std::move(name), 0, false);
}

void EffectNode::SetAutoDestroy(bool on) {
    if (usable("SetAutoDestroy", "ui effect")) node_.setAttribute("autoDestroy", on);
}

void EffectNode::show(std::string name, int flag, double delay) {
    if (!usable("show", "skill effect")) return;
    node_.setAttribute("animation", name);
    node_.setAttribute("flag", flag);
    node_.setAttribute("delay", delay);
    effects().startRun(node_, std::move(name), delay, false);
}

void EffectNode::setUnitTime(double seconds) {
    if (usable("setUnitTime", "skill effect")) node_.setAttribute("unitTime", seconds);
}

void EffectNode::setMirror(bool on) {
    if (!usable("setMirror", "skill effect")) return;
    node_.setAttribute("mirror", on);
    // Sets the widget's own flip besides the record, so passing false undoes an earlier mirror.
    node_.setFlipX(on);
}

void EffectNode::ChangeAnimation(std::string path, bool loop, bool changed) {
    if (!usable("ChangeAnimation", "figure")) return;
    node_.setAttribute("animation", path);
    node_.setAttribute("loop", loop);
    node_.setAttribute("changed", changed);
    // The path is moved only in this last use, since the attribute above still needed it.
    effects().startRun(node_, std::move(path), 0, loop);
}

void EffectNode::setAniUnitTime(double seconds) {
    if (usable("setAniUnitTime", "figure")) node_.setAttribute("unitTime", seconds);
}

void EffectNode::setVstCallBackHandler(Callback handler) {
    if (usable("setVstCallBackHandler", "figure")) effects().setCallback(node_, std::move(handler));
}

}  // namespace host
