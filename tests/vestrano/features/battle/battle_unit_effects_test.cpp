// The scene effects of a unit's skill and of a blow it takes, its bars and its health report.
#include <gtest/gtest.h>

#include "host/headless/effects.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/unit_fixture.h"

namespace vestrano {
namespace battle_legion_effects_test {

using Cmd = LegionCmdType;
using testing::effectRow;

class LegionEffectsTest : public testing::LegionTest {
protected:
    // Queues one command and starts the pump at once, so the effects are in the scene when this
    // returns. What the command reads, such as field targets or the copied status, has to be set
    // before.
    void run(BattleLegion& unit, Cmd kind, std::string name = {}) {
        unit.appendCmd(LegionCommand::create(kind, std::move(name)));
        unit.startPump(field);
    }
    // A home attacker on cell 4 striking the right side's cell 1.
    std::shared_ptr<BattleLegion> attacker() {
        // The attacker set is keyed by the cell as text, while targets are plain cell numbers. The
        // skill reads both from the field when it runs.
        auto unit = makeUnit({.home = true, .cell = 4});
        field->attackers = {{"4", status(800, 0)}};
        field->targets = {1};
        return unit;
    }
    static host::Point at(host::Point a, double dx, double dy) { return {a.x + dx, a.y + dy}; }
};

TEST_F(LegionEffectsTest, TheEffectsSwitchHidesTheSkillsEffectsButNeitherTextsNorNumbers) {
    // The row belongs to soldier type 1 and skill 0. The attacker finds it through its own type
    // and "skill0,0", the target through setHitInfo(1, 0).
    effects(effectRow(1, 0,
                      {{"SelfEffect", "slash"}, {"SelfFixX", "12"}, {"SelfFixY", "3"}, {"FootEffect", "dust"},
                       {"FootFixX", "2"}, {"HitEffect", "spark"}, {"HitFixX", "6"}, {"HitDescr", "1"},
                       {"EnemyFoot", "crack"}, {"EnemyFootFixX", "8"}, {"SkillText", "txt_slash"}}));
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        // The switch can only be flipped, not set, so its state is read first.
        if (CoreBattle::isFightEffectOn() != on) CoreBattle::flipFightEffectOn();
        auto unit = attacker();
        run(*unit, Cmd::SKILL, "skill0,0");
        auto target = makeUnit({.home = false, .cell = 1});
        target->copyStatus(false, status(700, -100), 1);
        target->setHitInfo(1, 0);
        run(*target, Cmd::HURT);

        const host::Point me = unit->rootNode().getPosition();
        const host::Point them = field->getPositionByPos(false, 1);
        struct Seen {
            const char* name;
            host::Point place;
            int z;
            bool mirrored;
            bool always;
        };
        // Expected depths start from the row of the cell, 200 for cells 1 and 4: effects in front
        // take 210, the crack behind the target 190, and the attacker's dust lies below everything
        // at -1. The target stands on the right side, so its foot offset of 8 is turned to -8 and
        // the crack is mirrored, while the attacker's own offsets are added as they are.
        for (const Seen& s : std::vector<Seen>{{"slash", at(me, 12, 3), 210, false, false},
                                               {"dust", at(me, 2, 0), -1, false, false},
                                               {"spark", at(them, 6, 0), 210, false, false},
                                               {"txt_slash", them, 210, false, true},
                                               {"crack", at(them, -8, 0), 190, true, false}}) {
            SCOPED_TRACE(s.name);
            auto found = sceneEffects(s.name);
            // One node is expected with the switch off as well: a hidden effect is still created
            // and only its visibility differs.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].getPosition(), s.place);
            EXPECT_EQ(found[0].getZOrder(), s.z);
            EXPECT_EQ(found[0].isFlipX(), s.mirrored);
            // The tag tells the two groups apart: 7300 follows the switch, 7301 stays visible.
            EXPECT_EQ(found[0].getTag(), s.always ? 7301 : 7300);
            EXPECT_EQ(found[0].isVisible(), on || s.always);
        }
        EXPECT_EQ(sceneEffects("spark")[0].getAttribute("flag"), 1);
        // Each has played its run and left by the next round.
        host_.advance(2);
        for (const char* name : {"slash", "dust", "spark", "txt_slash", "crack"}) EXPECT_TRUE(sceneEffects(name).empty());
        // The second round counts effects by name again and puts units on the same cells, so units
        // and scene nodes of the first round have to go.
        for (auto& u : units) u->purge();
        units.clear();
        container.removeAllChildren();
    }
}

TEST_F(LegionEffectsTest, ADefendingAttackerMirrorsItsOwnFootAndHitEffects) {
    effects(effectRow(1, 0, {{"SelfEffect", "slash"}, {"SelfFixX", "12"}, {"FootEffect", "dust"}, {"FootFixX", "2"},
                             {"HitEffect", "spark"}, {"HitFixX", "6"}}));
    // A unit of the right side, so its blow lands on the home side's cells 2 and 5.
    auto unit = makeUnit({.home = false, .cell = 0});
    field->attackers = {{"0", status(800, 0)}, {"3", status(800, 0)}};
    field->targets = {2, 5};
    run(*unit, Cmd::SKILL, "skill0,0");
    const host::Point me = unit->rootNode().getPosition();
    auto own = sceneEffects("slash");
    ASSERT_EQ(own.size(), 2u) << "one copy per entry of the attacker set, both at the unit";
    for (const host::Widget& copy : own) {
        // The offset of 12 is turned to -12 along with the picture, and the hit's 6 to -6 below;
        // the foot effect is flipped but keeps its +2.
        EXPECT_EQ(copy.getPosition(), at(me, -12, 0));
        EXPECT_TRUE(copy.isFlipX());
    }
    EXPECT_EQ(sceneEffects("dust")[0].getPosition(), at(me, 2, 0)) << "the foot's offset is not turned";
    EXPECT_TRUE(sceneEffects("dust")[0].isFlipX());
    auto hits = sceneEffects("spark");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].getPosition(), at(field->getPositionByPos(true, 2), -6, 0));
    EXPECT_EQ(hits[1].getPosition(), at(field->getPositionByPos(true, 5), -6, 0));
    // Cell 5 lies in the row of depth 300, hence 310, against 210 for the row of cells 1, 4 and 7.
    EXPECT_EQ(hits[1].getZOrder(), 310);
}

