// The field half of the battlefield: the two unit maps, the squares and what the units and the
// battle manager ask of them.
#include "vestrano/battle/panel/slay_field_panel.h"

#include "host/actions.h"
#include "vestrano/battle/battle_config.h"
#include "vestrano/battle/legion/battle_legion.h"
#include "vestrano/battle/legion/decorate_name.h"
#include "vestrano/data/player_core_data.h"

namespace vestrano {

namespace {

// Until the layout gives the grid panel's squares: three columns of three rows, the first column
// nearest the middle, row 2 at the front.
std::vector<host::Point> standInSquares(bool left) {
    std::vector<host::Point> out;
    for (int cell = 0; cell < 9; ++cell) {
        // The column comes from integer division. Cell 5 is column 1, row 2: on the left x is 380
        // - 110 - 40 = 230, on the right 580 + 110 - 40 = 650, and y is 260 - 160 = 100 on both.
        double column = cell / 3, row = cell % 3;
        double x = left ? 380 - 110 * column : 580 + 110 * column;
        out.push_back({x - 20 * row, 260 - 80 * row});
    }
    return out;
}

}  // namespace

SlayFieldPanel::SlayFieldPanel()
    : leftSquares(standInSquares(true)),
      rightSquares(standInSquares(false)),
      root(host::Widget::create(host::WidgetKind::Node, "slay_field_root")),
      nodeContainer(host::Widget::create(host::WidgetKind::Node, "node_container")) {
    // Units hang under the container while timers run on the root, so emptying the container
    // leaves a pending start or end in place.
    rootNode().addChild(container(), 1);
}

// By now the weak references handed out by later() have expired, so callbacks that still fire do
// nothing.
SlayFieldPanel::~SlayFieldPanel() { clearField(); }

std::shared_ptr<SlayFieldPanel> SlayFieldPanel::create() {
    // The constructor is private, which rules out make_shared. Shared ownership is required, as
    // later() and startUnits rely on it.
    return std::shared_ptr<SlayFieldPanel>(new SlayFieldPanel());
}

std::function<void()> SlayFieldPanel::later(void (SlayFieldPanel::*fn)()) {
    // The callback holds the field weakly: its own root keeps the action, and a strong reference
    // there would keep the field alive through itself.
    return [weak = weak_from_this(), fn] {
        if (auto self = weak.lock()) ((*self).*fn)();
    };
}

// The wait can't be called off from here, so the method it runs has to check the state itself, as
// startOrOverBattle does.
void SlayFieldPanel::runLater(double seconds, void (SlayFieldPanel::*fn)()) {
    rootNode().runAction(host::actions::Sequence(
        {host::actions::DelayTime(seconds), host::actions::CallFunc(later(fn))}));
}

void SlayFieldPanel::showThis(ZUQ_SHOW, int) {}

void SlayFieldPanel::hidePanel() { clearField(); }

// ---- the field ----

void SlayFieldPanel::placeUnit(int cell, const SBattleTeam& team, bool left) {
    auto unit = BattleLegion::create();
    unit->init(left);
    auto roleId = std::int64_t(team.roleID);
    DecorateLegion::decorateLegionWithName(*unit, left, roleId);
    unit->roleId = roleId;
    unit->unitStatus.heroHealth = team.roleHealth;
    unit->unitStatus.power = team.power;
    unit->soldierType = int(PlayerCoreData::getSoldierTypeByID(team.roleID));
    // Ids above 1000 are looked up in the player's core data; 1000 and below take the level
    // carried by the team entry.
    unit->godType = int(team.roleID > 1000 ? PlayerCoreData::getSoldierGodByID(team.roleID) : team.godLevel);
    unit->legionPos = cell;
    unit->teamData = team;
    unit->initSoldiers(std::int64_t(team.soldierLev), !left);
    host::Widget node = unit->rootNode();
    node.setPosition(getPositionByIndex(cell, left, false));
    node.setScale(unit->godType > 0 ? 1 : 0.8);
    DecorateLegion::decorateLegionWithHealth(*unit, left, roleId);
    container().addChild(node, BattleManager::calcZOrderByPosIndex(cell));
    side(left)[cell] = unit;
    if (team.power >= BattleConfig::ANGER_BOILING_POINT) unit->putOnAnger();
    // A unit that starts hidden is still filed under its cell, so a later record with visible 1
    // can find it and fade it in.
    node.setVisible(team.visible == 1);
}

// Keys outside the nine squares are skipped without an error. The field should be cleared first: a
// unit already on a cell would be replaced in the map without its purge.
void SlayFieldPanel::initiateField(const std::map<int, SBattleTeam>& team, bool left) {
    for (const auto& [cell, member] : team) {
        if (cell < 0 || cell > 8) continue;
        placeUnit(cell, member, left);
    }
}

// Units are purged while the maps still hold them. The orphans need their own pass, being in
// neither map. Plain pointers got earlier from getLegionByPos or getLegionByRid must not be used
// after this.
void SlayFieldPanel::clearField() {
    for (auto* units : {&home, &away})
        for (auto& [cell, unit] : *units) unit->purge();
    for (auto& unit : orphans) unit->purge();
    home.clear();
    away.clear();
    orphans.clear();
    container().removeAllChildren();
}

// With gridPlace at 0, 0, left cell 0 is at x 380 and its attack place at 490; right cell 0 is at
// 580 and its attack place at 470. An index off the grid gives 0, 0, which looks like any other
// point.
host::Point SlayFieldPanel::getPositionByIndex(int index, bool left, bool attackFix) const {
    const auto& squares = left ? leftSquares : rightSquares;
    if (index < 0 || index >= int(squares.size())) return {0, 0};
    host::Point p{squares[index].x + gridPlace.x, squares[index].y + gridPlace.y};
    if (attackFix) p.x += left ? squareWidth : -squareWidth;
    return p;
}

host::Point SlayFieldPanel::getPositionByPos(bool left, int cell) const {
    if (cell < 0 || cell > 8) return {0, 0};
    return getPositionByIndex(cell, left, false);
}

// The offset counts through the turn's targets and is not a cell: with targets 4 and 1, offset 1
// gives the square of cell 1.
host::Point SlayFieldPanel::getTargetPosition(bool left, int offset) const {
    const auto& targets = currentTurn.defPosVec;
    if (offset < 0 || offset >= int(targets.size())) return {0, 0};
    return getPositionByIndex(targets[offset], left, false);
}

int SlayFieldPanel::getTargetPosIndex(int offset) const {
    const auto& targets = currentTurn.defPosVec;
    // The 0 for a bad offset is also a real cell, so callers should keep the offset below
    // getDefenderCount.
    return offset < 0 || offset >= int(targets.size()) ? 0 : targets[offset];
}

// A cell listed twice gives one entry, and each entry carries the same isSelf flag of the turn.
std::map<std::string, bool> SlayFieldPanel::getCurTurnDefPos() const {
    std::map<std::string, bool> out;
    for (int cell : currentTurn.defPosVec) out[std::to_string(cell)] = currentTurn.isSelf;
    return out;
}

// The map keeps ownership; the pointer is null for an empty cell.
BattleLegion* SlayFieldPanel::getLegionByPos(bool left, int cell) const {
    const auto& units = side(left);
    auto it = units.find(cell);
    return it == units.end() ? nullptr : it->second.get();
}

// Searched from the lowest cell up, so if two units share an id the lower cell wins.
BattleLegion* SlayFieldPanel::getLegionByRid(bool left, double heroId) const {
    for (const auto& [cell, unit] : side(left))
        if (double(unit->roleId) == heroId) return unit.get();
    return nullptr;
}

// An id with no unit in that side's map counts as dead.
bool SlayFieldPanel::isRoleDeadByRid(bool left, double heroId) const {
    const BattleLegion* unit = getLegionByRid(left, heroId);
    return unit == nullptr || unit->isDead;
}

double SlayFieldPanel::getRoleLastAngerByPos(bool left, int cell) const {
    const BattleLegion* unit = getLegionByPos(left, cell);
    return unit == nullptr ? 0 : unit->getLastPowerPoint();
}

void SlayFieldPanel::updateEffectVisibility(bool visible) {
    for (auto* units : {&home, &away})
        for (auto& [cell, unit] : *units) {
            unit->setAngerVisible(visible);
            unit->setShieldVisible(visible);
        }
}

// ---- read-outs ----

double SlayFieldPanel::barPercent(double now, double total) { return total > 0 ? now / total * 100 : 0; }

// A star goes for each limit the round has passed, and a round equal to a limit still keeps it.
// With limits 5 and 10: round 5 gives 3 stars and limit 5, round 6 gives 2 and 10, round 11 gives
// 1 and 15, round 16 gives 0 and 15.
SlayFieldPanel::RoundCounter SlayFieldPanel::roundCounter(int shownRound, double star3, double star2) {
    constexpr double kLastLimit = 15;
    RoundCounter c;
    if (!(star3 > 0 && star2 > 0)) return c;
    for (double limit : {star3, star2, kLastLimit})
        if (shownRound > limit) --c.stars;
    c.limit = c.stars == 3 ? star3 : c.stars == 2 ? star2 : kLastLimit;
    return c;
}

// Adds the signed change to the side's running health; the next attack step replaces the result
// with fresh sums from the units.
void SlayFieldPanel::updateHealth(double, double change, bool left, std::int64_t, int) {
    if (change == 0) return;
    (left ? homeNow : awayNow) += change;
}

void SlayFieldPanel::updatePower(double, bool, std::int64_t, int) {}

void SlayFieldPanel::updateLegionPosition(BattleLegion& unit, bool left, int newPos) {
    auto& units = side(left);
    auto it = units.find(unit.legionPos);
    // A unit already pushed out of the map gets a new cell number and nothing more. If A took cell
    // 0 from B, a move of B finds A under 0 and must leave A's entry alone.
    if (it == units.end() || it->second.get() != &unit) {
        unit.legionPos = newPos;
        return;
    }
    // Holds the unit across the erase, which could otherwise drop its last owner while `unit`
    // still refers to it.
    auto held = it->second;
    // Erased before the new cell is looked up; on a move to its own cell the unit would otherwise
    // find itself there and land among the orphans.
    units.erase(it);
    // A unit filed under the new cell leaves the map (it stays on the field until it is cleared).
    if (auto there = units.find(newPos); there != units.end()) orphans.push_back(there->second);
    units[newPos] = held;
    unit.legionPos = newPos;
}

}  // namespace vestrano
