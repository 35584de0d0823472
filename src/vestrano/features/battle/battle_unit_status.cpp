// The command bodies of a battlefield unit and the status it is handed: skill, hurt, death,
// anger, the reflect shield, debuff marks, the buff activator, suck-blood and damage numbers.
#include <cmath>
#include <limits>

#include "host/actions.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/battle/skill_animation.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/debuff_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battle_soldier.h"
#include "vestrano/features/battle/decorate_name.h"
#include "vestrano/runtime/amounts.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

namespace {
constexpr double kBoilingPoint = BattleConfig::ANGER_BOILING_POINT;
// The same figure goes to the activator animation and to the wait of the "FAILED" label in
// demonstrateBuffActivator, so a change here moves both.
constexpr double kActivatorDelay = 1.9;

// "skill<s>,<t>": the skill number and the own-side value; none when the name is not that.
std::optional<std::pair<int, int>> readSkillName(std::string_view name) {
    // Reads back the text that activateAttackers builds for a SKILL command: "skill3,1" gives {3,
    // 1}, while "skill3" has no comma and gives none.
    constexpr std::string_view kPrefix = "skill";
    if (name.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const auto comma = name.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto s = toNumber(name.substr(0, comma));
    auto t = toNumber(name.substr(comma + 1));
    // The limits come before the casts because converting an out-of-range double to int is
    // undefined. NaN differs from its own truncation and infinity exceeds 1e6, so both are turned
    // away here.
    if (!s || !t || *s != std::trunc(*s) || *t != std::trunc(*t) || std::abs(*s) > 1e6 || std::abs(*t) > 1e6)
        return std::nullopt;
    return std::pair<int, int>{int(*s), int(*t)};
}

// Skills 1, 3 and 5 have actions of their own. Other numbers play ATTACK, including the 0 that
// startSkill falls back to for an unreadable name.
ACTION_DATA skillAction(int s) {
    switch (s) {
        case 1: return ACTION_DATA::SKILL1;
        case 3: return ACTION_DATA::SKILL3;
        case 5: return ACTION_DATA::SKILL5;
        default: return ACTION_DATA::ATTACK;
    }
}

// A report number where the host wants a whole one: toward zero, held within the type.
template <class T>
T wholeOf(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it
    // is caught first.
    if (std::isnan(v)) return 0;
    // The 64-bit maximum has no exact double and rounds up to 2^63. That value itself does not fit
    // the type, which is why the upper test is >= and not >.
    constexpr double lo = double(std::numeric_limits<T>::min()), hi = double(std::numeric_limits<T>::max());
    if (v <= lo) return std::numeric_limits<T>::min();
    if (v >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}
}  // namespace

// Bit 0 is masked off because a state of exactly 1 means death in the turn records, not a debuff.
// A state of 5 (binary 101) therefore yields 4, and the mark loops can start at bit 1.
std::uint32_t BattleLegion::debuffBits() const {
    const double v = unitStatus.heroState;
    // The state word as the server packs it: its low 32 bits (two's complement for a negative
    // word); a value no 64-bit word holds carries no bits.
    if (!std::isfinite(v) || std::abs(v) >= 9.2e18) return 0;
    const auto word = static_cast<std::uint64_t>(clampedAmount(v));
    return static_cast<std::uint32_t>(word) & ~std::uint32_t{1};
}

// ---- status ----

void BattleLegion::copyStatus(bool isAttackerForThisTurn, const UnitStatus& status, int extraSuccess) {
    // The previous status must be saved before the next line overwrites it; in the other order
    // both members would hold the new one.
    lastUnitStatus = unitStatus;
    unitStatus = status;
    // This flag chooses between the two activator tables in demonstrateBuffActivator. It tells the
    // casting side from the receiving side, so it is also true for a comrade caught up in the
    // acting unit's skill.
    isAttackerForNow = isAttackerForThisTurn;
    // Zero makes demonstrateBuffActivator add the "FAILED" label; any other value leaves it out.
    extraSuccessFlag = extraSuccess;
}

// Replaces health and power alone and keeps the state word, the hurt value and the rest.
// activateDefenders uses it for units that a turn lists without targeting; they get no command,
// and nothing is redrawn here.
void BattleLegion::updateInitStatus(double healthNow, double powerNow) {
    unitStatus.heroHealth = healthNow;
    unitStatus.power = powerNow;
}

// Records the acting unit's soldier type and skill, not this unit's own. They later pick the
// activator animation, and a positive type makes openAnger wait before it finishes.
void BattleLegion::setHitInfo(int soldierTypeOfAttacker, int skill) {
    assaultType = soldierTypeOfAttacker;
    assaultSkillSel = skill;
}

// When the acting unit walks to its target, the z order passed in is that of the target's cell
// plus the effect offset; otherwise the caller passes false and 0.
void BattleLegion::setMovingFlag(bool moving, int zOrder) {
    isMovingAtk = moving;
    effectZOrder = zOrder;
}

// ---- skill ----

void BattleLegion::startSkill(const std::string& skillname) {
    auto parsed = readSkillName(skillname);
    // An unreadable name is logged but does not stop the command: skill 0 on the opposite side
    // stands in for it, so the queue is not left hanging.
    if (!parsed) cclog("BattleLegion: '" + skillname + "' is not a skill name; a plain attack plays");
    const auto [s, t] = parsed.value_or(std::pair<int, int>{0, 0});
    const bool toSelf = t != 0;

    const UnitAction me = unitAction(s);
    skillCastToOpp = BattleDatabase::isForOpposite(me);
    forwardValue = BattleDatabase::getForward(me);
    actionCount = int(soldier.size());

    const ACTION_DATA action = skillAction(s);
    const std::string name = BattleConfig::getActionNameFromTable(godType, roleId, rank, soldierType, action);
    const std::string path = BattleSoldier::animationPath(godType, roleId, rank, soldierType, name);
    // The figures turn round when the skill is aimed at the side it is not made for: a skill for
    // the opposite side cast on the own side, or the reverse. Without a forward move they keep
    // their facing.
    if (toSelf == skillCastToOpp && forwardValue > 0) flipSoldiers(isHome);
    // The loop walks a copy of the list, so a change to soldier while an animation is being
    // switched cannot invalidate the iteration.
    for (auto& one : std::vector(soldier)) one->changeAnimation(path, false);

    skillSel = s;
    skillToSelf = toSelf;
    manifestAgressiveAttackEffect();
    deployHitEffect();
    checkSuckBlookEffect();
    fireHealthUpdated();
    endIfNoSoldiers();
}

// ---- hurt and death ----

void BattleLegion::startHurt() {
    genDamageFly();
    updateHealthBar();
    updateAngerBar();

    // n is the full head count for this unit type, whereas count further down is the number of
    // figures present now.
    const int n = BattleSoldier::getMaxNuByType(godType, soldierType);
    const double full = teamData.roleHealth;
    const double health = unitStatus.heroHealth;
    // A figure falls as soon as any of its share of health is lost. Without a full health to
    // share, every figure stands while any health is left and none otherwise.
    double standing = 0;
    // Each figure stands for full / n health. With 9 figures, 900 full health and 750 left, the
    // loss is 1.5 shares, 9 - 1.5 is 7.5, and 7 figures stand.
    if (full > 0) standing = std::floor(n - (full - health) / (full / n));
    else standing = health > 0 ? n : 0;
    // A health that is not a number would carry through to here and then into the comparisons and
    // the int cast below; it counts as nobody standing.
    if (std::isnan(standing)) standing = 0;

    const int count = int(soldier.size());
    // Damage arrives as a negative hurtVal. Zero or a positive value takes the other branch, which
    // can bring figures back.
    if (unitStatus.hurtVal < 0) {
        double deaths = 0;
        if (standing < count) {
            deaths = count - standing;
            // With 9 figures sharing 900 health and 50 left, the formula gives 0 standing, so all
            // the present figures would fall. Taking one off the deaths keeps a figure on the
            // field for a unit that is still alive.
            if (health > 0 && standing <= 0) deaths -= 1;  // the last figure stays while health is left
        }
        actionCount = count;
        const auto walk = soldier;  // dying figures leave the list only on later frames
        int fallen = 0;
        // Figures fall from the back of the list. With 5 present and 2 deaths, the last two play
        // DEAD and the first three play HURT.
        for (auto it = walk.rbegin(); it != walk.rend(); ++it, ++fallen)
            (*it)->doAction(fallen < deaths ? ACTION_DATA::DEAD : ACTION_DATA::HURT);
    } else {
        // Health above the full value would give more figures than the type allows: 1000 of 900
        // with 9 figures works out at 10 and is held to 9.
        const double target = std::min<double>(standing, n);
        if (target > 0 && target != count) {
            populateSoldiers(int(target), !isHome);
            sortSoldiersByWhy(soldier, !isHome);
        }
        // The count is taken again because populateSoldiers may just have changed the list.
        actionCount = int(soldier.size());
        for (auto& one : std::vector(soldier)) one->goDelayAction();
    }

    demonstrateHurtEffect();
    demonstrateDebuff();
    demonstrateBuffActivator();
    fireHealthUpdated();
    endIfNoSoldiers();
}

void BattleLegion::startDie() {
    // Unlike startHurt, this does not work out who still stands: each figure plays DEAD whatever
    // health the status holds, and no buff activator is shown.
    actionCount = int(soldier.size());
    genDamageFly();
    updateHealthBar();
    updateAngerBar();
    for (auto& one : std::vector(soldier)) one->doAction(ACTION_DATA::DEAD);
    demonstrateHurtEffect();
    demonstrateDebuff();
    DecorateLegion::setLegionNameVisibilityOff(*this);
    DecorateLegion::setLegionHealthBarVisibilityOff(*this);
    fireHealthUpdated();
    endIfNoSoldiers();
}

// ---- anger ----

void BattleLegion::openAnger() {
    putOnAnger();
    checkAnger();
    // A unit that has been struck by another holds its queue for three unit times, so 1.5 at a
    // unit time of 0.5. Otherwise the wait is zero, but onCmdDone still goes through the same
    // sequence.
    const double wait = assaultType > 0 ? 3 * CoreBattle::getUnitTime() : 0;
    rootNode().runAction(
        host::actions::Sequence({host::actions::DelayTime(wait), host::actions::CallFunc(later(&BattleLegion::onCmdDone))}));
}

// Builds the lasting effects, the anger pair and the shield. The caller keeps the returned
// pointer, both to avoid adding a second copy and to let giveUp take the effect down again.
host::WidgetPtr BattleLegion::makeHeldEffect(const char* name, int z) {
    host::WidgetPtr effect = host::effects().createSkillEffect();
    host::EffectNode fx{host::Widget(effect)};
    fx.widget().setName(name);
    fx.show(name, 0, 0.1);
    fx.widget().setPosition(kHeldEffectPlace);
    fx.widget().setScale(1);
    middle.addChild(effect, z);
    return effect;
}

// Takes the pointer by reference so that the member itself is emptied; the null checks in
// putOnAnger and doAddBuff rely on that to build the effect anew. An empty pointer is accepted.
void BattleLegion::giveUp(host::WidgetPtr& effect) {
    if (effect) host::Widget(effect).removeFromParentAndCleanup(true);
    effect.reset();
}

void BattleLegion::putOnAnger() {
    if (!powEffect) powEffect = makeHeldEffect("power_bottom", -100);
    if (!powerTop) powerTop = makeHeldEffect("power_top", 100);
    // Set on each call, not just after creation, so a pair that already exists also follows the
    // current effects setting.
    setAngerVisible(CoreBattle::isFightEffectOn());
}

void BattleLegion::endAnger(bool checkStatus) {
    // With checkStatus the effects stay while power is at or above the boiling point; without it
    // they go regardless of power.
    if (checkStatus && unitStatus.power >= kBoilingPoint) return;
    checkAnger();
    giveUp(powEffect);
    giveUp(powerTop);
}

void BattleLegion::checkAnger() {
    if (auto f = field()) f->updatePower(unitStatus.power, isHome, roleId, legionPos);
}

// ---- buffs ----

void BattleLegion::doAddBuff(const std::string& name) {
    // Only "rehurt" has a picture. Any other name changes nothing, but the command is still
    // reported done so that the queue moves on.
    if (name == "rehurt") {
        if (!shieldEffect) shieldEffect = makeHeldEffect("shield", 100);
        setShieldVisible(CoreBattle::isFightEffectOn());
    }
    onCmdDone();
}

void BattleLegion::doRemoveBuff(const std::string& name) {
    // Attack and death queues ask for this removal without knowing whether a shield is up, which
    // works because giveUp accepts an empty pointer.
    if (name == "rehurt") giveUp(shieldEffect);
    onCmdDone();
}

void BattleLegion::doRemoveDebuff() {
    removeDebuffs();
    onCmdDone();
}

// ---- debuff marks ----

void BattleLegion::demonstrateDebuff() {
    const std::uint32_t bits = debuffBits();
    auto f = field();
    bool reported = false;
    // Bit i serves as mask, tag and name together: a state of 4 has bit 2 set, looks up mask 4,
    // and its mark is tagged TAG_BUFF + 2 and named "debuff_2".
    for (int i = 1; i <= 31; ++i) {
        const std::uint32_t mask = std::uint32_t{1} << i;
        if ((bits & mask) == 0) continue;
        const DebuffElement* row = DebuffDatabase::getDebuff(mask);
        if (row == nullptr) continue;
        if (row->resourceType == 1) {
            // A debuff can last over several hurts, each of which comes through here, so a mark
            // already present under its tag is not added again.
            if (rootNode().getChildByTag(TAG_BUFF + i) || row->path.empty()) continue;
            host::WidgetPtr mark = host::effects().createSkillEffect();
            host::EffectNode fx{host::Widget(mark)};
            fx.widget().setName("debuff_" + std::to_string(i));
            fx.show(row->path, 0, 0);
            fx.widget().setPosition({row->fixX, row->fixY});
            rootNode().addChild(mark, 1000, TAG_BUFF + i);
        } else if (row->resourceType == 2) {
            // Noted even when there is no field to tell, and only for type 2 rows. Marks drawn on
            // the unit itself do not count, so the closing call below can still send -1 with such
            // marks showing.
            reported = true;
            if (f) f->updateBuffState(roleId, isHome, legionPos, mask, true);
        }
    }
    if (!reported && f) f->updateBuffState(roleId, isHome, legionPos, -1, false);
}

void BattleLegion::removeDebuffs() {
    const std::uint32_t bits = debuffBits();
    host::Widget r = rootNode();
    // The bits come from the status most recently copied in, so a mark goes only once its bit is
    // no longer set; debuffs still in force keep theirs.
    for (int i = 1; i <= 31; ++i)
        if ((bits & (std::uint32_t{1} << i)) == 0 && r.getChildByTag(TAG_BUFF + i)) r.removeChildByTag(TAG_BUFF + i, true);
}

// ---- buff activator and its failure mark ----

void BattleLegion::demonstrateBuffActivator() {
    std::optional<std::string> name;
    host::Point offset;
    if (isAttackerForNow) {
        name = BattleEffectDatabase::getBuffActivator(assaultType, assaultSkillSel);
        offset = BattleEffectDatabase::getBuffActivatorOffset(assaultType, assaultSkillSel);
    } else {
        name = BattleEffectDatabase::getOpBuffActivator(assaultType, assaultSkillSel);
        offset = BattleEffectDatabase::getOpBuffActivatorOffset(assaultType, assaultSkillSel);
    }
    // No activator for this type and skill means no failure label either, whatever the success
    // flag says.
    if (!name || name->empty()) return;
    SkillAnimation anim = SkillAnimation::create(*name, kActivatorDelay);
    host::Widget(anim.root).setPosition(offset);
    rootNode().addChild(anim.root, 1001);
    if (extraSuccessFlag != 0) return;

    host::WidgetPtr failed = host::Widget::create(host::WidgetKind::Label, "extra_failed");
    host::Widget label(failed);
    label.setText("FAILED");
    label.setFontSize(64);
    label.setColor({255, 0, 0});
    label.setPosition({0, 120});
    // The label joins the tree hidden and appears only when kActivatorDelay has passed. It then
    // fades and rises for 1.3 and removes itself, 1.9 + 1.3 = 3.2 in all.
    label.setVisible(false);
    rootNode().addChild(failed, 1002);
    label.runAction(host::actions::Sequence(
        {host::actions::DelayTime(kActivatorDelay), host::actions::Show(),
         host::actions::Spawn({host::actions::FadeTo(1.3, 0), host::actions::MoveBy(1.3, {0, 20})}),
         host::actions::RemoveSelf()}));
}

// ---- numbers ----

void BattleLegion::checkSuckBlookEffect() {
    const double value = unitStatus.suckBloodVal;
    // Written as a negation so that NaN is turned away along with zero and negative values.
    if (!(value > 0)) return;
    host::WidgetPtr digits = host::Widget::create(host::WidgetKind::LabelAtlas, "suck_blood");
    host::Widget label(digits);
    // ":" is the glyph after "9" in the number image.
    label.setProperty(formatText(":%d", {FormatArg(value)}), "number/healNum.png", 36, 48, "0");
    label.setScale(1.2);
    label.setAnchorPoint({0.5, 0.5});
    label.setPosition({40, 80});
    // It starts transparent for FadeIn to work from. The steps below add up to 0.5 + 0.2 + 0.5 +
    // 0.2 = 1.4 before the label removes itself.
    label.setOpacity(0);
    bg.addChild(digits, 1000);
    label.runAction(host::actions::Sequence({host::actions::DelayTime(0.5), host::actions::FadeIn(0.2),
                                             host::actions::MoveBy(0.5, {0, 70}), host::actions::FadeOut(0.2),
                                             host::actions::RemoveSelf()}));
}

void BattleLegion::genDamageFly() {
    host::WidgetPtr node = host::effects().GenerateAction(wholeOf<int>(unitStatus.defState),
                                                          wholeOf<std::int64_t>(unitStatus.hurtVal), {20, 20});
    // GenerateAction may hand back nothing, and then no number flies.
    if (!node) return;
    host::Widget n(node);
    n.setZOrder(1000);
    const host::Point at = place();
    n.setPosition({at.x + 30, at.y});
    addEffect(n, true);
}

// ---- the god-form action ----

void BattleLegion::doAction(int skill, bool isOverTurn, bool isMirror) {
    const ACTION_DATA action = skillAction(skill);
    const std::string name = BattleConfig::getActionNameFromTable(godType, roleId, rank, soldierType, action);
    // If the id lookup yields no number, the model falls back to 0 and the path runs through
    // "animation/ours/god/0/".
    const auto model = toNumber(PlayerCoreData::getSoldierGodUrlByID(Json(roleId)));
    const std::string path = "animation/ours/god/" + formatText("%d", {FormatArg(model.value_or(0))}) + "/" + name;
    for (auto& one : std::vector(soldier)) {
        one->changeAnimation(path, false);
        // Figures of an unmirrored action keep the completion callback they already have.
        if (!isMirror) continue;
        // The figure stores this callback, so a strong pointer to the figure inside it would keep
        // the figure alive through itself. Weak pointers avoid that, and the callback does nothing
        // once the unit or the figure is gone.
        std::weak_ptr<BattleLegion> weak = weak_from_this();
        std::weak_ptr<BattleSoldier> figure = one;
        one->setExtActionCallBack([weak, figure] {
            auto unit = weak.lock();
            auto f = figure.lock();
            if (unit && f) unit->onMirrorActionCompleted(*f);
        });
    }
    skillSel = skill;
    skillToSelf = false;
    const double d = BattleDatabase::getAttackEffectDelay(unitAction(skill));
    if (auto own = BattleEffectDatabase::getEffectSelf(soldierType, skill)) {
        if (!isMirror) scheduleEffectSound(own, BattleDatabase::getAttackSoundDelay(unitAction(skill)));
        // The effect is mirrored with the unit: a fixX of 30 becomes -30 on an overturned one,
        // while the height stays the same.
        const host::Point offset{isOverTurn ? -own->fixX : own->fixX, own->fixY};
        sceneEffect(*own, d, rootNode().getZOrder() + BattleConfig::EFFECT_ZORDER, isOverTurn, offset);
    }
    if (auto foot = BattleEffectDatabase::getFoot(soldierType, skill))
        sceneEffect(*foot, d, -1, isOverTurn, {foot->fixX, foot->fixY});
}

// A figure that finished its mirrored action stands and goes back to reporting to the queue.
void BattleLegion::onMirrorActionCompleted(BattleSoldier& one) { one.setExtActionCallBack(completionHook()); }

}  // namespace vestrano
