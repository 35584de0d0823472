/*
 * Drives particles, figures, skeletons, UI effects and skill effects on a headless host, where a
 * run is a stretch of simulated time and nothing is drawn. The factory h.effects() creates nodes
 * and keeps the records of their runs; EffectNode starts runs and sets their options; advance
 * brings them to their end, which may call a handler or remove the node. A test lets go of its own
 * owners when it wants the parent alone to decide whether a node lives.
 */
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

namespace effects_test {

using host::EffectNode;
using host::Widget;
using host::WidgetKind;
using host::WidgetPtr;
using host::headless::HeadlessHost;

// Each test builds its own instance as a local. fx is a reference into h and so must be declared
// after it.
struct EffectsFixture {
    HeadlessHost h;
    WidgetPtr iconOwner = Widget::create(WidgetKind::ImageView, "photo_ico");
    Widget icon{iconOwner};
    host::headless::Effects& fx = h.effects();
    std::vector<std::string> calls;

    EffectsFixture() { h.windows().AddToTopView(icon); }

    // Counts by tag, because finished flares remain children of the icon.
    int flares() const {
        int n = 0;
        for (const Widget& c : icon.getChildren()) n += c.getTag() == 2015 ? 1 : 0;
        return n;
    }
};

// The star has a set length of 0.5 s: present at 0.4, gone at 0.6. The flare uses the default
// length and does not auto-remove, so it reports finished but stays a child.
TEST(Effects, ParticlesEndAfterTheirDurationAndLeaveOnlyWhenAutoRemoving) {
    EffectsFixture f;
    f.fx.setDuration("particles/victory/star_lizi.plist", 0.5);
    WidgetPtr star = f.fx.createParticle("particles/victory/star_lizi.plist");
    EffectNode(star).setAutoRemoveOnFinish(true);
    EffectNode(star).setPositionType(host::ParticlePositionType::Relative);
    f.icon.addChild(star, 1);
    WidgetPtr flare = f.fx.createParticle("particles/icon_flare/icon_flare.plist");
    f.icon.addChild(flare, 2015, 2015);
    Widget starNode(star);
    EffectNode flareNode{Widget(flare)};
    // With these owners kept, the star would stay alive after leaving its parent, and the check on
    // its handle would fail.
    star.reset();
    flare.reset();

    f.h.advance(0.4);
    EXPECT_TRUE(starNode);
    EXPECT_EQ(starNode.getAttribute("positionType"), "relative");
    f.h.advance(0.2);
    EXPECT_FALSE(starNode) << "an auto-removing particle leaves when its emission ends";
    EXPECT_FALSE(flareNode.finished());
    f.h.advance(host::headless::kEffectDuration);
    EXPECT_TRUE(flareNode.finished());
    EXPECT_EQ(f.flares(), 1) << "a kept flare stays countable";
}

TEST(Effects, FigureHandlerRunsOncePerEndedRunAndNeverForALoop) {
    EffectsFixture f;
    WidgetPtr owner = f.fx.createPosAnimationSpr();
    f.icon.addChild(owner);
    EffectNode fig{Widget(owner)};
    fig.setVstCallBackHandler([&] { f.calls.push_back("ended"); });
    fig.ChangeAnimation("animation/hero/stand", true, false);
    f.h.advance(10);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(f.fx.running(fig));

    fig.ChangeAnimation("animation/hero/attack", false, true);
    f.h.advance(host::headless::kEffectDuration + 0.1);
    fig.ChangeAnimation("animation/hero/attack", false, true);
    // Waiting three lengths shows that an ended run does not call its handler again: two runs give
    // two calls.
    f.h.advance(host::headless::kEffectDuration * 3);
    EXPECT_EQ(f.calls, (std::vector<std::string>{"ended", "ended"}));
}

TEST(Effects, ATestsWordEndsARunAndADeadNodeEndsSilently) {
    EffectsFixture f;
    WidgetPtr owner = f.fx.createSkeleton("skill.json", "skill.atlas");
    f.icon.addChild(owner);
    EffectNode skel{Widget(owner)};
    skel.setAnimation("animation", false, [&] { f.calls.push_back("done"); });
    // finish() runs the callback before it returns and tells whether there was a run to end. An
    // ended run and a loop both give false.
    EXPECT_TRUE(f.fx.finish(skel));
    EXPECT_EQ(f.calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(f.fx.finish(skel)) << "nothing left to end";
    skel.setAnimation("animation", true);
    EXPECT_FALSE(f.fx.finish(skel)) << "a loop has no end";

    WidgetPtr other = f.fx.createPosAnimationSpr();
    EffectNode fig{Widget(other)};
    fig.setVstCallBackHandler([&] { f.calls.push_back("dead"); });
    fig.ChangeAnimation("walk", false, false);
    // This figure was never given a parent, so dropping its owner destroys it in the middle of a
    // run. The end time then passes without a call or an error.
    other.reset();
    f.h.advance(host::headless::kEffectDuration * 2);
    EXPECT_EQ(f.calls, std::vector<std::string>{"done"});
    EXPECT_EQ(f.h.trap().errorCount(), 0);
}

// The UI effect has no delay and is gone after one default length. The skill effect waits 0.5 s
// first, so it is still unfinished at that point and ends half a second later.
TEST(Effects, UIEffectsAutoDestroyAndSkillEffectsWaitForTheirDelay) {
    EffectsFixture f;
    WidgetPtr ui = f.fx.createUIEffect();
    EffectNode(ui).Show("yellow_light", 0);
    EffectNode(ui).SetAutoDestroy(true);
    f.icon.addChild(ui);
    Widget uiNode(ui);
    ui.reset();

    WidgetPtr skill = f.fx.createSkillEffect();
    f.icon.addChild(skill);
    EffectNode skillNode{Widget(skill)};
    skillNode.setMirror(true);
    skillNode.show("fire", 1, 0.5);
    EXPECT_TRUE(Widget(skill).isFlipX());

    f.h.advance(host::headless::kEffectDuration + 0.05);
    EXPECT_FALSE(uiNode);
    EXPECT_FALSE(skillNode.finished());
    f.h.advance(0.5);
    EXPECT_TRUE(skillNode.finished());

    skillNode.ChangeAnimation("walk", false, false);  // not a figure: logged, nothing runs
    EXPECT_TRUE(f.h.console().contains("ChangeAnimation"));
    EXPECT_TRUE(skillNode.finished());
}

// A frame resolves to its sheet's image, a # and the frame name. Two sheets may both contain
// "0.png", so the old entry is removed before the next sheet is loaded.
TEST(Effects, SpriteFramesComeFromTheSheetAddedLast) {
    EffectsFixture f;
    EXPECT_EQ(f.fx.getSpriteFrameByName("0.png"), "");
    EXPECT_TRUE(f.h.console().contains("no frame '0.png'"));
    f.fx.addSpriteFramesWithFile("ui/new_weapon.plist", "ui/new_weapon.png");
    const std::string frame = f.fx.getSpriteFrameByName("0.png");
    EXPECT_EQ(frame, "ui/new_weapon.png#0.png");
    f.fx.removeSpriteFrameByName("0.png");
    EXPECT_FALSE(f.fx.hasSpriteFrame("0.png"));
    f.fx.addSpriteFramesWithFile("ui/dust.plist", "ui/dust.png");
    EXPECT_EQ(f.fx.getSpriteFrameByName("0.png"), "ui/dust.png#0.png") << "sheets share frame names";

    // The preload calls draw nothing here; they are only recorded, so that a test can ask what was
    // loaded.
    f.fx.addImage("particles/icon_flare/icon_flare.png");
    f.fx.GetAnimation("hero_1001", false, true);
    f.fx.UpdateUnitTimeForPreloaded();
    EXPECT_TRUE(f.fx.hasTexture("particles/icon_flare/icon_flare.png"));
    EXPECT_EQ(f.fx.animationsLoaded(), std::vector<std::string>{"hero_1001"});
    EXPECT_EQ(f.fx.unitTimeUpdates(), 1);
}

}  // namespace

namespace effects_test {

// Kind 0 with no loss yields null, so callers must check before adding the node. The other texts
// are built from the kind and the amount, as in "critical -250".
TEST(Effects, DamageNumbersFlyUpFadeAndLeaveAndAPlainMissShowsNothing) {
    EffectsFixture f;
    EXPECT_EQ(f.fx.GenerateAction(0, 0, {20, 20}), nullptr);
    WidgetPtr dodge = f.fx.GenerateAction(2, 0, {20, 20});
    ASSERT_NE(dodge, nullptr);
    EXPECT_EQ(Widget(dodge).getText(), "dodge");

    WidgetPtr hit = f.fx.GenerateAction(3, 250, {20, 20});
    Widget w(hit);
    EXPECT_EQ(w.getText(), "critical -250");
    // A loss is shown negative whichever sign it came with, also the smallest number.
    EXPECT_EQ(Widget(f.fx.GenerateAction(0, -250, {20, 20})).getText(), "-250");
    // INT64_MIN has no positive counterpart in 64 bits, so making the amount positive first would
    // overflow. The temporary owner lives until the end of the full expression, long enough for
    // getText.
    EXPECT_EQ(Widget(f.fx.GenerateAction(0, INT64_MIN, {20, 20})).getText(), "-9223372036854775808");
    f.icon.addChild(w);
    hit.reset();  // the parent owns it now
    f.h.advance(0.5);
    EXPECT_TRUE(w.alive());
    f.h.advance(0.5);
    EXPECT_FALSE(w.alive());  // flew, faded and removed itself
}

}  // namespace

namespace effects_test {

// A run's length scales with the unit time against a base of 0.1: 0.5 s at 0.04 gives 0.5 * 0.04 /
// 0.1 = 0.2 s, and at 0.2 it gives 1.0 s. A negative unit time is ignored and leaves 0.5.
TEST(Effects, FiguresAndSkillEffectsPlayTheirRunsAtTheBattlesUnitTime) {
    EffectsFixture f;
    f.fx.setDuration("animation/hero/attack", 0.5);
    struct Case {
        double unitTime;  // 0: none given
        double length;
    };
    for (const Case& c : std::vector<Case>{{0, 0.5}, {0.1, 0.5}, {0.04, 0.2}, {0.2, 1.0}, {-1, 0.5}}) {
        SCOPED_TRACE(c.unitTime);
        WidgetPtr owner = f.fx.createPosAnimationSpr();
        f.icon.addChild(owner);
        EffectNode fig{Widget(owner)};
        int ended = 0;
        fig.setVstCallBackHandler([&] { ++ended; });
        if (c.unitTime != 0) fig.setAniUnitTime(c.unitTime);
        fig.ChangeAnimation("animation/hero/attack", false, true);
        // The checks sit 0.03 s before the expected end and 0.02 s after it, which leaves room for
        // the end to fall on a frame.
        f.h.advance(c.length - 0.03);
        EXPECT_EQ(ended, 0);
        f.h.advance(0.05);
        EXPECT_EQ(ended, 1);
        EXPECT_DOUBLE_EQ(f.fx.runLength(fig, "animation/hero/attack"), c.length);
        // Off the icon, the figure dies with its owner at the end of the pass. Its handler refers
        // to ended, which is local to the pass too.
        Widget(owner).removeFromParent();
    }
    // A skill effect's delay stays in seconds; its run follows the unit time.
    WidgetPtr skill = f.fx.createSkillEffect();
    f.icon.addChild(skill);
    EffectNode fx{Widget(skill)};
    fx.setUnitTime(0.05);
    fx.show("fire", 0, 0.3);
    // Unit time 0.05 halves the run but not the 0.3 s delay, so the end is due at 0.3 s plus half
    // the default length.
    f.h.advance(0.3 + host::headless::kEffectDuration / 2 - 0.03);
    EXPECT_FALSE(fx.finished());
    f.h.advance(0.05);
    EXPECT_TRUE(fx.finished());
}

// Both effects play to their end, but only the one with the option set leaves its parent. A
// skeleton does not take the option and logs a console line instead.
TEST(Effects, ASkillEffectSetToAutoRemoveLeavesWhenItHasPlayed) {
    EffectsFixture f;
    WidgetPtr kept = f.fx.createSkillEffect();
    WidgetPtr gone = f.fx.createSkillEffect();
    EffectNode(gone).setAutoRemoveOnFinish(true);
    f.icon.addChild(kept);
    f.icon.addChild(gone);
    Widget keptNode(kept), goneNode(gone);
    EffectNode(kept).show("shield", 0, 0.1);
    EffectNode(gone).show("hit", 0, 0.1);
    kept.reset();
    gone.reset();
    f.h.advance(host::headless::kEffectDuration + 0.2);
    EXPECT_FALSE(goneNode);
    EXPECT_TRUE(keptNode);
    EXPECT_TRUE(EffectNode(keptNode).finished());
    WidgetPtr skeleton = f.fx.createSkeleton("a.json", "a.atlas");
    EffectNode(skeleton).setAutoRemoveOnFinish(true);
    EXPECT_TRUE(f.h.console().contains("setAutoRemoveOnFinish: '"));
}

// No time passes inside the loop, so records of dead nodes have to be dropped by the calls
// themselves and not by a frame. The 2 s afterwards let end times still pending go by without an
// error.
TEST(Effects, RunRecordsOfDeadNodesAreDroppedAsTheyPileUp) {
    EffectsFixture f;
    for (int i = 0; i < 5000; ++i) {
        WidgetPtr one = f.fx.createSkillEffect();
        f.icon.addChild(one);
        EffectNode(one).show("hit", 0, 0);
        Widget(one).removeFromParent();
    }
    EXPECT_LT(f.fx.runRecords(), 200u);
    f.h.advance(2);
    EXPECT_EQ(f.h.trap().errorCount(), 0);
}

}  // namespace