TEST_F(LegionEffectsTest, ASkillOnTheOwnSideShowsItsTextOverTheActingCellsAndItsHitsOnTheOwnSide) {
    // The schedule names cell 4 on purpose while the target is cell 6, so the place of the glow
    // tells which of the two was followed.
    effects(effectRow(4, 1, {{"HitEffect", "glow*4:0;"}, {"HitFixX", "5"}, {"SkillText", "txt_heal"}}));
    auto unit = makeUnit({.home = true, .soldierType = 4, .cell = 4});
    field->attackers = {{"4", status(800, 0)}, {"6", status(800, 0)}};
    field->targets = {6};
    // The number after the comma says whether the skill goes to the own side; 1 sends hits and
    // texts to home cells.
    run(*unit, Cmd::SKILL, "skill1,1");
    auto texts = sceneEffects("txt_heal");  // in drawing order: cell 6 (row z 100) below cell 4 (200)
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].getPosition(), field->getPositionByPos(true, 6));
    EXPECT_EQ(texts[0].getZOrder(), 110);
    EXPECT_EQ(texts[1].getPosition(), field->getPositionByPos(true, 4));
    auto hits = sceneEffects("glow");
    ASSERT_EQ(hits.size(), 1u) << "a cast on the own side strikes its targets, not the schedule";
    EXPECT_EQ(hits[0].getPosition(), at(field->getPositionByPos(true, 6), 5, 0));
    host_.advance(0.7);
    EXPECT_EQ(texts[1].getPosition(), at(field->getPositionByPos(true, 4), 0, 120)) << "the text rises by 120";
}

