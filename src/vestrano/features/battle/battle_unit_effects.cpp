// The scene effects of a battlefield unit (its skill's own, foot, text and hit effects, the foot
// effect of a blow it takes), its bars and its health report.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "host/actions.h"
#include "host/audio.h"
#include "host/effects.h"
#include "host/host.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {
constexpr std::string_view kNone = "NA";
// The z distance that lifts an effect above a unit or row, or sets it below.
constexpr int kEffectStep = BattleConfig::EFFECT_ZORDER;

// A table name that names nothing: "NA", or a cell left empty.
bool names(std::string_view name) { return !name.empty() && name != kNone; }

int rowZ(int cell) { return BattleManager::calcZOrderByPosIndex(cell); }

host::Point plus(host::Point a, host::Point b) { return {a.x + b.x, a.y + b.y}; }

// A whole decimal number of digits only.
std::optional<int> digits(std::string_view text) {
    // At most nine digits, so the largest value, 999999999, fits an int and the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int v = 0;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// NaN is caught first, as clamp's comparisons are false for it and would pass it through.
double clampedPercent(double percent) { return std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0); }
}  // namespace

// ---- scene effects ----

void BattleLegion::addEffect(const host::Widget& effect, bool always) {
    host::Widget e = effect;
    e.setTag(always ? BattleConfig::BATTLE_EFFECT_TAG_ALWAYS : BattleConfig::BATTLE_EFFECT_TAG);
    // With fight effects switched off the effect is still added, only hidden; one marked `always`
    // is shown regardless.
    e.setVisible(always || CoreBattle::isFightEffectOn());
    // Effects become siblings of the unit's root, so the root must already stand in the field's
    // container.
    rootNode().getParent().addChild(e);
}

// A skill effect of the scene: it leaves the node container once it has played.
host::Widget BattleLegion::showSceneEffect(const std::string& name, bool flag, double delay, int z, bool mirror,
                                           host::Point at, bool always) {
    // This local pointer keeps the new effect alive until addEffect has put it into the tree;
    // callers get only a handle to it.
    host::WidgetPtr owner = host::effects().createSkillEffect();
    host::EffectNode fx{host::Widget(owner)};
    fx.widget().setName(name);
    fx.widget().setAnchorPoint({0.5, 0.5});
    if (mirror) fx.setMirror(true);
    fx.show(name, flag ? 1 : 0, delay);
    fx.setAutoRemoveOnFinish(true);
    fx.widget().setZOrder(z);
    fx.widget().setPosition(at);
    addEffect(fx, always);
    return fx;
}

host::Widget BattleLegion::sceneEffect(const HitElement& conf, double delay, int z, bool mirror, host::Point offset) {
    // The place is read once, now. As the effect is not a child of the unit, it stays there if the
    // unit moves on.
    return showSceneEffect(conf.skinname, conf.descr, delay, z, mirror, plus(place(), offset), false);
}

void BattleLegion::genEffectText(int zOrder, host::Point position, const std::string& effectName, double effectDelay) {
    // The same delay goes to the effect and to the movement, so the text starts to rise as it
    // appears: with a delay of 0.3 it waits until 0.3 and has risen by 120 at 0.9.
    host::Widget text = showSceneEffect(effectName, false, effectDelay, zOrder + kEffectStep, false, position, true);
    text.runAction(host::actions::Sequence({host::actions::DelayTime(effectDelay), host::actions::MoveBy(0.6, {0, 120})}));
}

void BattleLegion::genHitEffect(int zOrder, host::Point posi, bool overTurn, const std::string& effectName, bool descr,
                                double delay) {
    showSceneEffect(effectName, descr, delay, zOrder, overTurn, posi, false);
}

void BattleLegion::scheduleEffectSound(const std::optional<HitElement>& conf, double delay) {
    if (!conf || !names(conf->sound)) return;
    // The table's sound delay counts in battle time units and comes on top of the given delay: 0.5
    // plus 2 units of 0.1 plays at 0.7.
    host::sound().playSound(delay + conf->soundDelay * CoreBattle::getUnitTime(), conf->sound);
}

