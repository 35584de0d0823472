// Soldier figures: counts by kind, the formation by facing, drawing order, paths and reactions.
#include "vestrano/features/battle/battle_soldier.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/unit_fixture.h"

namespace vestrano {
namespace battle_soldier_test {

using P = host::Point;

// Adds nothing to the shared legion fixture; the cases build their units through its makeUnit,
// whose unset fields fall back to the fixture's defaults.
class BattleSoldierTest : public testing::LegionTest {};

TEST_F(BattleSoldierTest, UnitsShowFiveCavalryEightOfAnyOtherTroopAndOneGod) {
    struct Case {
        std::int64_t roleId;
        int soldierType;
        int god;
        std::size_t figures;
    };
    // The last row pairs troop type 3, cavalry, with a god flag of 1, so the flag has to win over
    // the type: one figure instead of five.
    for (const Case& c : std::vector<Case>{{7, 1, 0, 8}, {7, 2, 0, 8}, {8, 3, 0, 5}, {7, 4, 0, 8}, {7, 5, 0, 8},
                                           {9, 3, 1, 1}}) {
        auto unit = makeUnit({.roleId = c.roleId, .soldierType = c.soldierType, .god = c.god});
        EXPECT_EQ(unit->soldier.size(), c.figures) << c.soldierType << " god " << c.god;
        // Sprite and shadow are separate children of the middle node, so eight figures make 16
        // children and a god makes 2.
        EXPECT_EQ(unit->middle.getChildrenCount(), int(2 * c.figures)) << "each figure has its shadow";
    }
}

TEST_F(BattleSoldierTest, FormationPlacesByKindAndFacing) {
    struct Case {
        const char* what;
        int soldierType;
        bool flip;
        std::vector<P> places;
    };
    // Mirroring changes x and leaves y alone: infantry x becomes 140 - x (40 to 100, 105 to 35)
    // and cavalry x becomes 150 - x (60 to 90). The index order stays, so one index names a place
    // and its mirror image.
    const std::vector<Case> cases = {
        {"infantry", 1, false, {{40, 60}, {45, 85}, {50, 110}, {70, 60}, {75, 85}, {80, 110}, {100, 75}, {105, 100}}},
        {"infantry mirrored", 1, true, {{100, 60}, {95, 85}, {90, 110}, {70, 60}, {65, 85}, {60, 110}, {40, 75}, {35, 100}}},
        {"cavalry", 3, false, {{50, 70}, {55, 95}, {60, 120}, {100, 85}, {105, 110}}},
        {"cavalry mirrored", 3, true, {{100, 70}, {95, 95}, {90, 120}, {50, 85}, {45, 110}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The static calculation is checked first, then the places a real unit gives its figures,
        // so the two have to agree for each index.
        for (int i = 0; i < int(c.places.size()); ++i)
            EXPECT_EQ(BattleSoldier::calcPos(0, 7, c.soldierType, i, c.flip), c.places[i]) << i;
        // The home side stands unflipped, so a mirrored case needs a unit of the other side.
        auto unit = makeUnit({.home = !c.flip, .soldierType = c.soldierType});
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(unit->soldier[i]->getPosition(), c.places[i]);
            EXPECT_EQ(unit->soldier[i]->sprite().isFlipX(), c.flip);
            // The shadow's offset is not mirrored: a figure at (40, 60) has its shadow at (35, 45)
            // and one at (100, 60) has it at (95, 45).
            EXPECT_EQ(unit->soldier[i]->shadow().getPosition(), (P{c.places[i].x - 5, c.places[i].y - 15}));
        }
    }
}

TEST_F(BattleSoldierTest, AGodFigureStandsAtItsHerosOffset) {
    EXPECT_EQ(BattleSoldier::calcPos(1, 9, 2, 0, false), (P{61, 66}));
    // The flipped place is no plain mirror image, since y moves as well, from 66 to 67.
    EXPECT_EQ(BattleSoldier::calcPos(1, 9, 2, 0, true), (P{71, 67}));
    // A hero without a row takes the offsets' own defaults, which always split.
    EXPECT_EQ(BattleSoldier::calcPos(1, 12, 2, 0, false), (P{60, 65}));
    auto unit = makeUnit({.roleId = 9, .soldierType = 2, .god = 1});
    EXPECT_EQ(unit->soldier[0]->animationKey(), "animation/115/stand");
}

TEST_F(BattleSoldierTest, PopulatingOnlyAddsFigures) {
    auto unit = makeUnit({.soldierType = 3});
    // The cavalry unit already has its five figures; the call must neither take one away nor lay a
    // second set over them.
    unit->populateSoldiers(3, false);
    EXPECT_EQ(unit->soldier.size(), 5u);
}

TEST_F(BattleSoldierTest, FiguresHigherUpDrawBehindAndTiesGoByFacing) {
    auto unit = makeUnit({.home = true});
    // The top row (y 110) is drawn first; facing right, the figure nearer the enemy (5, x 80)
    // goes behind the one further back (2, x 50).
    auto z = [&](int i) { return unit->soldier[i]->sprite().getZOrder(); };
    EXPECT_EQ(z(5), 11);
    EXPECT_EQ(z(2), 12);
    EXPECT_GT(z(0), z(3));  // y 60: x 40 in front of x 70
    EXPECT_GT(z(0), z(1));  // lower figures in front
    // Turning hands out the drawing order again without moving anyone: in the top row index 2
    // takes 11 from index 5, which goes to 12.
    unit->flipSoldiers(true);
    EXPECT_TRUE(unit->isNowFlipped);
    EXPECT_EQ(z(2), 11) << "turned the other way, the order within a row turns too";
    EXPECT_EQ(z(5), 12);
    EXPECT_LT(z(0), z(3));
    EXPECT_EQ(unit->soldier[0]->getPosition(), (P{40, 60})) << "figures keep their places";
    unit->flipSoldiers(true);  // already facing so: nothing
    EXPECT_TRUE(unit->soldier[0]->sprite().isFlipX());
}

TEST_F(BattleSoldierTest, SoldiersPathsStopAtRankFifteen) {
    // The one row is for soldier type 1 at rank 15 and names skill 1 "cleave". A unit of rank 20
    // can find that name only if its soldiers look it up with the capped rank.
    table("fightactive.dat", testing::kTimingHeader,
          "0\t1\t15\t0\t1\t0\t0\t0\t0\t0\tattack\t0\t1\t0\t0\t0\t0\t0\tcleave\t0\t0\t0\t0\t0\t0\t0\tx\t0\t0\t0\t0\t0\t0\t0\ty\n");
    auto unit = makeUnit({.rank = 20});
    auto& one = *unit->soldier[0];
    EXPECT_EQ(one.rank(), 15);
    // The folder joins troop type and rank, so type 1 at rank 15 reads "115_1".
    EXPECT_EQ(one.getAnimationKey(ACTION_DATA::SKILL1), "animation/army/115_1/cleave");
    // This role's figures use the other path form, with rank and sub-folder apart, and the cap at
    // 15 holds there too.
    auto hero = makeUnit({.roleId = 100007, .rank = 20});
    EXPECT_EQ(hero->soldier[0]->getAnimationKey(ACTION_DATA::STAND), "animation/ours/115/1/stand");
}

TEST_F(BattleSoldierTest, AHurtLeavesTheFigureThirtyPointsFurtherFromTheEnemyAndItsShadowInPlace) {
    // With a unit time of 0.05 s the five units of a hurt take 0.25 s.
    CoreBattle::setUnitTime(0.05);
    for (bool home : {true, false}) {
        auto unit = makeUnit({.home = home});
        auto& one = *unit->soldier[0];
        const P before = one.getPosition();
        int reports = 0;
        one.setExtActionCallBack([&] { ++reports; });
        one.doAction(ACTION_DATA::HURT);
        // Half way through, at 2.5 units, the flash is still on; the next advance brings the total
        // to 5.1 units, just past the end.
        host_.advance(2.5 * 0.05);
        EXPECT_GT(one.sprite().getAmbient().r, 0) << "the figure flashes";
        host_.advance(2.6 * 0.05);
        EXPECT_EQ(reports, 1) << "a hurt lasts five unit times";
        // A home figure faces right and is knocked left, from x 40 to 10; the other side's figure
        // goes the opposite way. The shadow is compared with the place before the blow, because it
        // does not follow.
        EXPECT_EQ(one.getPosition(), (P{before.x + (home ? -30 : 30), before.y}));
        EXPECT_EQ(one.shadow().getPosition(), (P{before.x - 5, before.y - 15}));
        EXPECT_EQ(one.curAction(), ACTION_DATA::STAND);
    }
}

TEST_F(BattleSoldierTest, ADeathFadesOverEightUnitsLeavesTheUnitAndReportsOnce) {
    auto unit = makeUnit({});
    // The figure's pointer and its two widgets are taken beforehand, since the unit drops the
    // figure from its list when the fade ends. The widget handles then turn false, which is how
    // the removal is seen.
    auto one = unit->soldier[7];
    host::Widget sprite = one->sprite(), shadow = one->shadow();
    int reports = 0;
    one->setExtActionCallBack([&] { ++reports; });
    one->doAction(ACTION_DATA::DEAD);
    // At 7.5 units the figure is half faded but present; one more unit makes 8.5, past the end at
    // 8.
    host_.advance(7.5 * CoreBattle::getUnitTime());
    EXPECT_TRUE(sprite);
    EXPECT_LT(sprite.getOpacity(), 255);
    host_.advance(CoreBattle::getUnitTime());
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(shadow);
    EXPECT_EQ(unit->soldier.size(), 7u);
    // One figure dying on its own does not kill the unit: seven are left, and no blow to the
    // unit's health was applied.
    EXPECT_FALSE(unit->isDead);
}

TEST_F(BattleSoldierTest, AnEndedActionReturnsToStandingAndReportsOncePerAnimation) {
    auto unit = makeUnit({});
    auto& one = *unit->soldier[0];
    int reports = 0;
    one.setExtActionCallBack([&] { ++reports; });
    one.doAction(ACTION_DATA::ATTACK);
    EXPECT_EQ(one.sprite().getAttribute("animation"), "animation/army/13_1/attack");
    EXPECT_EQ(one.sprite().getAttribute("loop"), false);
    // Ends the attack's run by hand. The figure answers by reporting, going back to STAND and
    // starting a looped animation, in place of the attack's unlooped one.
    host_.effects().finish(one.sprite());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(one.curAction(), ACTION_DATA::STAND);
    EXPECT_EQ(one.sprite().getAttribute("loop"), true);
    host_.advance(5);
    EXPECT_EQ(reports, 1) << "standing loops and never reports";
    // Purging takes the sprite node away, so the handle reads false.
    one.purge();
    EXPECT_FALSE(one.sprite());
}

}  // namespace
}  // namespace vestrano
