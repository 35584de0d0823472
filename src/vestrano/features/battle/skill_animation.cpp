/*
 * Plays a skeleton on a fresh node through two timed steps, onStartUp after the delay and
 * onAniDone after the show time. The steps share a Run that their actions keep alive, so the
 * SkillAnimation itself may be dropped.
 */
#include "vestrano/features/battle/skill_animation.h"

#include "host/actions.h"
#include "host/effects.h"
#include "host/host.h"

namespace vestrano {

struct SkillAnimation::Run {
    std::string activator;
    host::Widget root;  // weak: the parent the caller chose owns it
};

namespace {
std::string skillFile(const std::string& activator, const char* ext) {
    return "animation/effect/spines/skills/" + activator + "/skill." + ext;
}
}  // namespace

SkillAnimation SkillAnimation::create(std::string activator, double delay) {
    SkillAnimation anim;
    anim.root = host::Widget::create(host::WidgetKind::Node, "skill_animation");
    // The Run gets a weak handle to the root. An owning one would form a cycle, since the root
    // holds the action and the action holds the Run.
    anim.run_ = std::make_shared<Run>(Run{std::move(activator), host::Widget(anim.root)});
    std::shared_ptr<Run> run = anim.run_;
    host::Widget(anim.root).runAction(
        host::actions::Sequence({host::actions::DelayTime(delay), host::actions::CallFunc([run] { onStartUp(run); })}));
    return anim;
}

host::Widget SkillAnimation::rootNode() const { return run_ ? run_->root : host::Widget(); }
// Needs an instance made by create; rootNode also accepts one without a Run.
const std::string& SkillAnimation::activator() const { return run_->activator; }

void SkillAnimation::onStartUp(const std::shared_ptr<Run>& run) {
    if (!run->root.alive()) return;
    host::WidgetPtr skeleton =
        host::effects().createSkeleton(skillFile(run->activator, "json"), skillFile(run->activator, "atlas"));
    host::EffectNode(skeleton).setAnimation("animation", false);
    run->root.addChild(skeleton);
    run->root.runAction(
        host::actions::Sequence({host::actions::DelayTime(kShowSeconds), host::actions::CallFunc([run] { onAniDone(run); })}));
}

void SkillAnimation::onAniDone(const std::shared_ptr<Run>& run) {
    run->root.removeFromParent();
    // Clearing the handle makes rootNode report that the animation has ended.
    run->root = host::Widget();
}

}  // namespace vestrano