// Shows the skill's own effect, foot effect and text, each only if the table names one. Without a
// field the attacker set is empty, so no copy of the own effect appears and the text is left out,
// while the sound and the foot effect still come.
void BattleLegion::manifestAgressiveAttackEffect() {
    const UnitAction me = unitAction(skillSel);
    const double d = BattleDatabase::getAttackEffectDelay(me);
    auto f = field();
    const auto attackers = f ? f->getAttackerIndexSet() : std::map<std::string, UnitStatus>{};

    if (auto own = BattleEffectDatabase::getEffectSelf(soldierType, skillSel); own && names(own->skin)) {
        scheduleEffectSound(own, BattleDatabase::getAttackSoundDelay(me));
        // Mirrors the effect when the figures face left to right reversed from the home view: a
        // home unit only while turned to its own side, an away unit only while not turned. The
        // horizontal offset changes sign with it, so 30 becomes -30.
        const bool mirror = (skillToSelf && forwardValue > 0) == isHome;
        const host::Point offset{mirror ? -own->fixX : own->fixX, own->fixY};
        // During a moving attack the separately stored effectZOrder replaces the depth derived
        // from the root.
        const int z = isMovingAtk ? effectZOrder : rootNode().getZOrder() + kEffectStep;
        for (std::size_t i = 0; i < attackers.size(); ++i) {
            host::Widget copy = sceneEffect(*own, d, z, mirror, offset);
            // A hidden root does not hide its siblings, so the copies have to be hidden one by
            // one.
            if (!rootNode().isVisible()) copy.setVisible(false);
        }
    }
    if (auto foot = BattleEffectDatabase::getFoot(soldierType, skillSel); foot && names(foot->skin))
        sceneEffect(*foot, d, -1, !isHome, {foot->fixX, foot->fixY});

    auto text = BattleEffectDatabase::getText(soldierType, skillSel);
    if (!text || !names(*text) || !f) return;
    // A skill on the own side puts its text over the cells of the attacker set; any other skill
    // puts it over each target on the opposite side.
    if (skillToSelf) {
        for (const auto& [key, status] : attackers) {
            // The cells arrive as text keys. One that is not a number is logged and skipped, so
            // the remaining cells still get their text.
            auto cell = toNumber(key);
            if (!cell) {
                cclog("BattleLegion: attacker cell '" + key + "' is not a number");
                continue;
            }
            genEffectText(rowZ(int(*cell)), f->getPositionByPos(isHome, int(*cell)), *text, d);
        }
        return;
    }
    for (int i = 0; i < f->getDefenderCount(); ++i)
        genEffectText(rowZ(f->getTargetPosIndex(i)), f->getTargetPosition(!isHome, i), *text, d);
}

// "4:12" reads as cell 4 and 12 units; "4", "4:" and "a:3" are all refused and logged.
std::optional<BattleLegion::Strike> BattleLegion::readStrike(std::string_view entry) {
    const auto colon = entry.find(':');
    std::optional<int> cell, units;
    if (colon != std::string_view::npos) {
        cell = digits(entry.substr(0, colon));
        units = digits(entry.substr(colon + 1));
    }
    if (!cell || !units) {
        cclog("BattleLegion: hit schedule entry '" + std::string(entry) + "' is not a cell and a unit count");
        return std::nullopt;
    }
    // Only the upper bound needs a test, because digits accepts no sign and so yields no negative
    // cell.
    if (*cell > 8) {
        cclog("BattleLegion: hit schedule entry '" + std::string(entry) + "' names no cell of the field");
        return std::nullopt;
    }
    return Strike{*cell, *units};
}

std::vector<BattleLegion::Strike> BattleLegion::readSchedule(std::string_view schedule) {
    std::vector<Strike> out;
    // Each pass cuts off the entry just read and searches the rest. A bad entry is dropped alone:
    // "1:0;x;4:3;" gives cell 1 at 0 units and cell 4 at 3.
    for (auto end = schedule.find(';'); end != std::string_view::npos; end = schedule.find(';')) {
        if (auto strike = readStrike(schedule.substr(0, end))) out.push_back(*strike);
        schedule.remove_prefix(end + 1);
    }
    return out;
}

