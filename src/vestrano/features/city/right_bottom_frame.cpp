/*
 * Creation builds the frame, keeps the button's handle in the module's pool for the getter, and
 * ties the button's tap to the current load. A tap reports to the player guide first and then
 * opens the campaign scene. For low levels the hint arrow is started too, and from then on each
 * pass starts the next without outside help.
 */
#include "vestrano/features/city/right_bottom_frame.h"

#include "host/actions.h"
#include "host/device.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/features/city/plugin_frame.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

namespace act = host::actions;

RightBottomFrame& state() { return ModuleState<RightBottomFrame>::instance(); }

// One pass of the hint arrow; the pass's last step starts the next, with a fresh random pause
// of 2 to 5 whole seconds. The loop is the arrow's own action, so it ends with the frame.
void bob(host::Widget arrow) {
    if (!arrow.alive()) return;
    // Clearing the actions and resetting place and opacity gives every pass the same start, so the
    // relative moves cannot add up to a drift.
    arrow.stopAllActions();
    arrow.setPosition(-2, 16);
    arrow.setOpacity(0);
    const auto pause = static_cast<double>(host::device().randomInt(2, 5));
    // The arrow rises 100 units as it fades in, stays 1 s, and goes back down only once invisible.
    // With a pause of 2 a pass takes 3.32 s.
    arrow.runAction(act::Sequence({act::Spawn({act::FadeIn(0.3), act::MoveBy(0.3, {0, 100})}), act::DelayTime(1),
                                   act::FadeOut(0.01), act::MoveBy(0.01, {0, -100}), act::DelayTime(pause),
                                   act::CallFunc([arrow] { bob(arrow); })}));
}

}  // namespace

void RightBottomFrame::load() { ModuleState<RightBottomFrame>::create(); }
void RightBottomFrame::destroy() { ModuleState<RightBottomFrame>::destroy(); }
RightBottomFrame& RightBottomFrame::instance() { return state(); }

void createRightBottomFrame(const host::Widget& parent, const std::string& /*name*/) {
    RightBottomFrame& self = state();
    host::WidgetPtr built = plugin::buildFrame(RightBottomFrame::kLayout);
    if (!built) return;
    host::Widget frame(built);
    const WidgetBinder parts(frame, RightBottomFrame::kLayout);
    host::Widget button = parts.bind<host::ui::Button>("zhandou_btn").widget();
    GameController::addButtonSound(button, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    // The pool keeps the newest frame's button alone; a failed build returns earlier and leaves
    // the old handle.
    self.pool.clear();
    self.pool["zhandou_btn"] = button;
    plugin::tap(button, plugin::newFrameLife(), ModuleState<RightBottomFrame>::loadRef(), [] {
        // Both modules are required at the tap, each before its first use, not when the city is
        // built.
        requireModule(PlayerGuideData::kModulePath);
        PlayerGuideData::mainsceneOnClickAPI("duplicate");
        requireModule(DuplicateScene::kModulePath);
        DuplicateScene::showDuplicateScene();
    });
    // The limit itself is included: with a BattleGuide of 5, level 5 still sees the arrow and
    // level 6 does not.
    if (static_cast<double>(PlayerCoreData::getPlayerLevel()) <= getGlobalIntegerValue("BattleGuide")) {
        // Seeded before the arrow starts, as its first pass already draws a random pause.
        host::device().seed(static_cast<std::uint64_t>(host::device().now()));
        bob(parts.bind<host::ui::Node>("zhandou_btn/arrow_ico").widget());
    }
    frame.setPosition(0, 0);
    host::Widget(parent).addChild(frame);
    frame.setName(RightBottomFrame::kFrameName);
}

host::Widget getRightBottomDuplicateBtn() {
    // Asked first so that a call without a loaded module returns an empty widget and never reaches
    // for the state.
    if (!ModuleState<RightBottomFrame>::exists()) return {};
    auto it = state().pool.find("zhandou_btn");
    return it == state().pool.end() ? host::Widget() : it->second;
}

}  // namespace vestrano
