// The attack step of the battlefield: a turn record turned into command queues for the acting
// unit and for every unit it affects.
#include <optional>
#include <string>

#include "host/actions.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

using host::actions::DelayTime;
using host::actions::MoveTo;

// Status maps are keyed by the cell number as text, so cell 3 is found under "3"; cellOf goes the
// other way.
std::string cellKey(int cell) { return std::to_string(cell); }

// A cell of a status map's key, or none for a key that is not a whole cell number.
std::optional<int> cellOf(const std::string& key) {
    auto n = toNumber(key);
    // "4" gives 4, while "4.5" or a word gives none, and the loops over a status map pass over
    // such entries.
    if (!n || *n != double(int(*n))) return std::nullopt;
    return int(*n);
}

// The first row of `table` (in file order) for this soldier type and skill.
RowPtr firstRowFor(const std::string& table, int soldierType, double skill) {
    for (const auto& row : GameData::instance().getArrayData(table)) {
        // A cell that holds no number compares unequal to any number, so rows with a blank Soldier
        // or Skill are never matched.
        if (toNumber(row->get("Soldier")) == double(soldierType) && toNumber(row->get("Skill")) == skill) return row;
    }
    return nullptr;
}

UnitAction actionOf(const BattleLegion& unit, double skill) {
    return UnitAction{double(unit.getGodType()), unit.getRoleId(), unit.getRank(), unit.getSoldierType(),
                      std::int64_t(skill)};
}

// Compares the whole state word, not its lowest bit: only exactly 1 is a death, and a state of 3
// takes the hurt path.
bool dies(const UnitStatus& status) { return status.heroState == 1; }

// A side has nine cells, 0 to 8. A value outside them, such as -1, means the unit stays where it
// is.
bool knockBackCell(const UnitStatus& status) { return status.hitToPos >= 0 && status.hitToPos <= 8; }

}  // namespace

// Shared by the acting unit and the units it affects. On a death the shield is taken off before
// the dying starts; on a survival the hurt plays first and the debuff marks that no longer apply
// are cleared after it.
void SlayFieldPanel::appendStatusEnding(BattleLegion& unit, const UnitStatus& status) {
    if (dies(status)) {
        unit.appendCmd(LegionCommand::create(LegionCmdType::REMOVEBUFF, "rehurt"));
        unit.appendCmd(LegionCommand::create(LegionCmdType::DIE, "die"));
    } else {
        unit.appendCmd(LegionCommand::create(LegionCmdType::HURT, "hurt"));
        unit.appendCmd(LegionCommand::create(LegionCmdType::REMOVEDEBUFF, "remove debuf"));
    }
}

