// The commands an attack step gives to the acting unit and the units it affects, and the field's
// unit maps under knock-backs.
#include <gtest/gtest.h>

#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battlefield_fixture.h"

namespace vestrano {
namespace slay_field_activation_test {

// Builds the command queues of single attack steps on a field holding two left and three right
// units, and compares them as text with the expected order. The usual path is a step record into
// the attacker call, then its lead time, soldier type and start delay into the defender call, so
// the attackers must go first. Both calls append to one start list, whose order is checked as
// well. The last test goes on to the field's unit maps, which a knock-back changes.
class SlayFieldActivationTest : public testing::SlayFieldTest {
protected:
    void SetUp() override {
        SlayFieldTest::SetUp();
        // Soldier type 1 at rank 3: forward 5, attack start 2, hurt point 3, post-attack 4 units.
        timing("0\t1\t3\t5\t1\t2\t0\t0\t3\t4\tattack\t0\t1\t0\t0\t0\t0\t0\ts1\t0\t0\t0\t0\t0\t0\t0\ts3\t0\t0\t0\t0\t0\t0\t0\ts5\n");
        // The fixture leaves this table empty; the Effect cell of this row is the name that
        // commands 9 and 8 carry in the expected queues.
        table("skilleffect.dat", "Soldier\tSkill\tLevel\tEffect", "1\t0\t1\trehurt\n");
        SBattleTeam liu, guan;
        liu.roleID = 7;
        liu.soldierLev = 3;
        liu.roleHealth = 800;
        guan = liu;
        guan.roleID = 8;
        // Left cell 6 and right cell 8 stay empty, and the tests of a missing acting unit and of
        // an empty target cell rely on that.
        panel->initiateField({{1, liu}, {2, liu}}, true);
        panel->initiateField({{4, guan}, {5, guan}, {7, guan}}, false);
    }
    // Writes each command as its numeric type, a space and its name, such as "4 hurt". Renumbering
    // LegionCmdType therefore breaks the expected texts even when the order of commands is
    // unchanged.
    static std::vector<std::string> queue(const BattleLegion& unit) {
        std::vector<std::string> out;
        for (const auto& c : unit.cmdQueue) out.push_back(std::to_string(int(c->cmd)) + " " + c->name);
        return out;
    }
    // Delay commands without an action are passed over. The result -1 means no delay was found and
    // cannot be mistaken for a real waiting time.
    static double firstDelay(const BattleLegion& unit) {
        for (const auto& c : unit.cmdQueue)
            if (c->cmd == LegionCmdType::DELAY && c->action) return c->action->duration();
        return -1;
    }
    // Left cell 1 hits right cell 4, which keeps 500 of its 800 health after 300 hurt. Positions
    // are numbers but the status maps are keyed by the same cell as text, so a change of cell must
    // be made in both. It hides the fixture's strike(from, to) inside this class.
    SSingleAtkInfo strike() {
        SSingleAtkInfo t;
        t.isAtk = true;
        t.atkPos = 1;
        t.atkStatus["1"] = st(800, 0);
        t.defPosVec = {4};
        t.defStatus["4"] = st(500, 300);
        return t;
    }
};

TEST_F(SlayFieldActivationTest, ANormalAttackApproachesStrikesReturnsAndTheTargetWaitsForTheBlow) {
    SSingleAtkInfo t = strike();
    t.defStatus["5"] = st(100, 0, 450);  // not a target: takes its figures at once, not started
    SlayFieldPanel::StartList list;
    auto lead = panel->activateBattleAttackers(t, list);
    panel->activateDefenders(t, lead.leadTime, lead.soldierType, list, lead.startDelay);

    BattleLegion* attacker = panel->getLegionByPos(true, 1);
    BattleLegion* target = panel->getLegionByPos(false, 4);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), attacker);
    EXPECT_EQ(list[1].get(), target);
    EXPECT_EQ(queue(*attacker), (std::vector<std::string>{"9 rehurt", "1 moving", "3 skill0,0", "0 post-atk-delay",
                                                          "4 hurt", "10 remove debuf", "1 moving", "8 rehurt"}));
    UnitAction action{0, 7, 3, 1, 0};
    double u = CoreBattle::getUnitTime();
    EXPECT_DOUBLE_EQ(lead.leadTime, BattleDatabase::getHitDelay(action) + BattleDatabase::getAttackDelay(action) +
                                        BattleDatabase::getForward(action));
    // Forward 5, attack start 2 and hurt point 3 from the timing row make 10 units. The 4
    // post-attack units come after the blow and do not count.
    EXPECT_DOUBLE_EQ(lead.leadTime, 10 * u);
    EXPECT_EQ(lead.soldierType, 1);
    EXPECT_EQ(queue(*target), (std::vector<std::string>{"0 delay", "4 hurt", "10 remove debuf"}));
    EXPECT_DOUBLE_EQ(firstDelay(*target), lead.leadTime);
    // The approach ends on the square in front of the target, towards the middle.
    EXPECT_EQ(attacker->cmdQueue[1]->action->params().point, panel->getPositionByIndex(4, false, true));
    // Command 6 is the second move, back to the unit's own cell; the last argument is false here,
    // where the approach to the square in front passes true.
    EXPECT_EQ(attacker->cmdQueue[6]->action->params().point, panel->getPositionByIndex(1, true, false));