TEST_F(LegionEffectsTest, AHitScheduleStrikesChosenCellsOneAfterAnother) {
    // The part before the star is the effect's name, the rest a list of cell:units entries. Of the
    // five, "x:1" and "9:0" are logged and skipped, and "8:1" is dropped because no semicolon
    // closes it.
    effects(effectRow(1, 0, {{"HitEffect", "bolt*4:0;7:2;x:1;9:0;8:1"}, {"HitFixX", "3"}, {"HitFixY", "4"}}));
    auto unit = attacker();
    run(*unit, Cmd::SKILL, "skill0,0");
    auto bolts = sceneEffects("bolt");
    // The field's target, cell 1, gets no bolt: for a blow at the other side the schedule replaces
    // the target list.
    ASSERT_EQ(bolts.size(), 2u);
    EXPECT_EQ(bolts[0].getPosition(), at(field->getPositionByPos(false, 4), 3, 4));
    EXPECT_EQ(bolts[0].getAttribute("delay"), 0);
    EXPECT_EQ(bolts[1].getPosition(), at(field->getPositionByPos(false, 7), 3, 4));
    // The count after the colon is in unit times; the effect's delay is in seconds, so 2 becomes
    // twice the unit time.
    EXPECT_DOUBLE_EQ(bolts[1].getAttribute("delay").get<double>(), 2 * CoreBattle::getUnitTime());
    EXPECT_EQ(bolts[1].getZOrder(), 210);
    EXPECT_TRUE(host_.console().contains("hit schedule entry 'x:1' is not a cell and a unit count"));
    EXPECT_TRUE(host_.console().contains("hit schedule entry '9:0' names no cell of the field"));
}

TEST_F(LegionEffectsTest, ScheduleEntriesThatAreNotACellAndACountStrikeNothing) {
    struct Case {
        const char* schedule;
        std::vector<std::pair<int, int>> strikes;
    };
    // An entry counts only once a semicolon closes it, which is why "4:0;7:2" gives one strike and
    // the same text with a final semicolon gives two. A missing colon, a second colon, a cell
    // below 0, a leading space and a letter each drop their own entry and leave the next one
    // intact. The count may have more than one digit, as in "0:12".
    for (const Case& c : std::vector<Case>{{"4:0;7:2;", {{4, 0}, {7, 2}}},
                                           {"4:0;7:2", {{4, 0}}},
                                           {"", {}},
                                           {";;", {}},
                                           {"4;3:1;", {{3, 1}}},
                                           {"4:1:2;5:0;", {{5, 0}}},
                                           {"-1:0;8:3;", {{8, 3}}},
                                           {" 4:0;", {}},
                                           {"4:x;0:12;", {{0, 12}}}}) {
        SCOPED_TRACE(c.schedule);
        std::vector<std::pair<int, int>> got;
        for (const auto& s : BattleLegion::readSchedule(c.schedule)) got.emplace_back(s.cell, s.units);
        EXPECT_EQ(got, c.strikes);
    }
}

