#pragma once
// What a battlefield unit asks of the field it stands on. The battlefield screen implements it;
// a unit learns its field at its first `startPump` and reports to it from then on.
#include <cstdint>
#include <map>
#include <string>

#include "host/widget.h"
#include "vestrano/features/battle/battle_element.h"

namespace vestrano {

class BattleLegion;

class LegionField {
public:
    virtual ~LegionField() = default;

    // A unit starts its command queue, and its queue ran dry: once each per startPump.
    virtual void onElementStarted() = 0;
    virtual void onElementDone() = 0;

    // Read-outs: the unit's health after a blow and the change it brought; its power; a lasting
    // state of the side status strip (mask -1 and add false: the unit has none).
    virtual void updateHealth(double health, double change, bool left, std::int64_t roleId, int cell) = 0;
    virtual void updatePower(double power, bool left, std::int64_t roleId, int cell) = 0;
    virtual void updateBuffState(std::int64_t roleId, bool left, int cell, std::int64_t mask, bool add) = 0;
    // A knocked-back unit is filed under its new cell (and takes it as its `legionPos`).
    virtual void updateLegionPosition(BattleLegion& unit, bool left, int newPos) = 0;

    // Places in the node container's coordinates: a cell of a side, (0, 0) outside 0..8.
    [[nodiscard]] virtual host::Point getPositionByPos(bool left, int cell) const = 0;
    // The cell of the `offset`-th target of the current turn on a side; (0, 0) outside the list.
    [[nodiscard]] virtual host::Point getTargetPosition(bool left, int offset) const = 0;
    // The `offset`-th target cell of the current turn; 0 outside the list.
    [[nodiscard]] virtual int getTargetPosIndex(int offset) const = 0;
    [[nodiscard]] virtual int getDefenderCount() const = 0;
    // The current turn's acting cells of the attacking side (cell as text) with their status.
    [[nodiscard]] virtual std::map<std::string, UnitStatus> getAttackerIndexSet() const = 0;
};

}  // namespace vestrano
