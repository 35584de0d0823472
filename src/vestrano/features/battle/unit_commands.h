#pragma once
// A command of a battlefield unit's queue: its kind, its argument and, for the timed kinds, the
// timed action it runs. The unit takes commands from the front of its queue one at a time.
#include <memory>
#include <string>

#include "host/actions.h"

namespace vestrano {

class BattleLegion;

enum class LegionCmdType : int {
    DELAY = 0,         // the action: a pause
    MOVE = 1,          // the action: a move of the unit
    HITBACK = 2,       // "hitback:<cell>", the action: the move to that cell
    SKILL = 3,         // "skill<number>,<1 cast on the own side, else 0>"
    HURT = 4,
    DIE = 5,
    ANGER = 6,
    DEBUFF = 7,        // a hurt without the anger step after it
    BUFF = 8,          // the buff's name
    REMOVEBUFF = 9,    // the buff's name
    REMOVEDEBUFF = 10,
};

class LegionCommand {
public:
    static constexpr const char* kModulePath = "vestrano/battle/legion/legion_cmd";
    static void load() {}  // the command kinds are compile-time constants

    // The command holds the action from here until `purge`.
    static std::unique_ptr<LegionCommand> create(LegionCmdType cmd, std::string name, host::ActionPtr action = nullptr);

    // Runs the command on the unit; it ends through the unit's onCmdDone (at once for the kinds
    // that do not wait, and for any kind outside the table).
    void execute(BattleLegion& legion);
    // Gives up the action.
    void purge() { action.reset(); }

    // The cell a HITBACK's name gives: its first decimal digit; -1 without one.
    [[nodiscard]] static int hitBackCell(const std::string& name);

    LegionCmdType cmd = LegionCmdType::DELAY;
    std::string name;
    host::ActionPtr action;
};

}  // namespace vestrano