TEST_F(LegionEffectsTest, SoundsPlayAfterTheirDelayPlusTheRowsUnits) {
    // The row for rank 3 starts the unit's own effects after 4 unit times and its hits after 6.
    // The sound delays of the effect row are added to these.
    timing("0\t1\t3\t0\t1\t0\t0\t4\t6\t0\tattack\t0\t1\t0\t0\t0\t0\t0\ts1\t0\t0\t0\t0\t0\t0\t0\ts3\t0\t0\t0\t0\t0\t0\t0\ts5\n");
    effects(effectRow(1, 0, {{"SelfEffect", "slash"}, {"SelfSound", "slash.mp3"}, {"SoundDelay", "2"},
                             {"HitEffect", "NA"}, {"HitSound", "hit.mp3"}, {"SoundDelay2", "1"}}));
    auto unit = attacker();
    // Event times are absolute on the host's clock, so the start is taken before the skill runs
    // and subtracted later.
    const double start = host_.loop().now();
    run(*unit, Cmd::SKILL, "skill0,0");
    host_.advance(1);
    // Keyed by sound name: if a file played twice, the later time would stand and the checks below
    // would miss it by more than their tolerance.
    std::map<std::string, double> when;
    for (const auto& e : host_.sound().events())
        if (e.kind == "file") when[e.name] = e.time - start;
    const double u = CoreBattle::getUnitTime();
    ASSERT_TRUE(when.count("slash.mp3") && when.count("hit.mp3")) << "a hit of no effect plays its sound all the same";
    // The own sound comes at 4 + 2 = 6 unit times and the hit's at 6 + 1 = 7.
    EXPECT_NEAR(when["slash.mp3"], 4 * u + 2 * u, 0.02);
    EXPECT_NEAR(when["hit.mp3"], 6 * u + 1 * u, 0.02);
}

TEST_F(LegionEffectsTest, BarsFollowTheStatusWithinZeroToAHundred) {
    auto unit = makeUnit({.health = 800, .power = 100});
    EXPECT_EQ(unit->angerBar.getPercent(), 100) << "a begun boiling point fills the starting bar";
    // Health 600 of 800 gives 75 percent; power 100 against a boiling point of 400 gives 25.
    unit->copyStatus(false, status(600, -200, 100), 0);
    run(*unit, Cmd::HURT);
    EXPECT_EQ(unit->healthBar.getPercent(), 75);
    EXPECT_EQ(unit->angerBar.getPercent(), 25);
    // Power 480 would be 120 percent of the boiling point and is held at 100. The health change of
    // 0 marks a miss.
    unit->copyStatus(false, status(600, 0, 480), 0);
    unit->updateHealthBar();
    unit->updateAngerBar();
    EXPECT_EQ(unit->healthBar.getPercent(), 75) << "a miss leaves the health bar";
    EXPECT_EQ(unit->angerBar.getPercent(), 100) << "power above the boiling point fills the bar, no more";
    // Both ends are crossed at once: 900 of 800 health is held at 100 and a power of -40 at 0.
    unit->copyStatus(false, status(900, 300, -40), 0);
    unit->updateHealthBar();
    unit->updateAngerBar();
    EXPECT_EQ(unit->healthBar.getPercent(), 100);
    EXPECT_EQ(unit->angerBar.getPercent(), 0);
}

TEST_F(LegionEffectsTest, TheHealthChangeIsReportedOncePerStatus) {
    auto unit = makeUnit({.cell = 5});
    unit->startPump(field);
    unit->copyStatus(true, status(650, -150), 0);
    unit->fireHealthUpdated();
    unit->fireHealthUpdated();
    // The first report uses the change up, so the second still carries the health of 650 but a
    // change of 0. A listener that adds up the changes thus counts the blow once.
    EXPECT_EQ(field->of("health"), (std::vector<std::string>{"health 650 -150 true 7 5", "health 650 0 true 7 5"}));
}

