#pragma once
// Particles, frame, skeletal and figure animations, and the engine's effect nodes.
//
// Every effect is a node of the widget tree (kind Effect) so that it can be added, tagged,
// placed and removed like any other; `EffectNode` is a WEAK handle to one, adding the
// operations of the effect kinds. What an effect is and what was asked of it is kept on the
// node's attributes ("effect", "file", "animation" ...); its timing is the host's.
#include <functional>
#include <string>

#include "host/widget.h"

namespace host {

enum class ParticlePositionType { Free, Relative, Grouped };

class EffectNode {
public:
    using Callback = std::function<void()>;

    EffectNode() = default;
    explicit EffectNode(Widget node) : node_(std::move(node)) {}

    [[nodiscard]] bool alive() const { return node_.isKind(WidgetKind::Effect); }
    explicit operator bool() const { return alive(); }
    [[nodiscard]] Widget widget() const { return node_; }
    operator Widget() const { return node_; }  // NOLINT: an effect is a widget wherever one is asked
    // "particle", "particle batch", "skeleton", "ui effect", "skill effect", "figure"
    [[nodiscard]] std::string effectKind() const;
    // True once a run that ends has ended.
    [[nodiscard]] bool finished() const;

    // Particles and skill effects: removed from the parent when the run ends (or kept, the
    // default).
    void setAutoRemoveOnFinish(bool on);
    void setPositionType(ParticlePositionType type);

    // Skeletal animation: plays `name` once (or for ever); `onComplete` runs when a run ends.
    void setAnimation(std::string name, bool loop, Callback onComplete = {});

    // CUIEffect: plays the named effect; with auto-destroy it leaves its parent when done.
    void Show(std::string name, int flag);
    void SetAutoDestroy(bool on);

    // CSkillEffect: plays the named effect after `delay` seconds. Its runs follow the battle's
    // unit time given here (runs started from then on; the delay stays in seconds).
    void show(std::string name, int flag, double delay);
    void setUnitTime(double seconds);
    void setMirror(bool on);

    // PosAnimationSpr: a figure animation; the handler runs once per ended run that does not loop.
    // Its runs follow the battle's unit time given by setAniUnitTime (runs started from then on).
    void ChangeAnimation(std::string path, bool loop, bool changed);
    void setAniUnitTime(double seconds);
    void setVstCallBackHandler(Callback handler);

private:
    [[nodiscard]] bool usable(std::string_view op, std::string_view kind) const;
    Widget node_;
};

class Effects {
public:
    virtual ~Effects() = default;
    // New detached effect nodes; the pointer owns them until they are added to a parent.
    virtual WidgetPtr createParticle(const std::string& plist) = 0;
    virtual WidgetPtr createParticleBatch(const std::string& texture) = 0;
    virtual WidgetPtr createSkeleton(const std::string& json, const std::string& atlas) = 0;
    virtual WidgetPtr createUIEffect() = 0;
    virtual WidgetPtr createSkillEffect() = 0;
    virtual WidgetPtr createPosAnimationSpr() = 0;

    // Sprite-frame cache. A frame is handed out as a texture name ("sheet.png#frame") that
    // stays valid after the name left the cache, as a frame held by an animation does.
    virtual void addSpriteFramesWithFile(const std::string& plist, const std::string& png) = 0;
    // "" (and a log line) when no sheet has been added.
    virtual std::string getSpriteFrameByName(const std::string& name) = 0;
    virtual void removeSpriteFrameByName(const std::string& name) = 0;
    // Texture cache.
    virtual void addImage(const std::string& path) = 0;
    // JsonLoader: reads a layout file into the shared layout cache.
    virtual void getXNodeFromPath(const std::string& layoutPath) = 0;
    // CAnimationMgr: loads a named animation.
    virtual void GetAnimation(const std::string& name, bool a, bool b) = 0;
    // PosAniMgr: re-times preloaded figure animations to the battle time unit.
    virtual void UpdateUnitTimeForPreloaded() = 0;
    // CDamgeFlyUtil:GenerateAction: a damage-number node that flies up by `offset` and fades,
    // its look picked from the defence result (2 dodge, 3 critical hit, 4 block, 5 rebound) and
    // the value; nothing when the hit shows no figure.
    virtual WidgetPtr GenerateAction(int defState, std::int64_t hurtValue, Point offset) = 0;

    // Host side of EffectNode: a run of the node's effect starts now (`loop`: it never ends);
    // `onEnd` runs when it ends.
    virtual void startRun(const Widget& node, std::string name, double delay, bool loop) = 0;
    virtual void setCallback(const Widget& node, EffectNode::Callback onEnd) = 0;
};

}  // namespace host
