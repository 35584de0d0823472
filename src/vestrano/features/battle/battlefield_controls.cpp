// The battlefield's control strip (the speed, effects and skip buttons), the stored play speed
// and the hero tip of a held square.
#include "host/effects.h"
#include "host/kv_store.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/vip_profile.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"

namespace vestrano {

namespace {

// The highest level that vipRule tries, itself included; levels above it are not searched when
// naming the lowest one that may skip.
constexpr std::int64_t kTopVipLevel = 12;
constexpr const char* kButtons = "uires/ui_3rd/common/function/battle_scene/";
constexpr const char* kSpeedOpenLevel = "SpeedOfBattleOpenLev";
// A tip this far from the window's left edge at least, pushed right in steps of 10, 4 at most.
constexpr double kTipMargin = 5;
constexpr double kTipStep = 10;
constexpr int kTipSteps = 4;

void refuse(const char* key, std::int64_t number) {
    GameController::showPrompts(formatText(getLocalString(key), {number}), COLOR_TYPE::RED);
}

void refuse(const char* key) { GameController::showPrompts(getLocalString(key), COLOR_TYPE::RED); }

bool vipMaySkip(std::int64_t vip) { return loadVipProfileInt(vip, "JumpBattlePVE") == 1; }

// Skips for a VIP level that allows it; else names the lowest level that does (0 for none).
void vipRule() {
    if (vipMaySkip(PlayerCoreData::getPlayerVIP())) {
        BattleManager::skipPlay();
        return;
    }
    std::int64_t lowest = 0;
    // The search stops at the first level that allows skipping: if 3 is the first, the prompt
    // names 3 even when the player's own level is higher and not allowed.
    for (std::int64_t vip = 0; vip <= kTopVipLevel; ++vip)
        if (vipMaySkip(vip)) {
            lowest = vip;
            break;
        }
    refuse("E_STR_PVE_SKIP_INFO1", lowest);
}

bool tutorialBattle(int from) { return from == int(BATTLE_TYPE::PLAYERGUIDE); }

}  // namespace

void SlayFieldPanel::chooseSpeedMode() {
    // If the row is missing, the default of -1 lets a player of level 0 or more through, so the
    // stored speed is used and only the log tells of the gap.
    auto openLevel = std::int64_t(getGlobalIntegerValue(kSpeedOpenLevel, -1));
    if (!GameData::instance().getGlobalValue(kSpeedOpenLevel)) cclog("can not find SpeedOfBattleOpenLev in global.dat");
    if (PlayerCoreData::getPlayerLevel() < openLevel) {
        CoreBattle::setBattlePlaySpeedMode(0);
        return;
    }
    // A stored mode other than 0 or 1 (an older build, a damaged store) plays at normal speed.
    std::int64_t stored = host::kv().getIntegerForKey(kSpeedModeKey);
    CoreBattle::setBattlePlaySpeedMode(stored == 1 ? 1 : 0);
}

void SlayFieldPanel::setUpControls() {
    // The result is kept because onClickPlaySpeed decides by it whether a tap switches the speed
    // or shows the required level.
    multipleSpeed_ = std::int64_t(getGlobalIntegerValue(kSpeedOpenLevel, 0)) <= PlayerCoreData::getPlayerLevel();
    if (multipleSpeed_) playBtn_.setTouchEnabled(true);
    else CoreBattle::setBattlePlaySpeedMode(0);
    // Drawn after the mode may have been forced to 0 above; earlier, the button could show the
    // wrong choice.
    showSpeedPicture();
    showEffectPicture();
    setUpSquares();
    strip_.setVisible(!tutorialBattle(fromPlace));
}

// The picture of what a tap would switch to.
void SlayFieldPanel::showSpeedPicture() {
    playBtn_.loadTextureNormal(std::string(kButtons) +
                               (CoreBattle::getBattlePlaySpeedMode() == 0 ? "quick_play.png" : "normal_play.png"));
}

// As with the speed button, the picture offers the change: while effects are on it shows
// "hide_effect.png".
void SlayFieldPanel::showEffectPicture() {
    effectBtn_.loadTextureNormal(std::string(kButtons) +
                                 (CoreBattle::isFightEffectOn() ? "hide_effect.png" : "show_effect.png"));
}

void SlayFieldPanel::onClickPlaySpeed() {
    if (!multipleSpeed_) {
        refuse("E_STR_OPEN_SPEED", std::int64_t(getGlobalIntegerValue(kSpeedOpenLevel, 0)));
        return;
    }
    CoreBattle::flipBattlePlaySpeedMode();
    showSpeedPicture();
    // Read after the flip, since the unit time has to belong to the new mode. It is then handed to
    // the units of both sides, and the preloaded effects are updated too, so that what is already
    // built keeps the same pace.
    const double unitTime = CoreBattle::getUnitTime();
    for (auto* units : {&home, &away})
        for (auto& [cell, unit] : *units) unit->setAnimationUnitTime(unitTime);
    host::effects().UpdateUnitTimeForPreloaded();
}

void SlayFieldPanel::onClickEffectOn() {
    CoreBattle::flipFightEffectOn();
    showEffectPicture();
    // Reaches the effects already on the field; the anger and shield effects put on later read the
    // setting for themselves.
    updateEffectVisibility(CoreBattle::isFightEffectOn());
}

void SlayFieldPanel::setUpSquares() {
    for (bool left : {true, false})
        for (int cell = 0; cell < 9; ++cell) {
            host::ui::ImageView& square = (left ? leftSquareImgs_ : rightSquareImgs_)[cell];
            // The tag carries both side and cell: left squares add 0 to 8 and right ones 100 to
            // 108, so right cell 4 is kSquareTag + 104. openTip takes it apart again.
            const int tag = kSquareTag + (left ? 0 : 100) + cell;
            square.setTag(tag);
            host::Widget w = square.widget();
            w.addTouchEventListener(guard<host::Widget, host::TouchEvent>([this, tag](const host::Widget&, host::TouchEvent e) {
                if (e == host::TouchEvent::Began) openTip(tag);
                else if (e == host::TouchEvent::Ended || e == host::TouchEvent::Canceled) closeTip();
            }));
            square.setTouchEnabled(true);
        }
}

// Clears both the node on the screen and the object behind it, and may be called with no tip open.
void SlayFieldPanel::closeTip() {
    if (rootNode().getChildByTag(kTipTag)) rootNode().removeChildByTag(kTipTag);
    tip_.reset();
}

void SlayFieldPanel::openTip(int tag) {
    if (tutorialBattle(fromPlace) || !report) return;
    // The old tip goes before the checks below, so pressing an empty square leaves no earlier tip
    // standing.
    closeTip();
    const bool left = tag - kSquareTag < 100;
    // Yields the cell only as long as kSquareTag is a multiple of ten, because the side's 100
    // drops out of the remainder but an odd base would not.
    const int cell = tag % 10;
    const auto& team = left ? report->atkTeamMap : report->defTeamMap;
    auto record = team.find(cell);
    // A negative roleID marks a record without a hero, which is treated like a cell that has no
    // record.
    if (record == team.end() || record->second.roleID < 0) return;
    const BattleLegion* unit = getLegionByPos(left, cell);
    if (unit == nullptr || unit->isDead) return;
    requireModule(HeroTip::kModulePath);
    const SBattleTeam& r = record->second;
    tip_ = HeroTip::createTip(left, std::int64_t(r.roleID), int(PlayerCoreData::getSoldierTypeByID(r.roleID)),
                              r.soldierLev, r.roleSkill, r.roleHealth, r.roleLev, unit->legionPos);
    if (!tip_) return;
    host::Widget w = tip_->widget();
    w.setTag(kTipTag);
    rootNode().addChild(w, kTipZOrder);
    // The tip was created from the report's team record, so the unit's current health and power
    // are put over it here.
    tip_->updateHealth(unit->getCurrentHealthPoint(), false);
    tip_->updatePower(unit->getCurrentPowerPoint(), false);
    // Left of the square's anchor, pushed right near the window's edge, else right of it.
    const host::ui::ImageView& square = (left ? leftSquareImgs_ : rightSquareImgs_)[cell];
    const host::Point at = square.getPosition();
    const double anchorX = at.x + square.getAnchorPoint().x * square.getSize().width;
    double x = anchorX - w.getSize().width;
    // With the anchor at 100 and a tip 130 wide, x starts at -30 and four steps bring it to 10,
    // which is kept. A width of 160 starts at -60 and reaches only -20, so the tip goes to the
    // right at 100.
    for (int i = 0; i < kTipSteps && x < kTipMargin; ++i) x += kTipStep;
    if (x < kTipMargin) x = anchorX;
    w.setPosition(x, at.y + w.getSize().height * 0.5);
}

void SlayFieldPanel::onClickIgnore() {
    auto skipLevel = std::int64_t(getGlobalIntegerValue("SkipFightLevel", 0));
    // The level gate comes before the skip type, so a player below it sees the level prompt even
    // where skipping is otherwise free. A missing setting counts as 0.
    if (PlayerCoreData::getPlayerLevel() < skipLevel) {
        refuse("E_STR_OPEN_SKIP", skipLevel);
        return;
    }
    // Types 0 and 2 skip at once, 1 and 4 refuse whatever the player's VIP level, and 3 and 5
    // leave the decision to vipRule.
    switch (skipType) {
        case 0:
        case 2: BattleManager::skipPlay(); return;
        case 1: refuse("E_STR_FIRST_OPEN_SKIP"); return;
        case 4: refuse("E_STR_PVP_SKIP_INFO"); return;
        case 3:
        case 5: vipRule(); return;
        default: return;  // no skip rule: the tap does nothing
    }
}

}  // namespace vestrano