TEST_F(LegionEffectsTest, HeldEffectsFollowTheSwitchAndTheUnitTime) {
    // Power 400 is the boiling point, so the unit is built with its glow; the BUFF command below
    // adds the shield. Both have to exist before they can be hidden.
    auto unit = makeUnit({.power = 400});
    unit->appendCmd(LegionCommand::create(Cmd::BUFF, "rehurt"));
    unit->startPump(field);
    unit->setAngerVisible(false);
    unit->setShieldVisible(false);
    EXPECT_FALSE(host::Widget(unit->powEffect).isVisible());
    EXPECT_FALSE(host::Widget(unit->powerTop).isVisible());
    EXPECT_FALSE(host::Widget(unit->shieldEffect).isVisible());
    // The new unit time has to reach effects and figures that are already playing, not just those
    // started later.
    unit->setAnimationUnitTime(0.04);
    EXPECT_EQ(host::Widget(unit->shieldEffect).getAttribute("unitTime"), 0.04);
    for (const host::Widget& f : figures(*unit)) EXPECT_EQ(f.getAttribute("unitTime"), 0.04);
    host_.advance(3);
    EXPECT_TRUE(unit->powEffect && unit->shieldEffect) << "held effects stay after their run";
}

TEST_F(LegionEffectsTest, ThirtyRoundsOfCommandsOnAPairOfUnitsLeaveTheNodeCountFlat) {
    effects(effectRow(1, 0, {{"SelfEffect", "slash"}, {"FootEffect", "dust"}, {"HitEffect", "spark*1:0;1:3;"},
                             {"EnemyFoot", "crack"}, {"SkillText", "txt"}, {"EnemyBuffEffect", "chains"}}));
    debuffs("2\tstun\tstun_fx\t1\t0\t30\t\t\t\n");
    auto a = attacker();
    // The huge full health lets the unit take thirty blows of 1000 and stay alive.
    auto b = makeUnit({.home = false, .health = 1e9, .cell = 1});
    a->unitStatus.suckBloodVal = 20;
    // One exchange: the attacker drops its old shield, strikes and raises a new one, while the
    // target waits 0.2 s, is hurt and sheds marks its state no longer holds. The target's status
    // is copied before the pumps start, because the hurt reads it.
    auto round = [&](int r) {
        a->appendCmd(LegionCommand::create(Cmd::REMOVEBUFF, "rehurt"));
        a->appendCmd(LegionCommand::create(Cmd::SKILL, "skill0,0"));
        a->appendCmd(LegionCommand::create(Cmd::ANGER, "anger"));
        a->appendCmd(LegionCommand::create(Cmd::BUFF, "rehurt"));
        // Rounds 1, 4, 7 and so on set the stun bit. REMOVEDEBUFF keeps a mark whose bit is still
        // set, so that mark leaves in the following round. The last round, 29, has no bit, so the
        // final count is taken without a mark, like the first.
        b->copyStatus(false, status(1e9 - 1000.0 * (r + 1), -1000, 400, r % 3 == 1 ? 2 : 0), 0);
        b->setHitInfo(1, 0);
        b->appendCmd(LegionCommand::create(Cmd::DELAY, "delay", host::actions::DelayTime(0.2)));
        b->appendCmd(LegionCommand::create(Cmd::HURT, "hurt"));
        b->appendCmd(LegionCommand::create(Cmd::REMOVEDEBUFF, "remove debuf"));
        b->appendCmd(LegionCommand::create(Cmd::ANGER, "anger"));
        a->startPump(field);
        b->startPump(field);
        host_.advance(6);
        // Two queues end in each round. A failed ASSERT leaves this lambda only, so the loop goes
        // on with the next round.
        ASSERT_EQ(field->of("done").size(), 2u * (r + 1)) << r;
    };
    // The baseline is taken after one round, not before: the shield and glow have appeared by
    // then, and the first loss of health has already felled one figure. Later rounds lose far too
    // little to fell a second.
    round(0);
    const int settled = nodeCount();
    EXPECT_TRUE(a->shieldEffect && b->powEffect) << "the shield and the glow are the units' own and stay";
    for (int r = 1; r < 30; ++r) round(r);
    EXPECT_EQ(nodeCount(), settled);
    // Nodes are not the only thing that could pile up; the host's records of effect runs have to
    // stay bounded over the rounds too.
    EXPECT_LT(host_.effects().runRecords(), 200u);
}

}  // namespace
}  // namespace vestrano