// Fills the acting unit's queue in playing order: old shield off, move out, skill, pause, hurt or
// death, anger, move back, new shield. Nothing runs yet; the unit is added to the start list, and
// the returned lead time tells activateDefenders how long the others must wait.
SlayFieldPanel::AttackLead SlayFieldPanel::activateAttackers(const SSingleAtkInfo& turn, StartList& list) {
    auto& units = side(turn.isAtk);
    auto it = units.find(turn.atkPos);
    auto st = turn.atkStatus.find(cellKey(turn.atkPos));
    // Without a unit on the cell or a status for it, the lead is empty and the start list stays
    // untouched.
    if (it == units.end() || st == turn.atkStatus.end()) return {};
    std::shared_ptr<BattleLegion> unit = it->second;
    const UnitStatus& status = st->second;
    unit->copyStatus(true, status, 0);
    AttackLead lead{0, unit->getSoldierType(), 0};
    // Commands left in the queue would otherwise play ahead of this turn's.
    unit->cleanCmdQueue();
    unit->appendCmd(LegionCommand::create(LegionCmdType::REMOVEBUFF, "rehurt"));
    UnitAction action = actionOf(*unit, turn.skillID);
    host::ActionPtr wayBack;
    // A turn with no targets that is not a self cast skips the move, the skill and the lead time,
    // yet the status ending below is still queued.
    if (!turn.defPosVec.empty() || turn.isSelf) {
        // The lead adds up the time to the blow: a hit delay of 0.5, an attack delay of 0.3 and a
        // forward move of 0.4 make 1.2.
        lead.leadTime += BattleDatabase::getHitDelay(action) + BattleDatabase::getAttackDelay(action);
        unit->setMovingFlag(false, 0);
        if (!turn.defPosVec.empty()) {
            int first = turn.defPosVec.front();
            // The left side receives when the left side casts on itself or the right side casts
            // across: isAtk true with isSelf false gives the right side, and both false gives the
            // left.
            bool receivingLeft = turn.isAtk == turn.isSelf;
            double forward = BattleDatabase::getForward(action);
            if (forward > 0) {
                lead.leadTime += forward;
                unit->appendCmd(LegionCommand::create(LegionCmdType::MOVE, "moving",
                                                      MoveTo(forward, getPositionByIndex(first, receivingLeft, true))));
                // Built here, where the move time is known, but queued only after the hurt and
                // anger commands. It stays null when the unit did not move, and then no return is
                // queued.
                wayBack = MoveTo(forward, getPositionByIndex(turn.atkPos, turn.isAtk, false));
                unit->setMovingFlag(true, BattleManager::calcZOrderByPosIndex(first) + BattleConfig::EFFECT_ZORDER);
            }
        }
        // The format must match what readSkillName parses: skill 3 on the own side is "skill3,1".
        // A fraction in the skill number is dropped.
        unit->appendCmd(LegionCommand::create(
            LegionCmdType::SKILL, "skill" + std::to_string(std::int64_t(turn.skillID)) + "," + (turn.isSelf ? "1" : "0")));
        startScreenEffects(lead.soldierType, turn.skillID);
    }
    double post = BattleDatabase::getAttackPostDelay(action);
    if (post > 0) unit->appendCmd(LegionCommand::create(LegionCmdType::DELAY, "post-atk-delay", DelayTime(post)));
    appendStatusEnding(*unit, status);
    if (status.power >= BattleConfig::ANGER_BOILING_POINT)
        unit->appendCmd(LegionCommand::create(LegionCmdType::ANGER, "anger"));
    if (wayBack) unit->appendCmd(LegionCommand::create(LegionCmdType::MOVE, "moving", wayBack));
    // The shield was taken off at the head of this queue, so one granted by this skill has to go
    // on at the end. A dying unit gets none.
    if (!dies(status)) {
        if (auto row = firstRowFor("skilleffect.dat", lead.soldierType, turn.skillID);
            row && row->get("Effect") == "rehurt")
            unit->appendCmd(LegionCommand::create(LegionCmdType::BUFF, "rehurt"));
    }
    list.push_back(unit);
    return lead;
}

// The skill's flash and shake start now, beside the unit queues, timed from the skill's start.
void SlayFieldPanel::startScreenEffects(int soldierType, double skill) {
    RowPtr row = firstRowFor("fightEffect.dat", soldierType, skill);
    if (!row) return;
    const double unitTime = CoreBattle::getUnitTime();
    // The flash and the shake are checked separately, so a row may ask for either or both. Delays
    // are counted in unit times: 2 at a unit time of 0.5 is 1, and an unreadable delay means at
    // once.
    if (toNumber(row->get("WhiteScreen")) == 1.0)
        whiteScreenEffect(toNumber(row->get("WhiteScreenDelay")).value_or(0) * unitTime);
    if (toNumber(row->get("Shake")) == 1.0) shakeScreenEffect(toNumber(row->get("ShakeDelay")).value_or(0) * unitTime);
}

