// Hurt, death, heal, skill, anger, debuff marks, the buff activator and the numbers of a unit.
#include "vestrano/features/battle/battle_unit.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/unit_fixture.h"

namespace vestrano {
namespace battle_legion_test {

using Cmd = LegionCmdType;

class BattleLegionTest : public testing::LegionTest {
protected:
    // Queues one command and starts the pump on the shared field, which records "done" when the
    // queue ends. The status has to be copied first, since HURT and DIE act on the status the unit
    // holds at that moment.
    void run(BattleLegion& unit, Cmd kind, std::string name = {}) {
        unit.appendCmd(LegionCommand::create(kind, std::move(name)));
        unit.startPump(field);
    }
    // Action codes by formation index, so a whole unit can be compared with one list: 0 stand, 2
    // hurt, 3 dead.
    static std::vector<int> actions(const BattleLegion& unit) {
        std::vector<int> out;
        for (const auto& s : unit.soldier) out.push_back(static_cast<int>(s->curAction()));
        return out;
    }
    // Ends the figures' reactions: hurts last 5 unit times, deaths 8.
    void reactionsEnd() { host_.advance(9 * CoreBattle::getUnitTime()); }
};

// One blow and its expected result. The health change handed to the unit is after - full, so a row
// needs no third number.
struct Blow {
    const char* what;
    int soldierType;
    int god;
    double full;
    double after;
    std::vector<int> actionsByIndex;  // 2 hurt, 3 dead, in formation order
    std::size_t left;                 // figures on the field once the reactions ended
};

TEST_F(BattleLegionTest, FiguresFallByTheShareOfHealthLostNearestTheEnemyFirst) {
    // The figures left are the share of health times the full count, rounded down: 750 / 800 * 8 =
    // 7.5 leaves 7, and 250 / 500 * 5 = 2.5 leaves 2. While health is above 0 at least one stays,
    // so 50 of 800 (0.5) and the god at 10 of 1000 keep one figure. The highest indexes fall
    // first.
    const std::vector<Blow> blows = {
        {"infantry 750 of 800: index 7 falls", 1, 0, 800, 750, {2, 2, 2, 2, 2, 2, 2, 3}, 7},
        {"infantry 50 of 800: the last figure stays", 1, 0, 800, 50, {2, 3, 3, 3, 3, 3, 3, 3}, 1},
        {"infantry at 0: every figure falls", 1, 0, 800, 0, {3, 3, 3, 3, 3, 3, 3, 3}, 0},
        {"cavalry 250 of 500: three fall", 3, 0, 500, 250, {2, 2, 3, 3, 3}, 2},
        {"god form 10 of 1000: it stays", 2, 1, 1000, 10, {2}, 1},
        {"overkill below 0: every figure falls", 2, 0, 800, -300, {3, 3, 3, 3, 3, 3, 3, 3}, 0},
    };
    for (const Blow& b : blows) {
        SCOPED_TRACE(b.what);
        auto unit = makeUnit({.roleId = b.god ? 9 : 7, .soldierType = b.soldierType, .god = b.god, .health = b.full});
        unit->copyStatus(false, status(b.after, b.after - b.full), 0);
        // A copy of the list in formation order, so the reactions can be read by index whatever
        // the hurt does to the unit's own list.
        const auto walk = unit->soldier;
        run(*unit, Cmd::HURT);
        std::vector<int> got;
        for (const auto& s : walk) got.push_back(static_cast<int>(s->curAction()));
        EXPECT_EQ(got, b.actionsByIndex);
        // The queue must still be busy here: the command waits for every figure's report, and none
        // has finished reacting.
        EXPECT_TRUE(field->of("done").empty());
        reactionsEnd();
        EXPECT_EQ(unit->soldier.size(), b.left);
        EXPECT_EQ(unit->isDead, b.left == 0);
        EXPECT_EQ(field->of("done").size(), 1u) << "the hurt ended once every figure reported";
        // All cases share one field, so its record is emptied for the next count of "done".
        field->calls.clear();
    }
}

TEST_F(BattleLegionTest, AHealBringsFallenFiguresBackAtTheSidesNormalFacing) {
    auto unit = makeUnit({.home = false, .health = 800});
    // 300 of 800 leaves three figures; the heal to 650 gives 6.5, rounded down to six, so indexes
    // 3 to 5 come back.
    unit->copyStatus(false, status(300, -500), 0);
    run(*unit, Cmd::HURT);
    reactionsEnd();
    ASSERT_EQ(unit->soldier.size(), 3u);
    unit->copyStatus(false, status(650, 350), 0);
    run(*unit, Cmd::HURT);
    // The figures are back as soon as the command runs, with no time advanced.
    ASSERT_EQ(unit->soldier.size(), 6u);
    for (int i = 3; i < 6; ++i) {
        // They take the places their indexes had at the start, mirrored because the unit is not on
        // the home side.
        EXPECT_EQ(unit->soldier[i]->getPosition(), BattleSoldier::calcPos(0, 7, 1, i, true));
        EXPECT_TRUE(unit->soldier[i]->sprite().isFlipX());
    }
    host_.loop().tick();
    host_.loop().tick();
    EXPECT_EQ(field->of("done").size(), 2u) << "every figure stands and reports on the next frame";
}

TEST_F(BattleLegionTest, AMissChangesNoFigureAndEndsOnTheNextFrame) {
    auto unit = makeUnit({});
    // Holds the figures' widgets themselves, so the comparison below also fails if a figure was
    // replaced by an equal one.
    const auto before = figures(*unit);
    unit->copyStatus(false, status(800, 0), 0);
    run(*unit, Cmd::HURT);
    EXPECT_EQ(figures(*unit), before);
    // Nobody plays a reaction that could end later, so the command has to finish by itself within
    // these frames or the queue would hang.
    host_.loop().tick();
    host_.loop().tick();
    EXPECT_EQ(field->of("done").size(), 1u);
    EXPECT_EQ(actions(*unit), std::vector<int>(8, 0));
}

TEST_F(BattleLegionTest, WithoutAFullHealthFiguresStandWhileHealthIsLeftAndTheBarReadsZero) {
    // With a full health of 0 there is no share to work out. The rule falls back to the health
    // left: at 40 all eight figures take the hurt, at 0 all fall, and the bar reads 0 both times.
    auto unit = makeUnit({.health = 0});
    unit->copyStatus(false, status(40, -10), 0);
    run(*unit, Cmd::HURT);
    EXPECT_EQ(actions(*unit), std::vector<int>(8, 2));
    EXPECT_EQ(unit->healthBar.getPercent(), 0);
    reactionsEnd();
    unit->copyStatus(false, status(0, -40), 0);
    run(*unit, Cmd::HURT);
    reactionsEnd();
    EXPECT_TRUE(unit->isDead);
    EXPECT_EQ(unit->healthBar.getPercent(), 0);
}

TEST_F(BattleLegionTest, DeathFadesThePlateEndsTheGlowAndTakesEveryMark) {
    objects.card(7, 1, "Liu");
    // The state word 2 is bit 1, so its mark carries the tag TAG_BUFF + 1.
    debuffs("2\tstun\tstun_fx\t1\t0\t30\t\t\t\n");
    // Power 400 reaches the boiling point, so the unit starts with the glow that its death has to
    // end.
    auto unit = makeUnit({.power = 400});
    ASSERT_TRUE(unit->overBg.getChildByTag(DecorateLegion::ICON_TAG));
    unit->copyStatus(false, status(300, -500, 400, 2), 0);
    run(*unit, Cmd::HURT);
    ASSERT_TRUE(unit->rootNode().getChildByTag(BattleLegion::TAG_BUFF + 1));
    reactionsEnd();
    // Power stays at 400, so a mere hurt would have kept the glow. The state word 1 holds no
    // debuff bit, since bit 0 does not count.
    unit->copyStatus(false, status(0, -300, 400, 1), 0);
    run(*unit, Cmd::DIE);
    // The plate has faded out after 0.65 s, before the figures are done with their eight unit
    // times.
    host_.advance(0.65);
    EXPECT_EQ(unit->overBg.getChildByTag(DecorateLegion::ICON_TAG).getOpacity(), 0);
    EXPECT_EQ(unit->overBg.getChildByTag(DecorateLegion::SPRITE_TAG).getOpacity(), 0);
    reactionsEnd();
    EXPECT_TRUE(unit->isDead);
    EXPECT_FALSE(unit->powEffect) << "death ends the glow whatever the power";
    EXPECT_FALSE(unit->rootNode().getChildByTag(BattleLegion::TAG_BUFF + 1));
    EXPECT_EQ(field->of("done").size(), 2u);
}

TEST_F(BattleLegionTest, AHurtEndsTheGlowOnlyBelowTheBoilingPoint) {
    auto unit = makeUnit({.power = 400});
    // 450 is above the boiling point of 400 and keeps the glow; the 380 of the second blow is
    // below it and ends both parts.
    unit->copyStatus(false, status(700, -100, 450), 0);
    run(*unit, Cmd::HURT);
    reactionsEnd();
    EXPECT_TRUE(unit->powEffect);
    unit->copyStatus(false, status(600, -100, 380), 0);
    run(*unit, Cmd::HURT);
    reactionsEnd();
    EXPECT_FALSE(unit->powEffect);
    EXPECT_FALSE(unit->powerTop);
}

TEST_F(BattleLegionTest, ASkillPlaysItsAnimationOnEveryFigureAndEndsWhenAllHaveFinished) {
    // The row is for rank 20 and names skill 1 "blade"; the capped rank 15 of the soldiers would
    // not find it.
    timing("0\t1\t20\t0\t1\t0\t0\t0\t0\t0\tattack\t0\t1\t0\t0\t0\t0\t0\tblade\t0\t0\t0\t0\t0\t0\t0\tx3\t0\t0\t0\t0\t0\t0\t0\tx5\n");
    auto unit = makeUnit({.rank = 20});
    run(*unit, Cmd::SKILL, "skill1,0");
    EXPECT_EQ(unit->skillSel, 1);
    EXPECT_FALSE(unit->skillToSelf);
    // The skill keeps the unit's own rank; the soldiers' own paths stop at rank 15.
    EXPECT_EQ(figures(*unit)[0].getAttribute("animation"), "animation/army/120_1/blade");
    EXPECT_EQ(unit->soldier[0]->rank(), 15);
    const auto all = figures(*unit);
    // Leaves one figure playing, to prove that the command counts the reports and does not end
    // with the first.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) host_.effects().finish(all[i]);
    EXPECT_TRUE(field->of("done").empty());
    host_.effects().finish(all.back());
    EXPECT_EQ(field->of("done").size(), 1u);
    // Back to standing, the figure uses its own path again, with the rank capped at 15.
    EXPECT_EQ(all[0].getAttribute("animation"), "animation/army/115_1/stand");
}

TEST_F(BattleLegionTest, ASkillOnTheOwnSideThatMovesTurnsTheFiguresAwayUntilTheQueueEnds) {
    // Skill 3 of infantry rank 3: toward the opposite, a move of 2 units.
    timing("0\t1\t3\t0\t1\t0\t0\t0\t0\t0\tattack\t0\t1\t0\t0\t0\t0\t0\ts1\t2\t1\t0\t0\t0\t0\t0\theal\t0\t0\t0\t0\t0\t0\t0\ts5\n");
    auto unit = makeUnit({.home = true});
    // Skill 3, and the 1 after the comma means the own side. Both that and the move in the timing
    // row are needed for the turn.
    run(*unit, Cmd::SKILL, "skill3,1");
    EXPECT_TRUE(unit->isNowFlipped);
    for (const host::Widget& f : figures(*unit)) EXPECT_TRUE(f.isFlipX());
    EXPECT_EQ(figures(*unit)[0].getAttribute("animation"), "animation/army/13_1/heal");
    finishFigures(*unit);
    // The turn lasts only as long as the queue; the unit must not go into its next command facing
    // its own side.
    EXPECT_FALSE(unit->isNowFlipped);
    for (const host::Widget& f : figures(*unit)) EXPECT_FALSE(f.isFlipX());
}

TEST_F(BattleLegionTest, AMalformedSkillNamePlaysAPlainAttackAndLogs) {
    auto unit = makeUnit({});
    // Neither part of the name can be read, so the skill falls back to 0, whose animation is the
    // attack of the row. The battle goes on and the console keeps the bad name.
    run(*unit, Cmd::SKILL, "skill,x");
    EXPECT_EQ(unit->skillSel, 0);
    EXPECT_EQ(figures(*unit)[0].getAttribute("animation"), "animation/army/13_1/attack");
    EXPECT_TRUE(host_.console().contains("'skill,x' is not a skill name"));
}

TEST_F(BattleLegionTest, DebuffMarksFollowTheStateBits) {
    // The first column is the value of one state bit: 2, 8, 16 and 2147483648 are bits 1, 3, 4 and
    // 31. The weak row is of kind 2 and names a picture and a color instead of an effect.
    debuffs("2\tstun\tstun_fx\t1\t5\t30\t\t\t\n"
            "8\tburn\tburn_fx\t1\t-5\t40\t\t\t\n"
            "16\tweak\t\t2\t0\t0\tweak.png\t-10\tred\n"
            "2147483648\ttop\ttop_fx\t1\t0\t0\t\t\t\n");
    auto unit = makeUnit({.cell = 3});
    host::Widget root = unit->rootNode();
    // The state word is the sum of the bits. It is a double, which holds bit 31 without a sign
    // problem.
    unit->copyStatus(false, status(700, -100, 0, 2 + 8 + 2147483648.0), 0);
    run(*unit, Cmd::HURT);
    // A mark's tag is 7000 plus the number of its bit, so stun is 7001, burn 7003 and the top bit
    // 7031.
    host::Widget stun = root.getChildByTag(7001);
    ASSERT_TRUE(stun);
    EXPECT_EQ(stun.getAttribute("animation"), "stun_fx");
    EXPECT_EQ(stun.getPosition(), (host::Point{5, 30}));
    EXPECT_EQ(stun.getZOrder(), 1000);
    EXPECT_TRUE(root.getChildByTag(7003));
    EXPECT_TRUE(root.getChildByTag(7031)) << "bit 31 is a debuff bit like the others";
    // No kind 2 bit is set yet, so the field is told -1 and false; once the weak bit comes, the
    // report carries its value 16 and true.
    EXPECT_EQ(field->of("buff"), (std::vector<std::string>{"buff 7 true 3 -1 false"}));
    reactionsEnd();

    // Bits 1 and 31 are gone from this status while 3 stays and 4 is new.
    unit->copyStatus(false, status(600, -100, 0, 8 + 16), 0);
    run(*unit, Cmd::HURT);
    // The same node is expected, not a new one. Taking marks away is left to REMOVEDEBUFF, which
    // compares the marks with the bits now set.
    EXPECT_EQ(root.getChildByTag(7001), stun) << "a hurt makes marks, it takes none";
    EXPECT_EQ(field->of("buff").back(), "buff 7 true 3 16 true");
    reactionsEnd();
    run(*unit, Cmd::REMOVEDEBUFF);
    EXPECT_FALSE(root.getChildByTag(7001));
    EXPECT_TRUE(root.getChildByTag(7003));
    EXPECT_FALSE(root.getChildByTag(7031));
    // Removing marks changes the nodes only; the state word still reads 24.
    EXPECT_EQ(unit->debuffBits(), 8u + 16u);
}

TEST_F(BattleLegionTest, StateWordsAreReadAsUnsignedBitsOneToThirtyOne) {
    auto unit = makeUnit({});
    // Bit 0 is masked out, so 1 gives 0 and 3 gives 2. A word of -2 wraps to the same bits as the
    // largest one, 2.5 loses its fraction, and 1e300, far beyond any word, reads as no bits at
    // all. Converting such a double straight to an unsigned integer would be undefined in C++.
    const std::vector<std::pair<double, std::uint32_t>> words = {
        {1, 0u}, {3, 2u}, {4294967295.0, 0xFFFFFFFEu}, {-2, 0xFFFFFFFEu}, {2.5, 2u}, {1e300, 0u}};
    for (const auto& [word, bits] : words) {
        unit->unitStatus.heroState = word;
        EXPECT_EQ(unit->debuffBits(), bits) << word;
    }
}

TEST_F(BattleLegionTest, AFailedExtraEffectShowsTheActivatorAndARisingFailedLabel) {
    // The row is for attacker type 2 and skill 5, the pair that setHitInfo hands to the unit
    // below.
    effects(testing::effectRow(2, 5, {{"EnemyBuffEffect", "chains"}, {"EnemyBuffFixX", "4"}, {"EnemyBuffFixY", "9"}}));
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        auto unit = makeUnit({.home = false});
        host::Widget root = unit->rootNode();
        // The last argument decides the outcome: 0 means the extra effect failed and adds the
        // label, 1 shows the activator alone.
        unit->copyStatus(false, status(700, -100), flag);
        unit->setHitInfo(2, 5);
        run(*unit, Cmd::HURT);
        // Both handles start empty, so a child that is not there reads as false in the checks.
        host::Widget label;
        host::Widget activator;
        for (const host::Widget& c : root.getChildren()) {
            if (c.getName() == "extra_failed") label = c;
            if (c.getName() == "skill_animation") activator = c;
        }
        ASSERT_TRUE(activator);
        EXPECT_EQ(activator.getZOrder(), 1001);
        // The offset is used as it stands although the unit is on the right side.
        EXPECT_EQ(activator.getPosition(), (host::Point{4, 9}));
        EXPECT_EQ(bool(label), flag == 0);
        if (label) {
            EXPECT_EQ(label.getText(), "FAILED");
            EXPECT_EQ(label.getColor(), (host::Color3{255, 0, 0}));
            // The label exists from the start but stays hidden until the skeleton begins at 1.9 s.
            EXPECT_FALSE(label.isVisible());
        }
        // 1.95 s is just past the start of the skeleton. Another 1.3 s, 3.25 in all, sees the
        // label gone, and 2 s more the activator.
        host_.advance(1.95);
        EXPECT_EQ(activator.getChildrenCount(), 1) << "the skeleton starts after 1.9 s";
        if (label) {
            EXPECT_TRUE(label.isVisible());
            host_.advance(1.3);
            EXPECT_FALSE(label) << "the label leaves after its fade";
        }
        host_.advance(2);
        EXPECT_FALSE(activator);
    }
}

TEST_F(BattleLegionTest, SuckBloodShowsAHealNumberOnlyAboveZero) {
    auto unit = makeUnit({});
    unit->unitStatus.suckBloodVal = 0;
    unit->checkSuckBlookEffect();
    EXPECT_EQ(unit->bg.getChildrenCount(), 0);
    // The value is cut, not rounded: 35.7 shows 35.
    unit->unitStatus.suckBloodVal = 35.7;
    unit->checkSuckBlookEffect();
    ASSERT_EQ(unit->bg.getChildrenCount(), 1);
    host::Widget number = unit->bg.getChildren()[0];
    EXPECT_EQ(number.getStringValue(), ":35");
    EXPECT_EQ(number.getTexture(), "number/healNum.png");
    // Glyph numbers count from the character '0'. The colon follows '9' directly, so it is glyph
    // 10, the picture put in front of the digits.
    EXPECT_EQ(number.getAtlasGlyphs(), (std::vector<int>{10, 3, 5}));
    // The number is made transparent and appears through its own run, after which it removes
    // itself.
    EXPECT_EQ(number.getOpacity(), 0);
    host_.advance(1.5);
    EXPECT_EQ(unit->bg.getChildrenCount(), 0);
}

TEST_F(BattleLegionTest, DamageNumbersGoBesideTheUnitAndAreAlwaysShown) {
    // The effects switch is turned off first, so a visible number proves that damage numbers do
    // not obey it.
    if (CoreBattle::isFightEffectOn()) CoreBattle::flipFightEffectOn();
    auto unit = makeUnit({.cell = 2});
    unit->copyStatus(false, status(600, -200, 0, 0), 0);
    // With a defense state of 3 the text gets the word "critical" before the change.
    unit->unitStatus.defState = 3;
    unit->genDamageFly();
    host::Widget number;
    for (const host::Widget& c : container.getChildren())
        if (c.getName() == "damage_fly") number = c;
    ASSERT_TRUE(number);
    EXPECT_EQ(number.getText(), "critical -200");
    EXPECT_TRUE(number.isVisible());
    EXPECT_EQ(number.getTag(), 7301);
    EXPECT_EQ(number.getZOrder(), 1000);
    EXPECT_EQ(number.getPosition(), (host::Point{field->getPositionByPos(true, 2).x + 30, 10}));
    // A change of 0 with state 1 has neither a number nor a word worth showing, so no node may be
    // added.
    unit->unitStatus.hurtVal = 0;
    unit->unitStatus.defState = 1;
    const int before = container.getChildrenCount();
    unit->genDamageFly();
    EXPECT_EQ(container.getChildrenCount(), before) << "a plain blow of 0 shows nothing";
}

TEST_F(BattleLegionTest, TheGodFormActionPlaysTheGodModelAndMayReportToTheMirrorHook) {
    effects(testing::effectRow(2, 1, {{"SelfEffect", "god_self"}, {"SelfFixX", "10"}, {"FootEffect", "god_foot"}}));
    auto unit = makeUnit({.roleId = 9, .soldierType = 2, .god = 1});
    // Runs the action directly, without a command in the queue, so its end has no queue to report
    // to.
    unit->doAction(1, true, true);
    EXPECT_EQ(figures(*unit)[0].getAttribute("animation"), "animation/ours/god/115/attack");
    ASSERT_EQ(sceneEffects("god_self").size(), 1u);
    // The offset of 10 is taken to the left although this unit is on the home side.
    EXPECT_EQ(sceneEffects("god_self")[0].getPositionX(), unit->rootNode().getPositionX() - 10);
    EXPECT_EQ(sceneEffects("god_foot")[0].getZOrder(), -1);
    finishFigures(*unit);
    EXPECT_EQ(unit->actionCount, 0) << "the mirrored end counts nothing";
    // The figure reports to the queue again.
    unit->copyStatus(false, status(1000, 0), 0);
    run(*unit, Cmd::HURT);
    host_.loop().tick();
    host_.loop().tick();
    EXPECT_EQ(field->of("done").size(), 1u);
}

}  // namespace
}  // namespace vestrano

