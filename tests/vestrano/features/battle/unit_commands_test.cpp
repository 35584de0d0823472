// The command queue of a battlefield unit: one report to the field per start, commands one
// after the other, instant commands in the same call, timed ones when their action ends.
#include "vestrano/features/battle/unit_commands.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/unit_fixture.h"

namespace vestrano {
namespace legion_cmd_test {

using Cmd = LegionCmdType;

class LegionCmdTest : public testing::LegionTest {
protected:
    // Name and action may be left out; a command without an action has nothing to wait for.
    static std::unique_ptr<LegionCommand> cmd(Cmd kind, std::string name = {}, host::ActionPtr action = nullptr) {
        return LegionCommand::create(kind, std::move(name), std::move(action));
    }
};

TEST_F(LegionCmdTest, AnEmptyQueueReportsStartPowerAndDoneInTheSameCall) {
    auto unit = makeUnit({.home = false, .power = 120, .cell = 2});
    // The last skill turned the figures away from the enemy: the end of the queue turns them back.
    unit->skillToSelf = true;
    unit->skillCastToOpp = true;
    unit->forwardValue = 0.3;
    unit->flipSoldiers(false);
    unit->startPump(field);
    // The power report carries the power, the side (false for away), the role id, 7 by default,
    // and the cell.
    EXPECT_EQ(field->calls, (std::vector<std::string>{"started", "power 120 false 7 2", "done"}));
    EXPECT_TRUE(unit->isNowFlipped);
    for (const host::Widget& f : figures(*unit)) EXPECT_TRUE(f.isFlipX());
}

TEST_F(LegionCmdTest, InstantCommandsRunThroughInOneCall) {
    auto unit = makeUnit({});
    unit->appendCmd(cmd(Cmd::BUFF, "rehurt"));
    unit->appendCmd(cmd(Cmd::REMOVEDEBUFF, "remove debuf"));
    // A kind with no handler and a DELAY without an action must both count as finished at once; if
    // either held the queue, "done" would not come in this call.
    unit->appendCmd(cmd(static_cast<Cmd>(42), "outside the table"));
    unit->appendCmd(cmd(Cmd::DELAY, "no action"));
    unit->startPump(field);
    EXPECT_EQ(field->of("done").size(), 1u);
    ASSERT_TRUE(unit->shieldEffect);
    host::Widget shield(unit->shieldEffect);
    EXPECT_EQ(shield.getParent(), unit->middle);
    EXPECT_EQ(shield.getAttribute("animation"), "shield");
    EXPECT_EQ(shield.getZOrder(), 100);
    EXPECT_EQ(shield.getPosition(), (host::Point{70, 100}));

    unit->appendCmd(cmd(Cmd::BUFF, "rehurt"));  // a second shield is not made
    unit->appendCmd(cmd(Cmd::BUFF, "other"));
    unit->startPump(field);
    // The unit keeps one shield: the repeated "rehurt" leaves the first node in place, and a BUFF
    // of another name does not touch it.
    EXPECT_EQ(host::Widget(unit->shieldEffect), shield);
    unit->appendCmd(cmd(Cmd::REMOVEBUFF, "rehurt"));
    unit->startPump(field);
    EXPECT_FALSE(unit->shieldEffect);
    // The handle taken earlier turns false as well, so the node itself is gone and not just the
    // unit's reference to it.
    EXPECT_FALSE(shield);
    // One "done" for each of the three starts, however many commands a start ran.
    EXPECT_EQ(field->of("done").size(), 3u);
}

TEST_F(LegionCmdTest, AThousandsLongRunOfInstantCommandsNeedsNoDeepStack) {
    auto unit = makeUnit({});
    // Even steps remove and odd steps add, so the run opens with a removal when there is no shield
    // and ends with one in place. A pump that called itself for each command would nest 200000
    // deep here.
    for (int i = 0; i < 200000; ++i) unit->appendCmd(cmd(i % 2 ? Cmd::BUFF : Cmd::REMOVEBUFF, "rehurt"));
    unit->startPump(field);
    EXPECT_EQ(field->of("done").size(), 1u);
    EXPECT_TRUE(unit->cmdQueue.empty());
}

TEST_F(LegionCmdTest, TimedCommandsEndWhenTheirActionEnds) {
    auto unit = makeUnit({});
    unit->appendCmd(cmd(Cmd::DELAY, "delay", host::actions::DelayTime(0.5)));
    unit->appendCmd(cmd(Cmd::MOVE, "moving", host::actions::MoveTo(0.25, {300, 40})));
    unit->startPump(field);
    // 0.45 is just short of the 0.5 delay. The next 0.1 passes it and starts the move, and the
    // last 0.3 outlasts the move's 0.25.
    host_.advance(0.45);
    EXPECT_TRUE(field->of("done").empty());
    EXPECT_EQ(unit->preActType, Cmd::DELAY);
    host_.advance(0.1);
    EXPECT_EQ(unit->preActType, Cmd::MOVE);
    host_.advance(0.3);
    EXPECT_EQ(unit->rootNode().getPosition(), (host::Point{300, 40}));
    EXPECT_EQ(field->of("done").size(), 1u);
}

TEST_F(LegionCmdTest, AHitBackMovesThenFilesTheUnitUnderTheNewCellThenGoesOn) {
    auto unit = makeUnit({.cell = 4});
    // The target cell travels in the command's name, after the colon, while the action only moves
    // the node. Both have to name the same cell, here 7, which the fake field places at (170, 35)
    // for the home side.
    unit->appendCmd(cmd(Cmd::HITBACK, "hitback:7", host::actions::MoveTo(0.1, field->getPositionByPos(true, 7))));
    unit->appendCmd(cmd(Cmd::BUFF, "rehurt"));
    unit->startPump(field);
    host_.advance(0.05);
    EXPECT_TRUE(field->of("position").empty());
    host_.advance(0.1);
    EXPECT_EQ(field->of("position"), (std::vector<std::string>{"position true 7"}));
    // The fake field writes legionPos when it gets the position report, so this value changes only
    // through that report.
    EXPECT_EQ(unit->legionPos, 7);
    EXPECT_EQ(unit->rootNode().getPosition(), field->getPositionByPos(true, 7));
    EXPECT_TRUE(unit->shieldEffect) << "the next command ran after the knock-back";
    EXPECT_EQ(field->calls.back(), "done");
    // No number after the colon gives -1, which cannot be mistaken for cell 0.
    EXPECT_EQ(LegionCommand::hitBackCell("hitback:"), -1);
}

TEST_F(LegionCmdTest, AngerEndsOnTheNextFrameForTheAttackerAndAfterThreeUnitsWhenHit) {
    auto attacker = makeUnit({.power = 400});
    attacker->unitStatus.power = 420;
    attacker->appendCmd(cmd(Cmd::ANGER, "anger"));
    // makeUnit has already lit the glow because the unit starts with 400 power; the handle is kept
    // to show that the command leaves that node alone.
    const host::Widget glow(attacker->powEffect);
    attacker->startPump(field);
    EXPECT_EQ(host::Widget(attacker->powEffect), glow) << "a unit that glows gets no second effect";
    EXPECT_EQ(field->of("power").size(), 1u);
    host_.loop().tick();
    host_.loop().tick();
    EXPECT_EQ(field->of("done").size(), 1u);

    auto target = makeUnit({.home = false});
    // Set in the status after makeUnit, so the unit has no glow yet and the ANGER command has to
    // create both effects.
    target->unitStatus.power = 400;
    // The hit info makes this unit a target, which gives its anger the three-unit length instead
    // of the attacker's single frame.
    target->setHitInfo(1, 0);
    target->appendCmd(cmd(Cmd::ANGER, "anger"));
    target->startPump(field);
    ASSERT_TRUE(target->powEffect && target->powerTop);
    EXPECT_EQ(host::Widget(target->powEffect).getZOrder(), -100);
    EXPECT_EQ(host::Widget(target->powerTop).getAttribute("animation"), "power_top");
    EXPECT_EQ(host::Widget(target->powerTop).getAttribute("delay"), 0.1);
    host_.advance(3 * CoreBattle::getUnitTime() - 0.05);
    // Both units report to the same field, so the one "done" counted here is still the attacker's.
    // The checks fall 0.05 before and 0.05 after the three units of time.
    EXPECT_EQ(field->of("done").size(), 1u);
    host_.advance(0.1);
    EXPECT_EQ(field->of("done").size(), 2u);
}

TEST_F(LegionCmdTest, AUnitWithoutSoldiersEndsSkillHurtAndDieAtOnceWithoutTheStepsAfter) {
    auto unit = makeUnit({.power = 400});
    // With no figures there is no animation whose end could finish these commands, so each has to
    // finish by itself or the queue would stall.
    for (auto& s : unit->soldier) s->purge();
    unit->soldier.clear();
    unit->unitStatus = status(0, -100, 100, 0);
    unit->appendCmd(cmd(Cmd::SKILL, "skill0,0"));
    unit->appendCmd(cmd(Cmd::HURT, "hurt"));
    unit->appendCmd(cmd(Cmd::DIE, "die"));
    unit->startPump(field);
    EXPECT_EQ(field->of("done").size(), 1u);
    // The status now says 100 power, but the glow lit by makeUnit at 400 is still there.
    EXPECT_TRUE(unit->powEffect) << "the anger step after a command did not run";
    EXPECT_EQ(unit->actionCount, 0);
}

TEST_F(LegionCmdTest, CleaningTheQueueDropsEarlierCommandsAndGivesUpTheirActions) {
    auto unit = makeUnit({});
    host::ActionPtr wait = host::actions::DelayTime(5);
    unit->appendCmd(cmd(Cmd::DELAY, "delay", wait));
    unit->appendCmd(cmd(Cmd::MOVE, "moving", wait));
    // One reference is the test's own and each queued command holds another. After the cleaning
    // only the test's is left, so the dropped commands were really released.
    EXPECT_EQ(wait.use_count(), 3);
    unit->cleanCmdQueue();
    EXPECT_EQ(wait.use_count(), 1);
    unit->startPump(field);
    EXPECT_EQ(field->of("done").size(), 1u);
}

TEST_F(LegionCmdTest, TheFieldMayStartTheUnitAgainFromItsDoneReport) {
    auto unit = makeUnit({});
    int starts = 0;
    // The restart happens inside the done report, while the outer startPump has not yet returned,
    // so the unit must be ready for new commands before it reports. The first two reports each
    // start it again and the third returns early: three starts, three dones.
    field->onDone = [&] {
        if (++starts > 2) return;
        unit->appendCmd(cmd(Cmd::BUFF, "rehurt"));
        unit->startPump(field);
    };
    unit->startPump(field);
    EXPECT_EQ(field->of("started").size(), 3u);
    EXPECT_EQ(field->of("done").size(), 3u);
}

TEST_F(LegionCmdTest, BeforeItsFirstStartTheUnitReportsNothing) {
    auto unit = makeUnit({});
    // Health and power differ from what makeUnit set, so there is news to report; it is held back
    // because startPump, which hands over the field, was not called.
    unit->unitStatus = status(700, -100, 50, 2);
    unit->startHurt();
    unit->checkAnger();
    unit->fireHealthUpdated();
    EXPECT_TRUE(field->calls.empty());
}

}  // namespace
}  // namespace vestrano
