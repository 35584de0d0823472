/*
 * Carries out one queued command on a unit. Timed kinds run their action on the unit's root and
 * then report onCmdDone; the other kinds go to a method of the unit, which is left to report the
 * end itself.
 */
#include "vestrano/features/battle/unit_commands.h"

#include <cctype>

#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/runtime/basic.h"

namespace vestrano {

std::unique_ptr<LegionCommand> LegionCommand::create(LegionCmdType cmd, std::string name, host::ActionPtr action) {
    auto c = std::make_unique<LegionCommand>();
    c->cmd = cmd;
    c->name = std::move(name);
    c->action = std::move(action);
    return c;
}

int LegionCommand::hitBackCell(const std::string& name) {
    // The first digit alone counts, which is enough for cells 0..8: hitback:5 gives 5, while
    // hitback:12 would give 1.
    for (char ch : name)
        if (std::isdigit(static_cast<unsigned char>(ch))) return ch - '0';
    return -1;
}

namespace {
// The action, then the end of the command, on the unit's root. A timed command without an
// action waits for nothing.
void runThenEnd(BattleLegion& legion, const host::ActionPtr& action, std::function<void()> then) {
    // This calls back before execute returns, so the command may already have ended when the
    // caller goes on.
    if (!action) {
        then();
        return;
    }
    legion.rootNode().runAction(host::actions::Sequence({action, host::actions::CallFunc(std::move(then))}));
}
}  // namespace

void LegionCommand::execute(BattleLegion& legion) {
    switch (cmd) {
        case LegionCmdType::DELAY:
        case LegionCmdType::MOVE:
            runThenEnd(legion, action, legion.later(&BattleLegion::onCmdDone));
            return;
        case LegionCmdType::HITBACK: {
            const int cell = hitBackCell(name);
            if (cell < 0) cclog("LegionCommand: '" + name + "' names no cell to knock the unit back to");
            // The action can outlast the unit's owners. The weak pointer keeps it from prolonging
            // the unit's life and lets the callback notice that the unit is gone.
            std::weak_ptr<BattleLegion> weak = legion.weak_from_this();
            runThenEnd(legion, action, [weak, cell] {
                auto unit = weak.lock();
                if (!unit) return;
                // The new cell is filed before the command ends, so whatever follows onCmdDone
                // finds the unit in its new place. Without a cell the move still plays and the
                // queue still goes on.
                if (cell >= 0) unit->onHitBackDone(cell);
                unit->onCmdDone();
            });
            return;
        }
        case LegionCmdType::SKILL: legion.startSkill(name); return;
        case LegionCmdType::HURT:
        case LegionCmdType::DEBUFF: legion.startHurt(); return;
        case LegionCmdType::DIE: legion.startDie(); return;
        case LegionCmdType::ANGER: legion.openAnger(); return;
        case LegionCmdType::BUFF: legion.doAddBuff(name); return;
        case LegionCmdType::REMOVEBUFF: legion.doRemoveBuff(name); return;
        case LegionCmdType::REMOVEDEBUFF: legion.doRemoveDebuff(); return;
    }
    legion.onCmdDone();  // a kind outside the table
}

}  // namespace vestrano
