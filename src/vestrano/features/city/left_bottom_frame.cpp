/*
 * Runs the strip at the bottom right of the city: a tray of buttons that an arrow slides in and
 * out, and a column of buttons. createLeftBottomFrame fills the module state with button handles,
 * and the other functions find buttons there by name through pooled. A tap on the arrow flips
 * trayState and animates the change, while outside calls go through setTrayState and
 * setButtonShown, which lay out at once. Dots arrive as UiMan messages, and the arrow's own dot is
 * worked out from the buttons' marks while the tray is closed.
 */
#include "vestrano/features/heroes/heroes.h"
#include "vestrano/features/city/left_bottom_frame.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/actions.h"
#include "host/director.h"
#include "host/host.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/city/plugin_frame.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/city/notice_board.h"
#include "vestrano/features/dragon_balls/dragon_balls.h"
#include "vestrano/features/bag/bag.h"
#include "vestrano/features/campaign/campaign.h"
#include "vestrano/features/shops/shops.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/seams.h"
#include "vestrano/ui/widget_binder.h"

namespace vestrano {

namespace {

namespace act = host::actions;

LeftBottomFrame& state() { return ModuleState<LeftBottomFrame>::instance(); }
// Asked before state() wherever a call may come in without the module loaded.
bool loaded() { return ModuleState<LeftBottomFrame>::exists(); }

using DotButton = LeftBottomFrame::DotButton;

// The pooled button of that name; dead handles when there is none.
DotButton pooled(const std::string& name) {
    if (!loaded()) return {};
    auto it = state().pool.find(name);
    return it == state().pool.end() ? DotButton() : it->second;
}

// The button itself is required, but its mark and light are optional. They are sought beneath the
// button because the buttons share those two child names.
DotButton bindDotButton(const WidgetBinder& frame, const std::string& name) {
    auto button = frame.bind<host::ui::Button>(name);
    const WidgetBinder parts(button.widget(), LeftBottomFrame::kLayout);
    return {button, parts.bindOptional<host::ui::Node>("new_ico"), parts.bindOptional<host::ui::Node>("light_ico")};
}

// A name without a branch of its own falls through to the bulletin board request, so a new button
// needs its branch above that.
std::function<void()> tapTarget(std::string_view name) {
    if (name == "hero_btn")
        return [] {
            // The tutorial is told of the tap before the role list opens.
            PlayerGuideData::mainsceneOnClickAPI("hero");
            openRoleListPanel();
        };
    if (name == "bag_btn") return [] { openBag(BagPage::Equip); };
    if (name == "dragon_btn")
        return [] {
            requireModule(DragonMainPanel::kModulePath);
            DragonMainPanel::open(DRAGON_ENTER_TYPE::CITY);
        };
    if (name == "hook_btn") return [] { duplicate::askIdleRewards(false); };
    if (name == "gift_btn") return showGiftPacks;
    if (name == "yuanfen_btn") return openRoleYuanFenPanel;
    if (name == "charge_btn") return [] { RechargePanel::show(); };
    if (name == "godrole_btn")
        return [] { showGiveGodRole(GIVE_GOD_ROLE_ENTER_TYPE::CITY); };
    return [] {
        requireModule(BulletinBoard::kModulePath);
        requestSystemReward(0);
    };
}

// The visible tray buttons in tray order.
std::vector<host::ui::Button> visibleTray() {
    std::vector<host::ui::Button> out;
    for (int i = 0; i < LeftBottomFrame::kTraySize; ++i) {
        host::ui::Button b = pooled(LeftBottomFrame::kButtons[i]).button;
        if (b.alive() && b.isVisible()) out.push_back(b);
    }
    return out;
}

void settleColumn() {
    // Counts visible buttons only, so a hidden one leaves no gap: the third visible button sits
    // two spacings above 180.
    int m = 0;
    for (const char* name : LeftBottomFrame::kColumn) {
        host::ui::Button b = pooled(name).button;
        if (!b.alive() || !b.isVisible()) continue;
        b.setPosition(745, 180 + LeftBottomFrame::kColumnSpacing * m);
        ++m;
    }
}

void settleArrowDot() {
    const DotButton& arrow = state().arrow;
    bool lit = false;
    // Only a closed tray (0) lights the arrow, standing in for dots the player may not see. One
    // visible mark on a visible button is enough, and the whole pool is searched, not just the
    // tray.
    if (state().trayState == 0)
        for (const auto& [name, b] : state().pool)
            if (b.button.alive() && b.button.isVisible() && b.mark.alive() && b.mark.isVisible()) lit = true;
    if (lit) plugin::showLight(arrow.light.widget(), arrow.mark.widget(), false);
    else plugin::hideLight(arrow.light.widget(), arrow.mark.widget());
}

void layoutAtOnce() {
    LeftBottomFrame& self = state();
    host::ui::Button arrow = self.arrow.button;
    host::ui::Node bg = self.background;
    if (!arrow.alive() || !bg.alive()) return;
    // Laid out at once also during a slide: the slide's moves (and the arrow's pulse, which
    // switches its image) would otherwise undo what this layout sets.
    arrow.stopAllActions();
    arrow.setScale(1);
    // The slide gives touch back in a callback on the background. Stopping the background's
    // actions drops that callback, so touch has to be given back here.
    arrow.setTouchEnabled(true);
    const std::vector<host::ui::Button> tray = visibleTray();
    // An open tray rests at 60; a closed one waits below the window's bottom edge.
    const double y = self.trayState == 1 ? 60 : -75;
    arrow.loadTextureNormal(self.trayState == 1 ? LeftBottomFrame::kMinusImage : LeftBottomFrame::kPlusImage);
    bg.stopAllActions();
    // The background shifts right by one spacing for each tray button not shown: with the full
    // tray x is 0, with two missing it is two spacings. A closed or empty tray pushes it out by
    // its whole width.
    if (self.trayState == 1 && !tray.empty())
        bg.setPosition((LeftBottomFrame::kTraySize - static_cast<double>(tray.size())) * LeftBottomFrame::kTraySpacing,
                       bg.getPosition().y);
    else
        bg.setPosition(bg.getSize().width, bg.getPosition().y);
    // k starts at 1, so the first tray button stands one spacing left of the arrow and the others
    // follow leftwards.
    for (std::size_t k = 1; k <= tray.size(); ++k) {
        host::ui::Button b = tray[k - 1];
        b.stopAllActions();
        // A slide stopped halfway can leave a button stretched, so the scale is put back.
        b.setScale(1);
        b.setPosition(arrow.getPosition().x - LeftBottomFrame::kTraySpacing * static_cast<double>(k), y);
    }
    settleColumn();
    settleArrowDot();
}

// Slides the tray to the state already set in trayState; the caller flips it first. The buttons
// end up where layoutAtOnce would put them.
void layoutAnimated() {
    LeftBottomFrame& self = state();
    host::ui::Button arrow = self.arrow.button;
    host::ui::Node bg = self.background;
    if (!arrow.alive() || !bg.alive()) return;
    const std::vector<host::ui::Button> tray = visibleTray();
    const double width = bg.getSize().width;
    // The background's x with the tray open, worked out as in layoutAtOnce.
    const double open = (LeftBottomFrame::kTraySize - static_cast<double>(tray.size())) * LeftBottomFrame::kTraySpacing;
    const bool opening = self.trayState == 1;
    const double target = opening ? open : width;
    const double distance = width - open;

    // Blocks taps until the background has arrived, so that a second slide is not started by a tap
    // on top of this one.
    arrow.setTouchEnabled(false);
    // The time follows the distance at 1000 units a second: a way of 500 takes half a second.
    bg.runAction(act::Sequence({act::MoveTo(distance / 1000, {target, bg.getPosition().y}),
                                act::CallFunc([arrow]() mutable { arrow.setTouchEnabled(true); })}));
    const char* image = opening ? LeftBottomFrame::kMinusImage : LeftBottomFrame::kPlusImage;
    // The image changes at the peak of the pulse, between growing and shrinking.
    arrow.runAction(act::Sequence({act::ScaleTo(0.2, 1.5),
                                   act::CallFunc([arrow, image]() mutable { arrow.loadTextureNormal(image); }),
                                   act::ScaleTo(0.2, 1)}));
    for (std::size_t k = 1; k <= tray.size(); ++k) {
        host::ui::Button b = tray[k - 1];
        const double x = arrow.getPosition().x - LeftBottomFrame::kTraySpacing * static_cast<double>(k);
        const double kk = static_cast<double>(k);
        if (opening) {
            b.setPosition(x, -75);
            // The wait grows with k, so the button next to the arrow rises first: 0.1 seconds for
            // k = 1, 0.3 for k = 3. Each one overshoots to 110, dips to 25 and settles at 60,
            // stretched or squashed on the way.
            b.runAction(act::Sequence({act::ScaleTo(0.15, 0.8, 1.2), act::DelayTime(0.1 * kk),
                                       act::MoveTo(0.15, {x, 110}),
                                       act::Spawn({act::MoveTo(0.1, {x, 25}), act::ScaleTo(0.1, 1.2, 0.8)}),
                                       act::Spawn({act::MoveTo(0.05, {x, 60}), act::ScaleTo(0.05, 1, 1)})}));
        } else {
            b.setPosition(x, 60);
            // The wait shrinks as k grows, so the button farthest from the arrow drops first, the
            // reverse of opening.
            b.runAction(act::Sequence({act::DelayTime((LeftBottomFrame::kTraySize - kk) * 0.1),
                                       act::ScaleTo(0.1, 0.8, 1.2), act::MoveTo(0.2, {x, -75}),
                                       act::ScaleTo(0.2, 1, 1)}));
        }
    }
    settleArrowDot();
    settleColumn();
    settleArrowDot();
}

// The mark's visibility is the record of a lit dot, which settleArrowDot and
// isLeftBottomFunBtnFlagVisible read back. A button without a mark cannot be lit.
void setDot(const char* name, bool lit) {
    const DotButton b = pooled(name);
    host::ui::Node mark = b.mark;
    if (!mark.alive()) return;
    mark.setVisible(lit);
    if (lit) plugin::showLight(b.light.widget(), mark.widget(), false);
    else plugin::hideLight(b.light.widget(), mark.widget());
}

void setButtonShown(const char* name, bool shown) {
    host::ui::Button b = pooled(name).button;
    // An unchanged state returns early, which also spares a running slide: layoutAtOnce would cut
    // it short.
    if (!b.alive() || b.isVisible() == shown) return;
    b.setVisible(shown);
    layoutAtOnce();
}

// Takes 1 for open and 0 for closed and jumps there without a slide. Before a frame exists the
// call is dropped and the state is not stored.
void setTrayState(int s) {
    if (!loaded() || !state().arrow.button.alive()) return;
    state().trayState = s;
    layoutAtOnce();
}

}  // namespace

void LeftBottomFrame::load() { ModuleState<LeftBottomFrame>::create(); }
void LeftBottomFrame::destroy() { ModuleState<LeftBottomFrame>::destroy(); }
LeftBottomFrame& LeftBottomFrame::instance() { return state(); }

void createLeftBottomFrame(const host::Widget& parent, const std::string& /*name*/) {
    LeftBottomFrame& self = state();
    // A new frame starts with its tray open, however the last one was left.
    self.trayState = 1;
    host::WidgetPtr built = plugin::buildFrame(LeftBottomFrame::kLayout);
    if (!built) return;
    host::Widget frame(built);
    const plugin::FrameLife life = plugin::newFrameLife();
    const LifeRef load = ModuleState<LeftBottomFrame>::loadRef();

    const WidgetBinder parts(frame, LeftBottomFrame::kLayout);
    self.arrow = bindDotButton(parts, "arrow_btn");
    self.background = parts.bind<host::ui::Node>("left_bg_img");
    GameController::addButtonSound(self.arrow.button.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
    // The lambda reads the state at the time of the tap and holds no handles of its own, so it
    // works on the buttons last bound.
    plugin::tap(self.arrow.button.widget(), life, load, [] {
        LeftBottomFrame& s = state();
        s.arrow.button.setTouchEnabled(false);
        // Swaps 0 and 1. It has to come before layoutAnimated, which reads the new state as its
        // target.
        s.trayState = 1 - s.trayState;
        layoutAnimated();
    });
    // Handles of an earlier frame must not stay in the pool, as lookups go by name alone.
    self.pool.clear();
    for (const char* name : LeftBottomFrame::kButtons) {
        const DotButton button = bindDotButton(parts, name);
        GameController::addButtonSound(button.button.widget(), BUTTON_SOUND_TYPE::CLICK_EFFECT);
        plugin::tap(button.button.widget(), life, load, tapTarget(name));
        self.pool[name] = button;
    }
    // Runs once the pool is full, since the tray, the column and the arrow's dot are worked out
    // from it.
    layoutAtOnce();

    const host::Size window = host::director().getWinSize();
    frame.setPosition(window.width - frame.getSize().width, 0);
    host::Widget(parent).addChild(frame);
    frame.setName(LeftBottomFrame::kFrameName);

    // One live subscription: a second build takes it over from the first frame.
    if (auto previous = self.subscribed.lock()) UiMan::unregisterMessage(UiMan::MSG::UPDTAE_LB_FLAG, *previous);
    // The callback checks the load reference before it passes the message on, because it may
    // outlast this load of the module.
    UiMan::registerMessage(UiMan::MSG::UPDTAE_LB_FLAG, *life, [load](const std::string& msg, const Json& param) {
        if (load.alive()) leftBottomMsgCallback(msg, param);
    });
    // Kept so that the next build can find and end this subscription; if the life is gone by then,
    // lock() yields nothing and there is nothing to end.
    self.subscribed = life;
}

void leftBottomMsgCallback(const std::string& msg, const Json& param) {
    if (msg != UiMan::MSG::UPDTAE_LB_FLAG || !loaded()) return;
    // A parameter of another shape gives an empty type, which matches no word below.
    const std::string type = param.is_object() && param.contains("type") && param["type"].is_string()
                                 ? param["type"].get<std::string>()
                                 : std::string();
    static const std::pair<const char*, const char*> kWords[] = {
        {"Bag", "bag_btn"}, {"Dragon", "dragon_btn"}, {"Hook", "hook_btn"}, {"Hero", "hero_btn"}, {"Gift", "gift_btn"}};
    // The type is put together from the word: "showBagFlag" lights the dot of bag_btn and
    // "hideBagFlag" puts it out. An unknown type changes no button's dot.
    for (const auto& [word, button] : kWords) {
        const std::string w(word);
        if (type == "show" + w + "Flag") setDot(button, true);
        else if (type == "hide" + w + "Flag") setDot(button, false);
    }
    // A button's dot may have changed, and with the tray closed the arrow has to reflect it.
    if (state().arrow.button.alive()) settleArrowDot();
}

// These getters give a dead handle when the module is not loaded or the button is not pooled, so
// callers have to check it before use.
host::Widget getLeftBottomHeroBtn() { return pooled("hero_btn").button.widget(); }
host::Widget getLeftBottomHookBtn() { return pooled("hook_btn").button.widget(); }
host::Widget getLeftBottomDragonBtn() { return pooled("dragon_btn").button.widget(); }
host::Widget getLeftBottomGodRoleBtn() { return pooled("godrole_btn").button.widget(); }
host::Widget getLeftBottomFuncBtn() { return loaded() ? state().arrow.button.widget() : host::Widget(); }

void genLeftBottomFuncBtnPush() { setTrayState(1); }
void genLeftBottomFuncBtnPullBack() { setTrayState(0); }
// Flips the tray like a tap on the arrow, but without the slide.
void genLeftBottomFuncBtnClick() {
    if (loaded()) setTrayState(1 - state().trayState);
}

// Each of these pairs, where it does anything, lays the frame out again on a change, so the
// neighbours close or open the gap.
void genLeftBottomFuncHideHeroBtn() { setButtonShown("hero_btn", false); }
void genLeftBottomFuncShowHeroBtn() { setButtonShown("hero_btn", true); }
void genLeftBottomFuncHideChargeBtn() { setButtonShown("charge_btn", false); }
void genLeftBottomFuncShowChargeBtn() { setButtonShown("charge_btn", true); }
void genLeftBottomFuncHideNoticeBtn() { setButtonShown("notice_btn", false); }
void genLeftBottomFuncShowNoticeBtn() { setButtonShown("notice_btn", true); }
void genLeftBottomFuncHideGodRoleBtn() { setButtonShown("godrole_btn", false); }
void genLeftBottomFuncShowGodRoleBtn() { setButtonShown("godrole_btn", true); }
void genLeftBottomFuncHideBagBtn() { setButtonShown("bag_btn", false); }
void genLeftBottomFuncShowBagBtn() { setButtonShown("bag_btn", true); }
void genLeftBottomFuncHideMessageBtn() {}
void genLeftBottomFuncShowMessageBtn() {}
void genLeftBottomFuncHideGiftBtn() { setButtonShown("gift_btn", false); }
void genLeftBottomFuncShowGiftBtn() { setButtonShown("gift_btn", true); }
void genLeftBottomFuncHideYuanFenBtn() { setButtonShown("yuanfen_btn", false); }
void genLeftBottomFuncShowYuanFenBtn() { setButtonShown("yuanfen_btn", true); }
void genLeftBottomFuncHideHookBtn() { setButtonShown("hook_btn", false); }
void genLeftBottomFuncShowHookBtn() { setButtonShown("hook_btn", true); }
void genLeftBottomFuncHideDragonBtn() { setButtonShown("dragon_btn", false); }
void genLeftBottomFuncShowDragonBtn() { setButtonShown("dragon_btn", true); }

// True only when the button exists, is visible and has a visible mark. A lit mark on a hidden
// button therefore counts as not visible, and the log says which test failed.
bool isLeftBottomFunBtnFlagVisible(const std::string& btnName) {
    const DotButton b = pooled(btnName);
    if (!b.button.alive()) {
        cclog("no " + btnName + " named btn");
        return false;
    }
    if (!b.button.isVisible()) {
        cclog(btnName + " parent is not visible");
        return false;
    }
    const host::ui::Node mark = b.mark;
    if (!mark.alive()) {
        cclog(btnName + " not new_ico flag");
        return false;
    }
    if (!mark.isVisible()) {
        cclog(btnName + " flag is not visible");
        return false;
    }
    return true;
}

}  // namespace vestrano
