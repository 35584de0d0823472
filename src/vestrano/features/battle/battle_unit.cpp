/*
 * Runs the life of one battlefield unit: its node tree, its command queue and its soldier figures.
 * The field starts the queue with startPump; pump takes one command at a time, and the end of a
 * command, reported through onCmdDone, calls pump again. Commands that wait for figures end
 * through onCheckActionCompleted, which counts actionCount down and goes on at zero. When the
 * queue is empty, finishPart restores the facing, checks the anger and tells the field. init has
 * to come before the figures are populated, since they are added to the middle node it makes.
 */
#include "vestrano/features/battle/battle_unit.h"

#include <algorithm>

#include "host/actions.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_soldier.h"

namespace vestrano {

// ---- life cycle ----

std::shared_ptr<BattleLegion> BattleLegion::create() { return std::make_shared<BattleLegion>(); }

void BattleLegion::init(bool home) {
    isHome = home;
    // Away units start out flipped. flipSoldiers compares against this flag, so it must match the
    // way the figures are first drawn.
    isNowFlipped = !home;

    root = host::Widget::create(host::WidgetKind::Node, "legion");
    host::Widget r(root);
    r.setAnchorPoint({0.5, 0.5});
    // A fade of the unit fades everything in it; its colour stays its own.
    r.setCascadeOpacityEnabled(true);
    r.setCascadeColorEnabled(false);

    host::WidgetPtr layer = host::Widget::create(host::WidgetKind::Layer, "legion_base_layer");
    host::Widget(layer).setTouchEnabled(false);
    host::Widget(layer).setCascadeOpacityEnabled(true);
    r.addChild(layer, 20);  // the plate and bars always lie above the soldiers
    baseLayer = layer;

    host::WidgetPtr plate = host::Widget::create(host::WidgetKind::ImageView, "legion_over_bg");
    host::Widget(plate).setCascadeColorEnabled(false);
    host::Widget(plate).setCascadeOpacityEnabled(true);
    baseLayer.addChild(plate);
    overBg = plate;

    host::WidgetPtr carrier = host::Widget::create(host::WidgetKind::ImageView, "legion_bg");
    host::Widget c(carrier);
    c.setTouchEnabled(false);
    c.setSize({120, 120});
    c.setAnchorPoint({0.5, 0.5});
    c.setCascadeOpacityEnabled(true);
    c.setOpacity(0);
    overBg.addChild(carrier);
    bg = carrier;

    host::WidgetPtr troop = host::Widget::create(host::WidgetKind::Node, "legion_middle");
    host::Widget(troop).setPosition({-75, -20});
    host::Widget(troop).setCascadeOpacityEnabled(true);
    r.addChild(troop, 0);
    middle = troop;

    unitStatus = {};
    lastUnitStatus = {};
    teamData = {};
    soldier.clear();
    currentTurn = {};
    cmdQueue.clear();
}

void BattleLegion::appendCmd(std::unique_ptr<LegionCommand> cmd) {
    if (cmd) cmdQueue.push_back(std::move(cmd));
}

void BattleLegion::cleanCmdQueue() {
    for (auto& c : cmdQueue) c->purge();
    cmdQueue.clear();
}

// The field is stored and told of the start before pumping, because a queue of instant commands
// can run dry, and report its end, inside this very call.
void BattleLegion::startPump(const std::shared_ptr<LegionField>& f) {
    actionCount = 0;
    slayField = f;
    if (f) f->onElementStarted();
    pump();
}

// Commands that end at once ask for the next one from inside their own execute; the loop
// takes it up when execute returns, so a long run of them needs no deeper stack, and the
// taken command lives until its execute has returned.
void BattleLegion::pump() {
    // With two instant commands A and B, A's execute calls back into pump, which only sets this
    // flag and returns; the loop then takes B. A timed command leaves the flag clear, so the loop
    // ends and its later onCmdDone starts a new one.
    pumpAgain_ = true;
    if (pumping_) return;
    auto self = shared_from_this();  // the field may drop the unit when it is told the unit is done
    pumping_ = true;
    // Clears the flag on every way out, exceptions included. It is declared after `self` and so
    // destroyed before it, which means the flag is written while the unit still exists.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{pumping_};
    while (pumpAgain_) {
        pumpAgain_ = false;
        // The field may answer the end by queueing commands and calling startPump again. That sets
        // pumpAgain_, so the loop looks at the queue once more.
        if (cmdQueue.empty()) {
            finishPart();
            continue;
        }
        std::unique_ptr<LegionCommand> cmd = std::move(cmdQueue.front());
        cmdQueue.pop_front();
        // Recorded before execute, since the command may complete inside it and
        // onCheckActionCompleted chooses its clean-up by this type.
        preActType = cmd->cmd;
        cmd->execute(*this);
        cmd->purge();
    }
}

void BattleLegion::finishPart() {
    // A skill that turned the figures away from the enemy turns them back.
    if (skillToSelf == skillCastToOpp && forwardValue > 0) flipSoldiers(!isHome);
    checkAnger();
    if (auto f = field()) f->onElementDone();
}

void BattleLegion::onCmdDone() { pump(); }

// With actionCount at 3, the first two reports only lower it to 2 and 1; the third reaches 0, does
// the clean-up for the command type and moves the queue on.
void BattleLegion::onCheckActionCompleted() {
    --actionCount;
    if (actionCount > 0) return;
    actionCount = 0;
    switch (preActType) {
        case LegionCmdType::DIE:
            endAnger(false);
            removeDebuffs();
            break;
        case LegionCmdType::SKILL:
            endAnger(true);
            removeDebuffs();
            break;
        case LegionCmdType::HURT:
            endAnger(true);
            break;
        default:
            break;
    }
    onCmdDone();
}

// Without figures no completion report would ever arrive and the queue would stand still.
void BattleLegion::endIfNoSoldiers() {
    if (actionCount <= 0) onCmdDone();
}

void BattleLegion::onHitBackDone(int newPos) {
    if (auto f = field()) f->updateLegionPosition(*this, isHome, newPos);
}

void BattleLegion::setPosition(host::Point pos) { rootNode().setPosition(pos); }

void BattleLegion::setAnimationUnitTime(double unitTime) {
    for (auto& one : soldier) one->setAniUnitTime(unitTime);
    for (host::WidgetPtr* held : {&powEffect, &powerTop, &shieldEffect})
        if (*held) host::EffectNode(host::Widget(*held)).setUnitTime(unitTime);
}

void BattleLegion::purge() {
    giveUp(powEffect);
    giveUp(powerTop);
    giveUp(shieldEffect);
    cleanCmdQueue();
    for (auto& one : soldier) one->purge();
    soldier.clear();
    root.reset();
}

// Holds the unit weakly: the unit owns its soldiers and they own this hook, so a strong pointer
// would form a cycle. Once the unit is gone the call does nothing.
std::function<void()> BattleLegion::later(void (BattleLegion::*fn)()) {
    std::weak_ptr<BattleLegion> weak = weak_from_this();
    return [weak, fn] {
        if (auto unit = weak.lock()) ((*unit).*fn)();
    };
}

std::function<void()> BattleLegion::completionHook() { return later(&BattleLegion::onCheckActionCompleted); }

UnitAction BattleLegion::unitAction(int skill) const {
    return UnitAction{double(godType), roleId, rank, soldierType, skill};
}

host::Point BattleLegion::place() const { return rootNode().getPosition(); }

// Gives -1 when the turn has no defender, a value outside the field's cells 0..8.
int BattleLegion::getFirstDefPos() const {
    return currentTurn.defPosVec.empty() ? -1 : currentTurn.defPosVec.front();
}

// ---- soldiers ----

void BattleLegion::populateSoldiers(int maxN, bool flip) {
    auto self = shared_from_this();
    // Counts from the figures already there, so a repeated call only tops up: with 3 present and
    // maxN 5 it adds indexes 3 and 4, and with maxN 3 none.
    for (int index = int(soldier.size()); index < maxN; ++index) {
        const host::Point pos = BattleSoldier::calcPos(godType, roleId, soldierType, index, flip);
        auto one = BattleSoldier::createWithPos(pos, flip, self);
        one->setExtActionCallBack(completionHook());
        middle.addChild(one->sprite());
        host::WidgetPtr shadow = host::Widget::create(host::WidgetKind::Sprite, "shadow");
        host::Widget(shadow).loadTexture("animation/ours/shadow.png");
        host::Widget(shadow).setPosition({pos.x - 5, pos.y - 15});
        middle.addChild(shadow, -10);
        one->setShadow(shadow);
        soldier.push_back(std::move(one));
    }
}

void BattleLegion::initSoldiers(std::int64_t soldierRank, bool isOverturn) {
    rank = soldierRank;
    populateSoldiers(BattleSoldier::getMaxNuByType(godType, soldierType), isOverturn);
    sortSoldiersByWhy(soldier, isOverturn);
}

// Figures further up are drawn behind; within a row the one furthest from the enemy in front.
void BattleLegion::sortSoldiersByWhy(const std::vector<std::shared_ptr<BattleSoldier>>& soldiers, bool flip) {
    // Sorts a copy, so the unit's own list keeps its order and only the drawing depth changes.
    auto order = soldiers;
    std::stable_sort(order.begin(), order.end(), [flip](const auto& a, const auto& b) {
        const host::Point pa = a->getPosition(), pb = b->getPosition();
        if (pa.y != pb.y) return pa.y > pb.y;
        return flip ? pa.x < pb.x : pa.x > pb.x;
    });
    // Figures at y 40 and y 10 get 11 and 12, so the lower one covers the upper. All stay above
    // the shadows at -10.
    int z = 11;
    for (auto& one : order) one->setZOrder(z++);
}

void BattleLegion::flipSoldiers(bool overTurn) {
    // The order within a row depends on the facing, so a real turn also sorts again; asking for
    // the present facing costs nothing.
    if (overTurn == isNowFlipped) return;
    isNowFlipped = overTurn;
    for (auto& one : soldier) one->setFlipX(overTurn);
    sortSoldiersByWhy(soldier, overTurn);
}

void BattleLegion::onDemise(const BattleSoldier& one) {
    // Matches by address. The erase may release the last reference to `one`, so it must not be
    // used after this.
    std::erase_if(soldier, [&](const auto& s) { return s.get() == &one; });
    if (soldier.empty()) isDead = true;
}

}  // namespace vestrano
