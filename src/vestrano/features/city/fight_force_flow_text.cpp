/*
 * Shows a change of fight force as counting digits on an overlay that load builds once and display
 * reuses. display starts two things side by side: an action that lifts the rise or fall number and
 * later hides the overlay, and a repeating timer whose ticks move both numbers on. Both lead to
 * finish, which writes the exact values and stops the timer. load and destroy go through
 * removeOverlay, because the timer and the widget are not part of the state's own removal.
 */
#include "vestrano/features/city/fight_force_flow_text.h"

#include <string>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "host/window_manager.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/module.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

namespace act = host::actions;

// The change as the atlas shows it: ":" (its sign glyph) then the digits. Built by appending:
// GCC 12 warns of a bogus overflow for a literal joined to a temporary text.
std::string gain(std::int64_t amount) {
    std::string text = ":";
    text += std::to_string(amount);
    return text;
}

// Anchored at the middle of its right edge, so a longer number grows to the left and its last
// digit stays in place.
host::Widget atlas(host::Widget parent, const char* name, const char* image, double w, double h) {
    host::WidgetPtr node = host::Widget::create(host::WidgetKind::LabelAtlas, name);
    host::Widget a(node);
    a.setProperty("0", image, w, h, "0");
    a.setAnchorPoint({1, 0.5});
    parent.addChild(a);
    return a;
}

// How far the fight force moved, either way: the totals are saturated sums of the heroes', so
// one may be at an end of the range and the other anywhere.
std::int64_t change(std::int64_t before, std::int64_t now) {
    // Subtracts the smaller from the larger, so 300 to 250 gives 50; the direction is told by
    // which atlas is used.
    return now > before ? subSaturated(now, before) : subSaturated(before, now);
}

void removeOverlay(FightForceFlowText& self) {
    // The flag, not the timer id, says whether a timer is running.
    if (self.ticking) host::scheduler().unschedule(self.timer);
    self.ticking = false;
    if (self.container) host::Widget(self.container).removeFromParent();
    self.container.reset();
}

}  // namespace

void FightForceFlowText::load() {
    // The old overlay is reachable only through the old state, so it has to go before create makes
    // a new one.
    if (ModuleState<FightForceFlowText>::exists()) removeOverlay(instance());
    FightForceFlowText& self = ModuleState<FightForceFlowText>::create();
    self.container = host::Widget::create(host::WidgetKind::Layout, "fight_force_flow");
    host::Widget box(self.container);
    self.base = atlas(box, "base_atlas", "number/fight_force_base.png", 40, 39);
    self.reduce = atlas(box, "reduce_atlas", "number/fight_force_reduce.png", 30, 28);
    self.add = atlas(box, "add_atlas", "number/fight_force_add.png", 30, 28);
    host::WidgetPtr caption = host::Widget::create(host::WidgetKind::ImageView, "caption_img");
    self.caption = host::Widget(caption);
    self.caption.loadTexture("uires/ui_3rd/common/image/fight_force.png");
    self.caption.setAnchorPoint({1, 0.5});
    box.addChild(self.caption);
    const host::Size win = host::director().getWinSize();
    box.setPosition(win.width / 2 - 150, 150 - win.height / 2);
    box.setVisible(false);
    host::windows().AddToTopView(box);
}

void FightForceFlowText::destroy() {
    if (ModuleState<FightForceFlowText>::exists()) removeOverlay(instance());
    ModuleState<FightForceFlowText>::destroy();
}

FightForceFlowText& FightForceFlowText::instance() { return ModuleState<FightForceFlowText>::instance(); }

void FightForceFlowText::display(std::int64_t before, std::int64_t now) {
    // Equal amounts change nothing, not even a display still in progress.
    if (before == now) return;
    host::Widget(container).setVisible(true);
    base.setStringValue(std::to_string(now));
    // Both numbers are reset because the last display may have moved either one. Its sequence must
    // stop too, or its final step would hide the overlay during this display.
    for (host::Widget a : {add, reduce}) {
        a.setPosition(0, 0);
        a.stopAllActions();
    }
    const bool rise = now > before;
    host::Widget used = rise ? add : reduce;
    (rise ? reduce : add).setVisible(false);
    used.setVisible(true);
    used.setStringValue("0");
    // The callbacks below use a bare this, so they ask this reference first whether the state it
    // points to is still loaded.
    LifeRef load = ModuleState<FightForceFlowText>::loadRef();
    host::Widget box(container);
    used.runAction(act::Sequence({act::MoveTo(0.5, {0, 100}), act::CallFunc([this, load, before, now] {
                                      if (load.alive()) finish(before, now);
                                  }),
                                  act::DelayTime(0.5), act::CallFunc([box]() mutable { box.setVisible(false); })}));
    // Puts the caption left of the base number, at 40 a character, the base glyph width, plus a
    // gap of 20: for 12345 that is -220.
    caption.setPosition(-40.0 * static_cast<double>(std::to_string(now).size()) - 20, 12);
    remaining = kCountSeconds;
    // The old timer has to stop before its id is overwritten, since the id is needed to cancel it.
    stopTimer();
    timer = host::scheduler().schedule(
        [this, load, before, now](double dt) {
            if (load.alive()) tick(before, now, dt);
        },
        kTick, false, "fight force flow text");
    ticking = true;
}

void FightForceFlowText::tick(std::int64_t before, std::int64_t now, double dt) {
    remaining -= dt;
    if (remaining <= 0) return finish(before, now);
    // The share of the time gone by. From 100 to 200 with 0.25 seconds remaining it is 0.5, so the
    // rise reads 50 and the base 150; a fall from 200 to 100 gives the same two numbers.
    const double f = 1 - remaining / kCountSeconds;
    const auto d = clampedAmount(static_cast<double>(change(before, now)) * f);
    (now > before ? add : reduce).setStringValue(gain(d));
    base.setStringValue(std::to_string(now > before ? addSaturated(before, d) : subSaturated(before, d)));
}

// May run twice for one display, from the timer and from the action; the second run writes the
// same values and finds the timer stopped.
void FightForceFlowText::finish(std::int64_t before, std::int64_t now) {
    base.setStringValue(std::to_string(now));
    (now > before ? add : reduce).setStringValue(gain(change(before, now)));
    stopTimer();
}

void FightForceFlowText::stopTimer() {
    if (ticking) host::scheduler().unschedule(timer);
    ticking = false;
}

void showFightForceFlowText(std::int64_t, std::int64_t) {}

}  // namespace vestrano
