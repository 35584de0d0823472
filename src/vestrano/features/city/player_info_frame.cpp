/*
 * Creation builds the panel from its layout, ties the taps, starts the clouds and files the widget
 * handles under the caller's name; it writes no player values. Those appear when the update for
 * that name runs, which reads the player's data afresh. The one value carried from update to
 * update is the fight force last shown, so that the number can roll from old to new. A tap or an
 * update that comes after its module load or its panel has gone changes nothing on screen.
 */
#include "vestrano/features/city/player_info_frame.h"

#include "host/actions.h"
#include "host/console.h"
#include "host/director.h"
#include "host/host.h"
#include "host/player.h"
#include "host/window_manager.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/features/profile/profile.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

namespace act = host::actions;

constexpr const char* kVipImages = "uires/ui_3rd/common/function/vip/";
// The clouds travel right to left: from x 1800 to -900 is 2700 units, in 120 s, so 22.5 units a
// second.
constexpr host::Point kCloudEnd{-900, 200};
constexpr host::Point kCloudStart{1800, 200};
constexpr double kCloudLoopSeconds = 120;

// A tap on a frame left from an earlier load of the module does nothing.
void onTap(host::Widget widget, void (*fn)()) {
    widget.addClickEventListener([load = ModuleState<PlayerInfoFrame>::loadRef(), fn](host::Widget) {
        if (load.alive()) fn();
    });
}

// The first pass starts wherever the layout put the cloud and takes 40, 80 or 120 s for i = 1, 2,
// 3, which spreads the clouds out. After it the cloud jumps to the right edge and the endless loop
// of 120 s passes takes over.
void startCloud(host::Widget cloud, int i) {
    auto loop = [cloud]() mutable {
        cloud.runAction(act::RepeatForever(
            act::Sequence({act::MoveTo(kCloudLoopSeconds, kCloudEnd), act::Place(kCloudStart)})));
    };
    cloud.runAction(act::Sequence({act::MoveTo(40.0 * i, kCloudEnd), act::Place(kCloudStart), act::CallFunc(loop)}));
}

void showForce(PlayerInfoFrame::Frame& f, std::int64_t force) {
    // An unchanged force leaves a roll still in progress alone. A new frame starts at 0, so a
    // player with force 0 keeps the layout's own text.
    if (force == f.shownForce) return;
    host::ui::Label power = f.power;
    // Earlier runs and pulses stop first, so the new run and its pulse both play out.
    power.stopAllActions();
    power.runNumber(f.shownForce, force, 1);
    // The pulse takes 1.2 s, then writes the exact number, so the label ends on the true force
    // wherever the roll stopped. Both scales are absolute, so a pulse cut short leaves no lasting
    // enlargement.
    power.runAction(act::Sequence({act::ScaleTo(0.6, 1.4), act::ScaleTo(0.6, 1.0),
                                   act::CallFunc([power, force]() mutable { power.setText(std::to_string(force)); })}));
}

void showLevel(PlayerInfoFrame::Frame& f) {
    host::PlayerCore& player = host::player();
    const std::int64_t level = PlayerCoreData::getPlayerLevel();
    player.JudegeIsReachMaxLevel(level, 0);
    // At the top level with full experience there is nothing left to fill: the bar is emptied and
    // the span is not looked up.
    if (player.IsReachMaxLevelAndFullExp()) {
        f.level.setText(std::to_string(player.getPlayerMaxLevel()));
        f.bar.setPercent(0);
        return;
    }
    f.level.setText(std::to_string(level));
    // The bar is experience over span in percent: 50 of 200 gives 25. The casts keep the division
    // from dropping fractions.
    const std::int64_t span = getPlayerLevelUpExp(level);
    // A level without a span (no row in level.dat) shows an empty bar rather than dividing by 0.
    f.bar.setPercent(span == 0 ? 0.0
                               : static_cast<double>(PlayerCoreData::getPlayerExp()) * 100.0 / static_cast<double>(span));
}