namespace vestrano {
namespace battle_legion_test {

// Uses the shared fixture unchanged; its table and unit helpers are all this needs.
class LegionTableInputTest : public testing::LegionTest {};

// Rows cut short and cells that are no numbers read as "NA" and 0: nothing is shown for them
// and nothing fails.
TEST_F(LegionTableInputTest, ShortRowsAndCellsThatAreNoNumbersShowNothingAndBreakNothing) {
    // The row ends before SelfEffect and has a word where HitFixX needs a number: one cell is
    // missing, the other unreadable.
    table("fightEffect.dat", "Soldier\tSkill\tHitEffect\tHitFixX\tSelfEffect", "1\t0\tspark\tfar\n");
    // In the first row kind and offsets are words; the second has nothing but its bit.
    debuffs("2\tstun\tstun_fx\tone\tx\ty\t\t\t\n4\n");
    table("soldier.dat", "Soldier\tLevel", "1\t3\n");
    table("monsters.dat", "Id\tSoldier", "20001\tspear\n");
    auto unit = makeUnit({.roleId = 20001, .cell = 4});
    // The key "four" is no cell, so the attacker set has one usable entry and one that must be
    // passed over.
    field->attackers = {{"4", status(800, 0)}, {"four", status(800, 0)}};
    field->targets = {1};
    // The troop cell "spear" is no number, which leaves the folder between the slashes empty.
    EXPECT_EQ(figures(*unit)[0].getAttribute("animation"), "animation//stand");
    ASSERT_TRUE(unit->overBg.getChildByTag(DecorateLegion::ICON_TAG)) << "a monster row without a name still has its slate";
    EXPECT_EQ(unit->overBg.getChildByTag(DecorateLegion::ICON_TAG).getChildByTag(DecorateLegion::NAME_TAG).getText(), "");
    unit->appendCmd(LegionCommand::create(LegionCmdType::SKILL, "skill0,1"));
    unit->startPump(field);
    auto sparks = sceneEffects("spark");
    ASSERT_EQ(sparks.size(), 1u);
    // "skill0,1" strikes the own side, so the spark stands exactly on home cell 1, with no shift
    // from "far".
    EXPECT_EQ(sparks[0].getPosition(), field->getPositionByPos(true, 1)) << "a fix that is no number reads 0";
    EXPECT_TRUE(sceneEffects("").empty()) << "a cut-off own effect names nothing";
    finishFigures(*unit);
    // Sets the bits of both debuff rows, so each of them is looked up.
    unit->copyStatus(false, status(700, -100, 0, 2 + 4), 0);
    unit->setHitInfo(7, 3);  // no row for that attacker
    unit->appendCmd(LegionCommand::create(LegionCmdType::HURT, "hurt"));
    unit->startPump(field);
    // Its kind, "one", reads as 0, so the bit is set but no mark is made.
    EXPECT_FALSE(unit->rootNode().getChildByTag(7001)) << "a mark of no kind shows nothing";
    host_.advance(2);
    // Both the skill and the hurt came to their end, so a bad table cannot stop the queue.
    EXPECT_EQ(field->of("done").size(), 2u);
}

}  // namespace
}  // namespace vestrano
