#pragma once
// A one-shot skeletal skill animation: after its delay it plays the activator's skeleton
// once on its root node, and 2 s later removes the root (with the animation) from its parent.
#include <memory>
#include <string>

#include "host/widget.h"

namespace vestrano {

class SkillAnimation {
public:
    static constexpr const char* kModulePath = "vestrano/battle/animation/skill_animation";
    static constexpr double kShowSeconds = 2.0;

    // The caller adds `root` where the animation shall appear; the instance keeps running
    // whether or not the caller keeps it.
    static SkillAnimation create(std::string activator, double delay);

    host::WidgetPtr root;
    // The root while the animation lives; none once it ended.
    [[nodiscard]] host::Widget rootNode() const;
    [[nodiscard]] const std::string& activator() const;

    // The timed steps, public for the host's timed actions.
    struct Run;
    static void onStartUp(const std::shared_ptr<Run>& run);
    static void onAniDone(const std::shared_ptr<Run>& run);

private:
    std::shared_ptr<Run> run_;
};

}  // namespace vestrano