    BattleLegion* bystander = panel->getLegionByPos(false, 5);
    EXPECT_TRUE(bystander->cmdQueue.empty());
    EXPECT_EQ(bystander->getCurrentHealthPoint(), 100);
    EXPECT_EQ(bystander->getCurrentPowerPoint(), 450);
}

TEST_F(SlayFieldActivationTest, ADyingAttackerTakesItsShieldDownAndNeverUpAgain) {
    SSingleAtkInfo t = strike();
    t.atkStatus["1"] = st(0, 800, 400, 1);
    SlayFieldPanel::StartList list;
    panel->activateAttackers(t, list);
    // With health 0 and state 1 the queue has die and anger in place of hurt and the debuff
    // removal. Command 9 comes a second time and the closing 8 is absent, while the last move
    // stays.
    EXPECT_EQ(queue(*panel->getLegionByPos(true, 1)),
              (std::vector<std::string>{"9 rehurt", "1 moving", "3 skill0,0", "0 post-atk-delay", "9 rehurt", "5 die",
                                        "6 anger", "1 moving"}));
}

TEST_F(SlayFieldActivationTest, AMissingActingUnitOrStatusBuildsNothing) {
    SSingleAtkInfo noUnit = strike(), noStatus = strike();
    // Cell 6 gets a status but has no unit, while the other record has its unit but no status, so
    // each case fails on one lookup alone.
    noUnit.atkPos = 6;
    noUnit.atkStatus["6"] = st(800, 0);
    noStatus.atkStatus.clear();
    for (const auto& t : {noUnit, noStatus}) {
        SlayFieldPanel::StartList list;
        // A lead time of -1 is how the caller learns that nothing was built.
        EXPECT_EQ(panel->activateAttackers(t, list).leadTime, -1);
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(SlayFieldActivationTest, ABigSkillStartsTheActingUnitOnceWithTheCasterSidesSuccess) {
    SSingleAtkInfo t = strike();
    t.bomb = 1;
    t.atk_success = 1;
    t.atkStatus["2"] = st(700, 0);
    SlayFieldPanel::StartList list;
    auto lead = panel->activateAttackers(t, list);
    // Taken between the two calls: if the defender call queued anything more on the acting unit,
    // the later size check would fail.
    std::size_t ownQueue = panel->getLegionByPos(true, 1)->cmdQueue.size();
    panel->activateDefenders(t, lead.leadTime, lead.soldierType, list, lead.startDelay);
    ASSERT_EQ(list.size(), 3u);  // the acting unit, its side's other entry, the target
    EXPECT_EQ(list[0].get(), panel->getLegionByPos(true, 1));
    EXPECT_EQ(list[1].get(), panel->getLegionByPos(true, 2));
    EXPECT_EQ(panel->getLegionByPos(true, 1)->cmdQueue.size(), ownQueue);
    EXPECT_EQ(panel->getLegionByPos(true, 1)->extraSuccessFlag, 1);
    EXPECT_EQ(panel->getLegionByPos(true, 2)->extraSuccessFlag, 1);
}

TEST_F(SlayFieldActivationTest, ACastOnTheOwnSideReachesTheActingSideInTargetOrder) {
    SSingleAtkInfo t;
    t.isAtk = false;
    t.isSelf = true;
    t.atkPos = 4;
    t.atkStatus = {{"4", st(800, 0)}, {"7", st(900, -100)}};
    t.defPosVec = {5, 4, 8};  // 8 is empty
    t.defStatus = {{"4", st(800, 0)}, {"5", st(850, -50)}, {"8", st(1, 0)}};
    SlayFieldPanel::StartList list;
    auto lead = panel->activateAttackers(t, list);
    // The approach goes to the square in front of the first target on the right grid.
    EXPECT_EQ(panel->getLegionByPos(false, 4)->cmdQueue[1]->action->params().point,
              panel->getPositionByIndex(5, false, true));
    panel->activateDefenders(t, lead.leadTime, lead.soldierType, list, lead.startDelay);
    std::vector<BattleLegion*> started;
    for (auto& u : list) started.push_back(u.get());
    // Units 4 and 7 come from the acting side's statuses, then 5 and 4 in the order of defPosVec,
    // not of the map's keys. Cell 8 has a status but no unit and is passed over. Unit 4 is listed
    // twice, as caster and as target, unlike in the big skill above.
    EXPECT_EQ(started, (std::vector<BattleLegion*>{panel->getLegionByPos(false, 4), panel->getLegionByPos(false, 7),
                                                   panel->getLegionByPos(false, 5), panel->getLegionByPos(false, 4)}));
    EXPECT_EQ(queue(*panel->getLegionByPos(true, 1)).size(), 0u);
}

TEST_F(SlayFieldActivationTest, AKnockBackMovesTheUnitAndRefilesItUnderItsNewCell) {
    SSingleAtkInfo t = strike();
    t.defStatus["4"].hitToPos = 7;  // cell 7 holds a unit already: it leaves the map
    BattleLegion* pushed = panel->getLegionByPos(false, 4);
    SlayFieldPanel::StartList list;
    auto lead = panel->activateAttackers(t, list);
    panel->activateDefenders(t, lead.leadTime, lead.soldierType, list, lead.startDelay);
    EXPECT_EQ(queue(*pushed).back(), "2 hitback:7");
    EXPECT_EQ(pushed->cmdQueue.back()->action->params().point, panel->getPositionByIndex(7, false, false));

    // The checks so far cover the queued move only; this call does the refiling, which empties
    // cell 4 and puts the pushed unit in place of the one filed under 7.
    panel->updateLegionPosition(*pushed, false, 7);
    EXPECT_EQ(panel->getLegionByPos(false, 7), pushed);
    EXPECT_EQ(panel->getLegionByPos(false, 4), nullptr);
    EXPECT_EQ(pushed->legionPos, 7);
    // A knock-back cell outside the grid is none.
    t.defStatus["4"].hitToPos = 9;
    SlayFieldPanel::StartList again;
    // Unit 5 was no target before, so the end of its queue shows what this call alone added.
    panel->activateOneDefender(again, *panel->getLegionByPos(false, 5), false, t.defStatus["4"], 1, 0, 0, 0, false);
    EXPECT_EQ(queue(*panel->getLegionByPos(false, 5)).back(), "10 remove debuf");
}

}  // namespace
}  // namespace vestrano
