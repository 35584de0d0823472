/*
 * Drives one soldier figure through its actions and back to standing. createWithPos copies the
 * unit's kind, rank and role once, and doAction then either changes the figure's animation by a
 * path built from them or, for hurt and death, runs a sequence of host actions. Both ways end in
 * onAnimationFinishedCb, which returns the soldier to standing or, after death, takes the figure
 * down, and then calls the hook. Callbacks held by the host use weak pointers, so a pending one
 * does nothing once the soldier is gone.
 */
#include "vestrano/features/battle/battle_soldier.h"

#include <algorithm>

#include "host/actions.h"
#include "host/host.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/battle/god_offset.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
constexpr int kGodForm = 1;

// "x|y" as two numbers, when it splits into exactly two.
std::optional<host::Point> offsetPair(const std::string& text) {
    // "60|100" gives the point (60, 100); "60" and "1|2|3" give nothing, as does a part that is
    // not a number.
    const auto bar = text.find('|');
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) return std::nullopt;
    auto x = toNumber(std::string_view(text).substr(0, bar));
    auto y = toNumber(std::string_view(text).substr(bar + 1));
    if (!x || !y) return std::nullopt;
    return host::Point{*x, *y};
}
}  // namespace

std::shared_ptr<BattleSoldier> BattleSoldier::createWithPos(host::Point thePos, bool flip,
                                                            const std::shared_ptr<BattleLegion>& battleLegion) {
    auto s = std::make_shared<BattleSoldier>();
    s->posAnimationSpr_ = host::effects().createPosAnimationSpr();
    host::Widget(s->posAnimationSpr_).setName("soldier");
    // The soldier holds the figure and the figure holds this handler, so a shared pointer in it
    // would keep both alive for good.
    std::weak_ptr<BattleSoldier> weak = s;
    host::EffectNode(s->sprite()).setVstCallBackHandler([weak] {
        if (auto one = weak.lock()) one->onAnimationFinishedCb();
    });
    if (battleLegion) {
        s->type_ = battleLegion->soldierType;
        // A rank above the cap is cut, so a unit of rank 20 gets figures of rank 15. animationPath
        // itself does not cap.
        s->rank_ = std::min<std::int64_t>(battleLegion->rank, CUR_MAX_SOLDIER_LEVEL);
        s->god_ = battleLegion->godType;
        s->roleId_ = battleLegion->roleId;
    }
    s->battleLegion_ = battleLegion;
    if (flip) s->setFlipX(true);
    s->sprite().setPosition(thePos);
    // Comes after the fields are copied, because the path of the standing animation is built from
    // them.
    s->doAction(ACTION_DATA::STAND);
    return s;
}

int BattleSoldier::getMaxNuByType(int god, int soldierType) {
    if (god == kGodForm) return 1;
    return soldierType == static_cast<int>(SOLDIER_TYPE::CAVALRY) ? 5 : 8;
}

host::Point BattleSoldier::calcPos(int god, std::int64_t roleId, int soldierType, int offset, bool flip) {
    if (god == kGodForm) {
        // A configured offset for this role and facing comes first; the fixed points serve when it
        // is missing or unreadable.
        if (auto p = offsetPair(getGodOffset(flip, roleId))) return *p;
        return flip ? host::Point{90, 100} : host::Point{60, 100};
    }
    const bool cavalry = soldierType == static_cast<int>(SOLDIER_TYPE::CAVALRY);
    const host::Point start = cavalry ? host::Point{50, 70} : host::Point{40, 60};
    const double step = cavalry ? 50 : 30;
    const int lastColumn = cavalry ? 1 : 2;
    // Indexes fill columns of three. For an unflipped soldier who is not cavalry, index 7 is
    // column 2, row 1: x = 40 + 60 + 5 = 105 and y = 60 + 25 + 15 = 100. Flipped, column 2 becomes
    // 0, so x = 40 - 5 = 35 with the same y.
    int column = offset / 3;
    const int row = offset % 3;
    if (flip) {
        if (column == 0) column = lastColumn;
        else if (column == lastColumn) column = 0;
    }
    double x = start.x + column * step + (flip ? -5.0 : 5.0) * row;
    double y = start.y + 25.0 * row;
    // The column of the highest indexes, the one nearest the enemy, stands raised.
    if (column == (flip ? 0 : lastColumn)) y += 15;
    return {x, y};
}

std::string BattleSoldier::animationPath(int god, std::int64_t roleId, std::int64_t rank, int soldierType,
                                         const std::string& actionName) {
    // The god form is tested first, so it uses its own model even with a role id above 100000.
    if (god == kGodForm) return "animation/" + PlayerCoreData::getSoldierGodUrlByID(Json(roleId)) + "/" + actionName;
    // The "1" stands directly before the rank: rank 7 and type 2 give "animation/ours/17/2/" and
    // the action name, rank 12 gives "112".
    if (roleId > 100000)
        return "animation/ours/1" + std::to_string(rank) + "/" + std::to_string(soldierType) + "/" + actionName;
    return "animation/" + PlayerCoreData::getSoldierModelUrlByID(soldierType, double(rank)) + "/" + actionName;
}

