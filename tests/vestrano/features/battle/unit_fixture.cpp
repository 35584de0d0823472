/*
 * Builds the world that the battlefield unit tests run in. SetUp writes small role, monster,
 * soldier and offset tables, leaves the timing, effect and debuff tables with headers only, and
 * puts a container in the top view. makeUnit assembles units inside that container and records
 * them, and TearDown purges them from that record. The remaining helpers build table rows and
 * statuses or look at the nodes under the container.
 */
#include "vestrano/features/battle/unit_fixture.h"

#include <sstream>

#include "vestrano/features/battle/battle_config.h"
#include "vestrano/state/role_card.h"

namespace vestrano::testing {

// Walks the header so that the cells come out in column order. Columns not given get "0" if their
// name contains Fix, Delay or Descr, else "NA": with HitEffect set to spark, soldier 1 and skill 0
// start as 1, 0, NA, 0, NA, 0, 0, 0, spark. A key that matches no column is dropped silently, so a
// misspelt name has no effect.
std::string effectRow(int soldier, int skill, const std::map<std::string, std::string>& cells) {
    std::istringstream header(kEffectHeader);
    std::string column, out;
    while (std::getline(header, column, '\t')) {
        if (!out.empty()) out += "\t";
        if (column == "Soldier") out += std::to_string(soldier);
        else if (column == "Skill") out += std::to_string(skill);
        else if (auto it = cells.find(column); it != cells.end()) out += it->second;
        else out += column.find("Fix") != std::string::npos || column.find("Delay") != std::string::npos ||
                            column.find("Descr") != std::string::npos
                        ? "0"
                        : "NA";
    }
    return out + "\n";
}

void LegionTest::SetUp() {
    BattleTest::SetUp();
    table("role.dat", "Id\tName\tSoldier\tGod\tGodUrl\tQuantity\tUrl",
          "7\tLiu\t1\t0\t\tpurple\thero/liu_big.png\n8\tGuan\t3\t0\t\torange\t\n9\tZhao\t2\t1\t115\tred\t\n");
    table("monsters.dat", "Id\tName\tQuality\tSoldier\tGod\tGodUrl\tURL", "20001\tBandit\tpurple\t2\t0\t\t\n");
    table("soldier.dat", "Soldier\tLevel\tSoldierModel\tTitle",
          "1\t3\tarmy/13_1\tSword\n3\t3\tarmy/13_3\tHorse\n2\t3\tarmy/13_2\tSpear\n1\t15\tarmy/115_1\tElite\n"
          "1\t20\tarmy/120_1\tChampion\n");
    table("godoffset.dat", "Id\tLeft\tRight", "9\t61|66\t71|67\n");
    // Header-only tables; a test that needs rows calls the same helper again with its own.
    timing("");
    effects("");
    debuffs("");
    host_.windows().AddToTopView(container);
}

void LegionTest::TearDown() {
    // Units go first, while their container is still in the view, and the base fixture goes last.
    for (auto& u : units) u->purge();
    units.clear();
    container.removeFromParentAndCleanup(true);
    BattleTest::TearDown();
}

std::shared_ptr<BattleLegion> LegionTest::makeUnit(const Unit& u) {
    auto unit = BattleLegion::create();
    unit->init(u.home);
    DecorateLegion::decorateLegionWithName(*unit, u.home, u.roleId);
    unit->roleId = u.roleId;
    unit->unitStatus.heroHealth = u.health;
    unit->unitStatus.power = u.power;
    unit->soldierType = u.soldierType;
    unit->godType = u.god;
    unit->legionPos = u.cell;
    unit->teamData.roleID = double(u.roleId);
    unit->teamData.roleHealth = u.health;
    unit->teamData.power = u.power;
    // Away units are created flipped, so the two sides face each other.
    unit->initSoldiers(u.rank, !u.home);
    host::Widget root = unit->rootNode();
    root.setPosition(field->getPositionByPos(u.home, u.cell));
    root.setScale(u.god > 0 ? 1 : 0.8);
    DecorateLegion::decorateLegionWithHealth(*unit, u.home, u.roleId);
    container.addChild(root, BattleManager::calcZOrderByPosIndex(u.cell));
    // Units made at or above the boiling point already glow before their first command.
    if (u.power >= BattleConfig::ANGER_BOILING_POINT) unit->putOnAnger();
    units.push_back(unit);
    return unit;
}

UnitStatus LegionTest::status(double health, double hurt, double power, double state) {
    UnitStatus s;
    // One figure fills both hurt fields; tests pass a loss as a negative number.
    s.heroHealth = health;
    s.hurtVal = hurt;
    s.realHurtVal = hurt;
    s.power = power;
    s.heroState = state;
    return s;
}

std::vector<host::Widget> LegionTest::figures(const BattleLegion& unit) {
    std::vector<host::Widget> out;
    for (const auto& s : unit.soldier) out.push_back(s->sprite());
    return out;
}

void LegionTest::finishFigures(const BattleLegion& unit) {
    // The loop runs over a copied list, so an ending animation that changes the unit's soldiers
    // cannot disturb it.
    for (const host::Widget& f : figures(unit)) host_.effects().finish(f);
}

namespace legion_fixture {}
using namespace legion_fixture;
namespace legion_fixture {
// Counts descendants at every depth: a child with two children of its own adds 3.
int countBelow(const host::Widget& w) {
    int n = 0;
    for (const host::Widget& c : w.getChildren()) n += 1 + countBelow(c);
    return n;
}
}  // namespace

int LegionTest::nodeCount() const { return countBelow(container); }

std::vector<host::Widget> LegionTest::sceneEffects(const std::string& name) const {
    std::vector<host::Widget> out;
    // Looks at direct children only, so effects attached inside a unit are not found here, though
    // nodeCount includes them.
    for (const host::Widget& c : container.getChildren())
        if (c.getAttribute("effect") == "skill effect" && c.getAttribute("animation") == name) out.push_back(c);
    return out;
}

}  // namespace vestrano::testing