void BattleLegion::deployHitEffect() {
    auto hit = BattleEffectDatabase::getHit(soldierType, skillSel);
    if (!hit) return;
    // Comes before the checks for a picture and a field, so a hit entry that has only a sound is
    // still heard.
    scheduleEffectSound(hit, BattleDatabase::getHitDelay(unitAction(skillSel)));
    auto f = field();
    if (!names(hit->skin) || !f) return;
    // The table's horizontal offset is meant for a home unit; for an away unit it is reversed, 30
    // becoming -30.
    const double side = isHome ? 1 : -1;
    const host::Point across{hit->fixX * side, hit->fixY};
    if (skillToSelf) {
        for (int i = 0; i < f->getDefenderCount(); ++i)
            genHitEffect(rowZ(f->getTargetPosIndex(i)) + kEffectStep,
                         plus(f->getTargetPosition(isHome, i), {hit->fixX, hit->fixY}), !isHome, hit->skinname,
                         hit->descr, 0);
        return;
    }
    // Text after a '*' in the skin is a hit schedule, and its cells replace the field's target
    // list. With a unit time of 0.1, "0:0;4:3;" hits cell 0 at once and cell 4 after 0.3. The
    // effect itself is named by skinname, not by this text.
    if (const auto star = hit->skin.find('*'); star != std::string::npos) {
        const double u = CoreBattle::getUnitTime();  // once, as the skill starts
        for (const Strike& s : readSchedule(std::string_view(hit->skin).substr(star + 1)))
            genHitEffect(rowZ(s.cell) + kEffectStep, plus(f->getPositionByPos(!isHome, s.cell), across), !isHome,
                         hit->skinname, hit->descr, s.units * u);
        return;
    }
    for (int i = 0; i < f->getDefenderCount(); ++i)
        genHitEffect(rowZ(f->getTargetPosIndex(i)) + kEffectStep, plus(f->getTargetPosition(!isHome, i), across),
                     !isHome, hit->skinname, hit->descr, 0);
}

void BattleLegion::demonstrateHurtEffect() {
    // Looked up by the assault kind and skill stored for the blow, not by this unit's own
    // soldierType and skillSel.
    auto foot = BattleEffectDatabase::getOpFoot(assaultType, assaultSkillSel);
    if (!foot || !names(foot->skin)) return;
    const host::Point offset{isHome ? foot->fixX : -foot->fixX, foot->fixY};
    // One step below the root's depth, so the effect is drawn behind the unit it belongs to.
    sceneEffect(*foot, 0, rootNode().getZOrder() - kEffectStep, !isHome, offset);
}

// ---- bars ----

void BattleLegion::updateHealthBar() {
    // A status without a change of health leaves the bar as it stands.
    if (unitStatus.hurtVal == 0) return;
    const double full = teamData.roleHealth;
    // 300 of 1200 health gives 25 percent. A full health of zero shows an empty bar instead of
    // dividing by zero.
    runHealthBarToPercent(0, full > 0 ? unitStatus.heroHealth * 100 / full : 0);
}

void BattleLegion::updateAngerBar() {
    // Power above the boiling point would exceed 100 percent and is cut to a full bar when set.
    runAngerBarToPercent(0, unitStatus.power * 100 / BattleConfig::ANGER_BOILING_POINT);
}

// The bars do not animate; a unit whose plate is not made yet has none to set.
void BattleLegion::runHealthBarToPercent(double /*time*/, double percent) {
    if (healthBar) healthBar.setPercent(clampedPercent(percent));
}

void BattleLegion::runAngerBarToPercent(double /*time*/, double percent) {
    if (angerBar) angerBar.setPercent(clampedPercent(percent));
}

void BattleLegion::setAngerVisible(bool visible) {
    // Both pointers are empty while no anger effect is held, and then there is nothing to switch.
    for (host::WidgetPtr* held : {&powEffect, &powerTop})
        if (*held) host::Widget(*held).setVisible(visible);
}

void BattleLegion::setShieldVisible(bool visible) {
    if (shieldEffect) host::Widget(shieldEffect).setVisible(visible);
}

void BattleLegion::fireHealthUpdated() {
    auto f = field();
    // Returning here keeps realHurtVal, so the change is still reported once a field is present.
    if (!f) return;
    f->updateHealth(unitStatus.heroHealth, unitStatus.realHurtVal, isHome, roleId, legionPos);
    unitStatus.realHurtVal = 0;  // a second report of this status changes nothing
}

}  // namespace vestrano