std::string BattleSoldier::getAnimationKey(ACTION_DATA actionID) {
    const std::string action = BattleConfig::getActionNameFromTable(god_, roleId_, rank_, type_, actionID);
    // Also stored, so asking for a key changes what animationKey() returns even when nothing is
    // played.
    animationKey_ = animationPath(god_, roleId_, rank_, type_, action);
    return animationKey_;
}

void BattleSoldier::doAction(ACTION_DATA actionID) {
    // Compared before curAction_ is overwritten; afterwards the two would always be equal.
    const bool changed = actionID != curAction_;
    curAction_ = actionID;
    if (actionID == ACTION_DATA::DEAD) return doDie();
    if (actionID == ACTION_DATA::HURT) return doHurt();
    // Only standing loops; the other actions play once and then report their end.
    host::EffectNode(sprite()).ChangeAnimation(getAnimationKey(actionID), actionID == ACTION_DATA::STAND, changed);
}

void BattleSoldier::changeAnimation(const std::string& key, bool loop) {
    host::EffectNode(sprite()).ChangeAnimation(key, loop, true);
}

BattleSoldier::Hook BattleSoldier::finishedCall() {
    std::weak_ptr<BattleSoldier> weak = weak_from_this();
    return [weak] {
        if (auto one = weak.lock()) one->onAnimationFinishedCb();
    };
}

void BattleSoldier::goDelayAction() {
    doAction(ACTION_DATA::STAND);
    sprite().runAction(host::actions::Sequence({host::actions::DelayTime(0), host::actions::CallFunc(finishedCall())}));
}

host::ActionPtr BattleSoldier::reeling(double u) const {
    // Backwards depends on the facing: a flipped figure moves towards larger x, an unflipped one
    // towards smaller x.
    const double back = sprite().isFlipX() ? 30 : -30;
    return host::actions::Spawn(
        {host::actions::BrightLightInterval(5 * u, 0.8), host::actions::MoveBy(0.6 * u, {back, 0})});
}

void BattleSoldier::doHurt() {
    const double u = CoreBattle::getUnitTime();
    sprite().runAction(host::actions::Sequence({reeling(u), host::actions::CallFunc(finishedCall())}));
}

void BattleSoldier::doDie() {
    const double u = CoreBattle::getUnitTime();
    // The report comes last in the sequence because it removes the figure, which would cut the
    // fade short if it ran earlier.
    sprite().runAction(host::actions::Sequence(
        {reeling(u), host::actions::FadeOut(3 * u), host::actions::CallFunc(finishedCall())}));
}

void BattleSoldier::onAnimationFinishedCb() {
    auto self = shared_from_this();  // the unit may drop this soldier from its list below
    if (curAction_ == ACTION_DATA::DEAD) {
        // The unit is told while the figure and the link to the unit still exist; both are dropped
        // just below.
        if (auto unit = battleLegion_.lock()) unit->onDemise(*this);
        if (posAnimationSpr_) host::Widget(posAnimationSpr_).removeFromParentAndCleanup(true);
        posAnimationSpr_.reset();
        battleLegion_.reset();
        removeShadow();
        // Moved out and cleared before the call, so the death hook runs once and whatever it
        // captured is released when this returns.
        Hook hook = std::move(callback_);
        callback_ = nullptr;
        if (hook) hook();
        return;
    }
    // Attack, skill and hurt return to standing, and so does anything else.
    doAction(ACTION_DATA::STAND);
    // Standing is set before the hook runs, so an action started by the hook is not overwritten.
    // Unlike after death, the hook stays set for the next animation.
    if (callback_) {
        Hook hook = callback_;  // the hook may replace itself
        hook();
    }
}

void BattleSoldier::removeShadow() {
    // The shadow is a widget of its own and does not go with the figure. Clearing the handle makes
    // a second call harmless.
    if (shadow_) shadow_.removeFromParentAndCleanup(true);
    shadow_ = host::Widget();
}

void BattleSoldier::setFlipX(bool on) { sprite().setFlipX(on); }
void BattleSoldier::setZOrder(int z) { sprite().setZOrder(z); }
double BattleSoldier::getPositionX() const { return sprite().getPositionX(); }
double BattleSoldier::getPositionY() const { return sprite().getPositionY(); }
host::Point BattleSoldier::getPosition() const { return sprite().getPosition(); }
void BattleSoldier::setScale(double s) { sprite().setScale(s); }
void BattleSoldier::setAniUnitTime(double unitTime) { host::EffectNode(sprite()).setAniUnitTime(unitTime); }

// Takes the figure down without a death: the unit is not told and the hook is dropped uncalled.
// Calling it after a death, or twice, finds nothing left to remove.
void BattleSoldier::purge() {
    if (posAnimationSpr_) host::Widget(posAnimationSpr_).removeFromParentAndCleanup(true);
    posAnimationSpr_.reset();
    battleLegion_.reset();
    callback_ = nullptr;
}

}  // namespace vestrano