void update(PlayerInfoFrame::Frame& f) {
    f.name.setText(PlayerCoreData::getPlayerName());
    // Without a round head picture the image already shown stays.
    if (auto head = PlayerCoreData::getPlayerRoundHead()) f.head.loadTexture(*head);
    const std::int64_t force = PlayerCoreData::getPlayerFightForce();
    showForce(f, force);
    f.vipLevel.loadTexture(kVipImages + std::to_string(PlayerCoreData::getPlayerVIP()) + ".png");
    showLevel(f);
    // Stored last, because showForce compares with the old value; set before it, the number would
    // never roll.
    f.shownForce = force;
}

}  // namespace

void PlayerInfoFrame::load() { ModuleState<PlayerInfoFrame>::create(); }

PlayerInfoFrame& PlayerInfoFrame::instance() { return ModuleState<PlayerInfoFrame>::instance(); }

void createPlayerInfoFrame(const host::Widget& host, const std::string& name, bool /*sideBarVisible*/, int showSdk) {
    PlayerInfoFrame& self = PlayerInfoFrame::instance();
    self.showSdk = showSdk;
    host::WidgetPtr built = host::windows().createWidgetByName(PlayerInfoFrame::kLayout);
    // Without the layout nothing is registered, and an earlier frame of the same name keeps its
    // entry.
    if (!built) return;
    host::Widget root(built);
    PlayerInfoFrame::Frame f;
    const WidgetBinder parts(root, PlayerInfoFrame::kLayout);
    f.root = parts.root();
    f.name = parts.bind<host::ui::Label>("name_label");
    f.level = parts.bind<host::ui::Label>("lv_label");
    f.bar = parts.bind<host::ui::LoadingBar>("exp_bar");
    f.vipLevel = parts.bind<host::ui::ImageView>("vip_lv_img");
    f.power = parts.bind<host::ui::Label>("power_label");
    f.head = parts.bind<host::ui::ImageView>("head_icon_img");
    host::Widget headBg = parts.bind<host::ui::ImageView>("head_bg_img").widget();
    host::Widget vip = parts.bind<host::ui::Button>("vip_btn").widget();
    headBg.setTouchEnabled(true);
    onTap(headBg, [] { PlayerTips::createPanel(); });
    onTap(vip, [] { genVipboard(); });
    root.setZOrder(PlayerInfoFrame::kZOrder);
    // The panel's height is taken off the window's so that its top edge meets the window's: 640
    // less 100 puts it at y 540.
    root.setPosition(0, host::director().getWinSize().height - root.getSize().height);
    host::Widget(host).addChild(root, PlayerInfoFrame::kZOrder);
    // The count starts at 1 for the widget names, cloud_1_img to cloud_3_img, and for the first
    // pass, which would take no time at 0.
    for (int i = 1; i <= 3; ++i)
        startCloud(parts.bind<host::ui::ImageView>("cloud_" + std::to_string(i) + "_img").widget(), i);
    // A second creation under the same name replaces the entry, and its force rolls up from 0
    // again.
    self.frames[name] = f;
    host::console().print("playerinfo-frame installed.");
}

void updateState_PlayerInfoFrame(const std::string& name) {
    PlayerInfoFrame& self = PlayerInfoFrame::instance();
    auto it = self.frames.find(name);
    if (it == self.frames.end()) return;
    // The map entry outlives the widgets, so the root is tested before any label is touched.
    // Erasing ends the iterator, hence the return.
    if (!it->second.root.alive()) {
        self.frames.erase(it);
        return;
    }
    update(it->second);
}

void updateVisibilityByLevelRestrict_PlayerInfoFrame(const std::string&) {}

void updatePlugInOpening_PlayerInfoFrame(const std::string&) {}

void setSdkIconVis(bool visible) {
    const PlayerInfoFrame& self = PlayerInfoFrame::instance();
    // The flag is shared by all frames: the latest creation decides, and a value other than 1
    // makes this call do nothing.
    if (self.showSdk != 1) return;
    for (host::Widget b : self.sdkButtons) b.setVisible(visible);
}

}  // namespace vestrano