void SlayFieldPanel::activateDefenders(const SSingleAtkInfo& turn, double leadTime, int soldierType, StartList& list,
                                       double startDelay) {
    bool receivingLeft = turn.isAtk == turn.isSelf;
    auto& receiving = side(receivingLeft);
    auto& acting = side(turn.isAtk);
    auto isTarget = [&](int cell) {
        for (int c : turn.defPosVec)
            if (c == cell) return true;
        return false;
    };
    if (!turn.isSelf) {
        // All affected units share one wait, so they react together. An activator delay of 2 at a
        // unit time of 0.5, a lead of 1.2 and no start delay give 2.2.
        double wait = BattleEffectDatabase::getBuffActivatorDelay(soldierType, std::int64_t(turn.skillID)) *
                          CoreBattle::getUnitTime() +
                      leadTime + startDelay;
        if (turn.bomb != 0) {
            for (const auto& [key, status] : turn.atkStatus) {
                auto cell = cellOf(key);
                if (!cell) continue;
                auto it = acting.find(*cell);
                if (it == acting.end()) continue;
                // The acting unit already runs its own status; of a big skill it takes only the
                // caster side's success flag, so its queue is neither filled nor started twice.
                if (*cell == turn.atkPos) {
                    // This replaces the 0 that activateAttackers passed to copyStatus, so that
                    // method has to run first or the flag would be reset.
                    it->second->extraSuccessFlag = int(turn.atk_success);
                    continue;
                }
                activateOneDefender(list, *it->second, turn.isAtk, status, soldierType, turn.skillID, wait,
                                    turn.atk_success, true);
            }
        }
        for (const auto& [key, status] : turn.defStatus) {
            auto cell = cellOf(key);
            if (!cell) continue;
            auto it = receiving.find(*cell);
            if (it == receiving.end()) continue;
            // Only targets get commands. Other units in the record just have their health and
            // power brought up to date and are not put on the start list.
            if (isTarget(*cell))
                activateOneDefender(list, *it->second, receivingLeft, status, soldierType, turn.skillID, wait,
                                    turn.def_success, false);
            else
                it->second->updateInitStatus(status.heroHealth, status.power);
        }
        return;
    }
    // A cast on the own side adds no activator delay to the wait.
    double wait = leadTime + startDelay;
    for (const auto& [key, status] : turn.atkStatus) {
        auto cell = cellOf(key);
        // The acting unit already has its status and queue from activateAttackers; the rest of the
        // casting side is handled here with the atk_success flag, and the chosen targets in the
        // next loop with def_success.
        if (!cell || *cell == turn.atkPos) continue;
        auto it = receiving.find(*cell);
        if (it == receiving.end()) continue;
        activateOneDefender(list, *it->second, receivingLeft, status, soldierType, turn.skillID, wait,
                            turn.atk_success, true);
    }
    for (int cell : turn.defPosVec) {
        auto it = receiving.find(cell);
        auto st = turn.defStatus.find(cellKey(cell));
        if (it == receiving.end() || st == turn.defStatus.end()) continue;
        activateOneDefender(list, *it->second, receivingLeft, st->second, soldierType, turn.skillID, wait,
                            turn.def_success, false);
    }
}

void SlayFieldPanel::activateOneDefender(StartList& list, BattleLegion& unit, bool left, const UnitStatus& status,
                                         int soldierType, double skill, double delay, double success,
                                         bool onCastingSide) {
    unit.copyStatus(onCastingSide, status, int(success));
    unit.setHitInfo(soldierType, int(skill));
    // The delay has to lead the queue: it holds back the hurt or death until the acting unit's
    // blow lands.
    unit.appendCmd(LegionCommand::create(LegionCmdType::DELAY, "delay", DelayTime(delay)));
    appendStatusEnding(unit, status);
    if (knockBackCell(status)) {
        int to = int(status.hitToPos);
        // The knock-back follows the hurt and takes one unit time, to a cell on the unit's own
        // side.
        unit.appendCmd(LegionCommand::create(LegionCmdType::HITBACK, "hitback:" + std::to_string(to),
                                             MoveTo(CoreBattle::getUnitTime(), getPositionByIndex(to, left, false))));
    }
    if (status.power >= BattleConfig::ANGER_BOILING_POINT)
        unit.appendCmd(LegionCommand::create(LegionCmdType::ANGER, "anger"));
    // The list shares ownership of the unit, which requires that the unit is already held by a
    // shared_ptr, as those in the side maps are.
    list.push_back(unit.shared_from_this());
}

}  // namespace vestrano
