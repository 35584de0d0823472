#pragma once
// Recorded stand-ins for particles and animations (docs/host-screens.md).
//
// A run of an effect ends `duration(name)` seconds after it started (plus the delay a skill
// effect is shown with): kEffectDuration unless a test scripts the name's duration, or at once
// on a test's `finish`. Durations are those at the reference unit time: a figure or skill
// effect given a battle unit time (setAniUnitTime, setUnitTime) plays its later runs in
// proportion to it. Looping runs never end. When a run ends, on a tick under the trap, the
// node is marked finished; a particle or skill effect set to auto-remove and a UI effect set to
// auto-destroy leave their parent; the skeleton's completion and the figure's handler run. A
// node that died ends its run silently.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/console.h"
#include "host/effects.h"
#include "host/trap.h"
#include "host/headless/loop.h"

namespace host::headless {

inline constexpr double kEffectDuration = 1.0;
// The unit time the effect files are timed at: the battle's normal play speed.
inline constexpr double kReferenceUnitTime = 0.1;

class Effects : public host::Effects {
public:
    Effects(Loop& loop, host::Console& console, host::Trap& trap) : loop_(loop), console_(console), trap_(trap) {}
    ~Effects() override;

    host::WidgetPtr createParticle(const std::string& plist) override;
    host::WidgetPtr createParticleBatch(const std::string& texture) override;
    host::WidgetPtr createSkeleton(const std::string& json, const std::string& atlas) override;
    host::WidgetPtr createUIEffect() override;
    host::WidgetPtr createSkillEffect() override;
    host::WidgetPtr createPosAnimationSpr() override;

    void addSpriteFramesWithFile(const std::string& plist, const std::string& png) override;
    std::string getSpriteFrameByName(const std::string& name) override;
    void removeSpriteFrameByName(const std::string& name) override;
    void addImage(const std::string& path) override { textures_.insert(path); }
    void getXNodeFromPath(const std::string& layoutPath) override;
    void GetAnimation(const std::string& name, bool a, bool b) override;
    void UpdateUnitTimeForPreloaded() override { ++unitTimeUpdates_; }
    host::WidgetPtr GenerateAction(int defState, std::int64_t hurtValue, host::Point offset) override;

    void startRun(const host::Widget& node, std::string name, double delay, bool loop) override;
    void setCallback(const host::Widget& node, host::EffectNode::Callback onEnd) override;

    // ---- scripting and inspection ----
    // How long a run of the effect (file or animation name) lasts.
    void setDuration(const std::string& name, double seconds) { durations_[name] = seconds; }
    [[nodiscard]] double duration(const std::string& name) const;
    // How long a run of `name` on `node` lasts: its duration at the node's unit time.
    [[nodiscard]] double runLength(const host::Widget& node, const std::string& name) const;
    // Nodes with a run record (live or not yet pruned), for the scale checks.
    [[nodiscard]] std::size_t runRecords() const { return runs_.size(); }
    // Ends the node's running run now (its end runs under the trap); false when nothing runs or
    // the run loops.
    bool finish(const host::Widget& node);
    [[nodiscard]] bool running(const host::Widget& node) const;
    [[nodiscard]] bool hasTexture(const std::string& path) const { return textures_.count(path) != 0; }
    [[nodiscard]] bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    [[nodiscard]] const std::vector<std::string>& sheets() const { return sheets_; }
    [[nodiscard]] const std::vector<std::string>& animationsLoaded() const { return animations_; }
    [[nodiscard]] const std::vector<std::string>& layoutsRead() const { return layoutsRead_; }
    [[nodiscard]] int unitTimeUpdates() const { return unitTimeUpdates_; }

private:
    struct Run {
        std::weak_ptr<host::WidgetNode> node;
        std::string name;
        bool loop = false;
        host::TimerId timer = 0;
        host::EffectNode::Callback onEnd;
    };
    host::WidgetPtr make(const std::string& kind, const std::string& name);
    Run* find(const host::Widget& node);
    // The node's record, made when it has none yet.
    Run& runFor(const host::Widget& node);
    [[nodiscard]] const Run* find(const host::Widget& node) const;
    void end(const std::weak_ptr<host::WidgetNode>& node);
    // Drops the records of dead nodes once they are as many as the live ones were at the last
    // prune, so that each record costs its removal once.
    void prune();

    Loop& loop_;
    host::Console& console_;
    host::Trap& trap_;
    std::map<std::string, double> durations_;
    // By node address; a record whose node died is stale even when a new node took the address.
    std::unordered_map<const host::WidgetNode*, Run> runs_;
    std::size_t pruneAt_ = 64;
    std::map<std::string, std::string> frames_;  // frame name -> sheet texture
    std::string lastSheet_;
    std::vector<std::string> sheets_;
    std::set<std::string> textures_;
    std::vector<std::string> animations_;
    std::vector<std::string> layoutsRead_;
    int unitTimeUpdates_ = 0;
};

}  // namespace host::headless
