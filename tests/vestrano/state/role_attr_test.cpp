// The hero attribute layers, the fight force and the display odds.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <limits>
#include <vector>

#include "host/entries.h"
#include "object_fixture.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_commands.h"

namespace vestrano {
namespace role_attr_test {

using host::headless::Attributes;

class RoleAttrTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        DragonData::load();
        DragonData::getData().light_num = 0;
        table("role.dat",
              "Id\tSoldier\tOriginId\tFateIdGroup\n"
              "1\t1\t10\t1\n"
              "2\t4\t20\t\n"
              "3\t2\t30\t2\n");
        table("fate.dat", "Id\tFateRid\tStat\tDesc\n1\t20\tattack:0.1,godrehurt:0.01\tA,B\n2\t99\tattack:5\tC\n");
        table("equips.dat",
              "Id\tSlot\tShowLv\tBaseStat\tWashMod\tClassLimit\n"
              "1\tweapon\t2\tattack:10\t1\t1,2,3\n"
              "2\that\t3\tdefence:4\t1\t1,2,3\n"
              "3\thufu\t1\tblock:0\t1\t1,2,3\n");
        table("equipextrastat.dat", "Id\tAttack\tMagic\tHealth\tQuality\n");
        table("gem.dat", "Id\tKey\tValue\n101\tattack\t1\n203\tattack\t3\n");
        table("godequip.dat",
              "Id\tStat\tDesc\tColor\n"
              "9\tattack:0.1,godcritvalue:0.05,defence:0.02,odd:3\ta,b,c,d\tw,w,w,w\n"
              "8\tgodblock:0.02\ta\tw\n");
        suits("");
        player().level = 50;
    }

    // The three set tables with the same rows, and their open levels.
    void suits(const std::string& rows, const std::string& open = "") {
        for (const char* name : {"equipsuit.dat", "gemsuit.dat", "equiplvsuit.dat"})
            table(name, "Id\tNumberRequired\tIncreaseAttribute\n" + rows);
        table("dragonball.dat", "Lit\tAllStat\n1\tdefence:30|mdefence:50\n");
        globals(open);
        GameData::instance().purge();
    }

    // A piece worn by the hero in its slot.
    std::shared_ptr<host::headless::Equip> wear(std::int64_t hero, std::int64_t eid, std::int64_t tableId,
                                                const std::string& slot) {
        auto piece = objects.equipment(eid, tableId, slot, 0, hero);
        host_.objectStore().role(hero)->setEquipIdByType(slot, eid);
        return piece;
    }

    static AttrRecord layer(const Role& hero, std::optional<AttrRecord> AttrTab::*member) {
        return *(hero.getAttrTab().*member);
    }
};

TEST_F(RoleAttrTest, PlainHeroHasItsBaseTotalsAndTheFightForceSum) {
    Attributes base;
    base.attack = 100, base.health = 1000, base.defence = 20, base.mdefence = 10, base.critdamage = 5;
    base.fortitude = 1, base.hit = 2, base.miss = 3, base.block = 4, base.unblock = 5, base.power = 99;
    objects.hero(3, "Spear", base);  // its one bond needs a hero nobody owns
    const Role hero = *Role::findById(3);
    EXPECT_TRUE(hero.getAttrTab().attr == std::nullopt);  // never updated: an empty record

    // 4 x 100 + 3 x 1000 + 1.5 x 20 + 1.5 x 10 + 5 x 20; morale adds nothing.
    EXPECT_EQ(hero.getFightForce(), 3545);
    EXPECT_EQ(hero.getAttack(), 100);
    EXPECT_EQ(hero.getSoldierHealth(), 1000);
    EXPECT_EQ(hero.getMDefence(), 10);
    EXPECT_EQ(hero.getPower(), 99);
    const AttrTab tab = hero.getAttrTab();
    EXPECT_EQ(tab.attr->values, tab.base_total->values);
    // The host reads the same figure through its entry; a hero not owned has 0.
    EXPECT_EQ(host_.objectStore().role(3)->GetFightForce(), 3545);
    EXPECT_EQ(Role::getRoleFightForceById(8), 0);

    Role::clearAttrCachePool(3);
    EXPECT_FALSE(hero.getAttrTab().fightForce.has_value());
}

TEST_F(RoleAttrTest, FiguresBeyondTheRangeStopAtItsEnd) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    Attributes base;
    base.attack = 1e30;
    objects.hero(3, "Spear", base);
    objects.hero(2, "Friend", base);
    const Role hero = *Role::findById(3);
    EXPECT_EQ(hero.getAttack(), kMax);
    EXPECT_EQ(hero.getFightForce(), kMax);
    EXPECT_EQ(PlayerCoreData::getPlayerFightForce(), kMax);  // two at the end do not wrap

    // 4 x 2^63 - 5 x 2^63 stops at the lower end.
    base.miss = -1e30;
    objects.hero(1, "Lead", base);
    const Role lead = *Role::findById(1);
    EXPECT_EQ(lead.getMiss(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(lead.getFightForce(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(RoleAttrTest, ActiveBondRaisesByItsProportionTakenDown) {
    Attributes base;
    base.attack = 195;
    objects.hero(1, "Lead", base);
    objects.hero(2, "Friend");  // origin 20 makes bond 1 active
    wear(1, 500, 1, "weapon");  // + 10 attack
    const Role hero = *Role::findById(1);
    hero.updateAttrByType();
    EXPECT_EQ(layer(hero, &AttrTab::base_total).get("attack"), 205);
    EXPECT_EQ(hero.getAttack(), 225);  // 225.5 taken down
    EXPECT_DOUBLE_EQ(layer(hero, &AttrTab::god_yuanfen).get("godrehurt"), 0.01);
    // 4 x 225 + 2000 x 2 x 0.01
    EXPECT_EQ(hero.getFightForce(), 940);
}

TEST_F(RoleAttrTest, AnUpdatePassReadsTheOriginsOnceAndForgetsThemAfter) {
    Attributes base;
    base.attack = 100;
    objects.hero(1, "Lead", base);
    const Role hero = *Role::findById(1);
    {
        Role::UpdatePass pass;
        hero.updateAttrByType("god_yuanfen");
        EXPECT_EQ(hero.getAttack(), 100);  // hero 2 not owned: the bond is off
        objects.hero(2, "Friend");
        hero.updateAttrByType("god_yuanfen");
        EXPECT_EQ(hero.getAttack(), 100);  // the pass still holds the origins it read
    }
    hero.updateAttrByType("god_yuanfen");
    EXPECT_EQ(hero.getAttack(), 110);
}

TEST_F(RoleAttrTest, SetIdIsTheLastRowOfTheLeadingRunMet) {
    objects.hero(1, "Lead");
    const Role hero = *Role::findById(1);
    auto weapon = wear(1, 500, 1, "weapon");  // ShowLv 2
    wear(1, 501, 2, "hat");                   // ShowLv 3
    struct Case {
        std::string rows;
        std::int64_t hufuLevels;  // 0: no hufu worn
        std::int64_t id;
    };
    const std::string ordered = "11\t2\tattack:1\n12\t4\tattack:2\n13\t6\tattack:3\n";
    const Case cases[] = {
        {ordered, 0, 12},                                         // total 5 reaches the row of 4
        {ordered, 1, 13},                                         // total 6 reaches the row of 6
        {"11\t2\tattack:1\n13\t6\tattack:3\n12\t4\tattack:2\n", 0, 11},  // the walk stops at 6
        {"11\t6\tattack:1\n", 0, -1},
    };
    for (const Case& c : cases) {
        suits(c.rows);
        if (c.hufuLevels > 0) wear(1, 502, 3, "hufu");
        hero.updateAttrByType("base_levelsuit");
        EXPECT_EQ(hero.getLevelSuitId(), c.id) << c.rows;
        const double bonus = c.id == 12 ? 2 : c.id == 13 ? 3 : c.id == 11 ? 1 : 0;
        EXPECT_EQ(layer(hero, &AttrTab::base_levelsuit).get("attack"), bonus) << c.rows;
        host_.objectStore().role(1)->setEquipIdByType("hufu", 0);
    }

    // Total 1: no set.
    host_.objectStore().role(1)->setEquipIdByType("hat", 0);
    weapon->SetTableID(3);
    suits(ordered);
    hero.calcLevelSuitId();
    EXPECT_EQ(hero.getLevelSuitId(), -1);
}

TEST_F(RoleAttrTest, SetLayersCopyForceDefenceAndOpenAtTheirLevel) {
    objects.hero(1, "Lead");
    const Role hero = *Role::findById(1);
    auto weapon = wear(1, 500, 1, "weapon");
    weapon->SetGodID(8);
    weapon->SetGodStar(2);
    weapon->setGemIdByPos(1, 101);
    weapon->setGemIdByPos(3, 203);
    weapon->setGemIdByPos(4, 777);  // no gem row: counts nothing, with a log line
    suits("21\t2\tdefence:30|mdefence:50,health:7 speed:9\n22\t5\tattack:5\n",
          "1\tSuitLevel\t40\n2\tGemSuitLevel\t40\n3\tEquipLevelSuitLevel\t40\n");
    hero.updateAttrByType("base");
    // Star 2, gem levels 1 + 3 and ShowLv 2 all reach the row of 2.
    for (auto member : {&AttrTab::base_equipsuit, &AttrTab::base_gemsuit, &AttrTab::base_levelsuit}) {
        const AttrRecord set = layer(hero, member);
        EXPECT_EQ(set.get("defence"), 30);
        EXPECT_EQ(set.get("mdefence"), 30);  // a set's mdefence is its defence
        EXPECT_EQ(set.get("health"), 7);
        EXPECT_EQ(set.get("speed"), 0);  // not a base key
    }
    EXPECT_EQ(hero.getEquipSuitId(), 21);
    EXPECT_EQ(hero.getGemSuitId(), 21);

    // The dragon balls keep their own mdefence and need no level.
    DragonData::getData().light_num = 1;
    player().level = 39;
    hero.updateAttrByType({"base_dragonball", "base_equipsuit", "base_gemsuit", "base_levelsuit"});
    EXPECT_EQ(layer(hero, &AttrTab::base_dragonball).get("defence"), 30);
    EXPECT_EQ(layer(hero, &AttrTab::base_dragonball).get("mdefence"), 50);
    // Below the open level the set layers are zero and the sets none.
    EXPECT_EQ(layer(hero, &AttrTab::base_equipsuit).values, AttrRecord{}.values);
    EXPECT_EQ(layer(hero, &AttrTab::base_gemsuit).values, AttrRecord{}.values);
    EXPECT_EQ(hero.getEquipSuitId(), -1);
    EXPECT_EQ(hero.getLevelSuitId(), -1);
    EXPECT_EQ(hero.getDefence(), 30);  // the dragon balls only
}

TEST_F(RoleAttrTest, GodFactorIsTheStarPlusTheStrengtheningUpToTheStar) {
    Attributes base;
    base.attack = 1000, base.defence = 100, base.critdamage = 1000, base.block = 500;
    auto host = objects.hero(1, "Lead", base, 0, 25);
    const Role hero = *Role::findById(1);
    auto weapon = wear(1, 500, 1, "weapon");
    weapon->SetGodID(9);
    weapon->SetGodStar(3);
    auto hufu = wear(1, 501, 3, "hufu");
    hufu->SetGodID(8);
    hufu->SetGodStar(1);
    struct Case {
        std::int64_t strength;
        double factor;
    };
    for (const Case c : {Case{5, 6}, Case{1, 4}, Case{0, 3}}) {
        host->SetStrengthLv(c.strength);
        hero.updateAttrByType("god_equip");
        const AttrRecord god = layer(hero, &AttrTab::god_equip);
        EXPECT_DOUBLE_EQ(god.get("attack"), 0.1 * c.factor) << c.strength;
        EXPECT_DOUBLE_EQ(god.get("godcritvalue"), 0.05 * c.factor) << c.strength;
        EXPECT_DOUBLE_EQ(god.get("mdefence"), god.get("defence")) << c.strength;
        EXPECT_DOUBLE_EQ(god.get("odd"), 3 * c.factor) << c.strength;  // kept, never totalled
        EXPECT_EQ(layer(hero, &AttrTab::god_total).get("odd"), 0);
    }

    // Strengthening 0: factor 3 on the weapon, 1 on the hufu. Level 25, critdamage 1000.
    const auto [critOdds, critDamage] = hero.getCritDamageEx();
    EXPECT_DOUBLE_EQ(critOdds, 44);
    EXPECT_DOUBLE_EQ(critDamage, (1.5 + 0.05 * 3) * 100);
    const auto [blockOdds, blockDamage] = hero.getBlockEx();
    EXPECT_DOUBLE_EQ(blockOdds, 32);  // 0.032 x 500 / 50
    EXPECT_DOUBLE_EQ(blockDamage, (0.5 - 0.02) * 100);
    EXPECT_DOUBLE_EQ(hero.getMissEx(), 0);
}

TEST_F(RoleAttrTest, OddsOfTheEdgeFigures) {
    Attributes base;
    base.critdamage = 1000, base.miss = -50, base.hit = 100, base.fortitude = 1000, base.unblock = 1;
    objects.hero(3, "Spear", base, 0, 25);
    const Role hero = *Role::findById(3);
    EXPECT_DOUBLE_EQ(hero.getCritDamageEx().first, 44);  // 0.022 x 1000 / 50
    EXPECT_DOUBLE_EQ(hero.getCritDamageEx().second, 150);
    EXPECT_DOUBLE_EQ(hero.getBlockEx().second, 50);
    EXPECT_DOUBLE_EQ(hero.getMissEx(), 0);  // negative odds show 0
    EXPECT_DOUBLE_EQ(hero.getHitEx(), 3.6);
    EXPECT_DOUBLE_EQ(hero.getFortitudeEx(), 44);
    EXPECT_DOUBLE_EQ(hero.getUnblockEx(), 0.1);  // 0.00064 rounds to 0.001
}

TEST_F(RoleAttrTest, ChangesShowOnlyAfterAnUpdateNamesTheirLayer) {
    Attributes base;
    base.attack = 10;
    objects.hero(3, "Spear", base);
    const Role hero = *Role::findById(3);
    EXPECT_EQ(hero.getFightForce(), 40);
    host_.objectStore().catalog().roles[3].base.attack = 20;
    EXPECT_EQ(hero.getFightForce(), 40);  // cached
    hero.updateAttrByType("god_yuanfen");
    EXPECT_EQ(hero.getFightForce(), 40);  // another layer
    hero.updateAttrByType("no such layer");
    EXPECT_EQ(hero.getFightForce(), 40);  // only the fight force, from the cached totals
    hero.updateAttrByType(std::vector<std::string>{"nothing", "base_origin"});
    EXPECT_EQ(hero.getFightForce(), 80);

    // A fight force of 0 is computed again on every read.
    host_.objectStore().catalog().roles[3].base.attack = 0;
    hero.updateAttrByType();
    EXPECT_EQ(hero.getFightForce(), 0);
    host_.objectStore().catalog().roles[3].base.attack = 5;
    EXPECT_EQ(hero.getFightForce(), 20);
}

TEST_F(RoleAttrTest, AReplyThatLevelsOneHeroComputesThatHeroNotTheAccount) {
    Attributes base;
    base.attack = 100;
    for (std::int64_t rid : {1, 2, 3}) objects.hero(rid, "hero", base, 0, 1);
    using P = PlayerCoreData;
    const std::uint64_t atLogin = Role::attrComputations();
    const std::int64_t first = P::getPlayerFightForce();
    EXPECT_EQ(Role::attrComputations() - atLogin, 3u);  // the first total computes every hero once
    const std::int64_t leveledBefore = Role::findById(1)->getFightForce();
    const std::int64_t otherBefore = Role::findById(2)->getFightForce();

    // What only a computation of each hero would see.
    host_.objectStore().catalog().roles[1].base.attack = 150;
    host_.objectStore().catalog().roles[2].base.attack = 300;
    const std::uint64_t beforeReply = Role::attrComputations();
    const auto settled = UseExpItems(28, 1, 1).settle(R"({"code": 0, "data": {"level": 2, "xp": 5}})");
    ASSERT_TRUE(settled.applied());
    EXPECT_EQ(Role::attrComputations() - beforeReply, 1u);
    const std::int64_t leveledAfter = Role::findById(1)->getFightForce();
    EXPECT_GT(leveledAfter, leveledBefore);
    EXPECT_EQ(Role::findById(2)->getFightForce(), otherBefore);
    EXPECT_EQ(P::getPlayerFightForce(), first - leveledBefore + leveledAfter);
    EXPECT_EQ(Role::attrComputations() - beforeReply, 1u);  // reading the total computes nobody
}

// What a pass reads once (a hero's row, its worn pieces, whether a bond's origin is owned) and the
// record last reached are kept for that pass alone: the next one sees a hero who joined, a piece
// put on, a hero's row read again, and a record dropped in between.
TEST_F(RoleAttrTest, WhatAPassKeepsIsReadAgainByTheNext) {
    Attributes base;
    base.attack = 100;
    objects.hero(1, "Lead", base);
    objects.hero(3, "Spear", base);
    using P = PlayerCoreData;
    EXPECT_EQ(P::getPlayerFightForce(), 400 + 400);  // hero 1's bond waits for origin 20
    objects.hero(2, "Friend", base);
    P::updatePlayerFightForce({"god_yuanfen"});
    EXPECT_EQ(Role::findById(1)->getFightForce(), 480);  // the bond: 110 attack, 0.01 reflection
    EXPECT_EQ(P::getPlayerFightForce(), 480 + 400 + 400);

    wear(3, 700, 1, "weapon");
    P::updatePlayerFightForce({"base_origin", "base_equipsuit", "god_equip"}, 3);
    EXPECT_EQ(Role::findById(3)->getFightForce(), 440);
    wear(3, 701, 2, "hat");  // defence 4, 1.5 x 4 of force
    P::updatePlayerFightForce({"base_origin"});
    EXPECT_EQ(Role::findById(3)->getFightForce(), 440 + 6);
    EXPECT_EQ(P::getPlayerFightForce(), 480 + 400 + 446);

    // Hero 2's origin moves away in a table read again: hero 1's bond is no longer met.
    table("role.dat",
          "Id\tSoldier\tOriginId\tFateIdGroup\n"
          "1\t1\t10\t1\n"
          "2\t4\t21\t\n"
          "3\t2\t30\t2\n");
    GameData::instance().purge();
    P::updatePlayerFightForce({"god_yuanfen"});
    EXPECT_EQ(Role::findById(1)->getFightForce(), 400);

    // A record dropped is made again on its next read, the same figure from the same state.
    const Role spear = *Role::findById(3);
    EXPECT_EQ(spear.getFightForce(), 446);
    Role::clearAttrCachePool(3);
    EXPECT_FALSE(spear.getAttrTab().fightForce);
    EXPECT_EQ(spear.getFightForce(), 446);
    EXPECT_EQ(P::getPlayerFightForce(), 400 + 400 + 446);
}

// One hero recomputed moves the total by its difference; the total is checked after every step
// against a sum taken afresh over the heroes owned then, through a hero whose figure falls to 0
// (read again every time), one who joins and one who leaves.
TEST_F(RoleAttrTest, OneHeroRecomputedKeepsTheTotalOfAFullSum) {
    Attributes base;
    base.attack = 100;
    for (std::int64_t rid : {2, 3}) objects.hero(rid, "hero", base);
    using P = PlayerCoreData;
    auto freshSum = [] {
        std::int64_t sum = 0;
        for (std::int64_t rid : P::getVXObjectsID(host::OBJECT_TYPE_ROLE)) sum += Role::getRoleFightForceById(rid);
        return sum;
    };
    EXPECT_EQ(P::getPlayerFightForce(), 800);
    auto& roles = host_.objectStore().catalog().roles;
    struct Step {
        std::int64_t hero;
        int attack;  // -1: the hero joins (attack 100); -2: the hero leaves
    };
    const Step steps[] = {{2, 150}, {3, 40}, {2, 90}, {3, 0}, {2, 60}, {3, 70}, {1, -1}, {2, 120}, {1, 200},
                          {3, -2},  {2, 30}, {1, 10}};
    for (const Step& step : steps) {
        if (step.attack == -1) objects.hero(step.hero, "joined", base);
        else if (step.attack == -2) host_.objectStore().DeleteVXObject(step.hero, host::OBJECT_TYPE_ROLE);
        else roles[step.hero].base.attack = step.attack;
        const std::int64_t other = step.hero == 2 ? 1 : 2;
        P::updatePlayerFightForce({"base_origin"}, step.attack == -2 ? other : step.hero);
        EXPECT_EQ(P::getPlayerFightForce(), freshSum()) << "hero " << step.hero << " to " << step.attack;
    }
    const std::int64_t running = P::getPlayerFightForce();
    P::updatePlayerFightForce();  // every hero whole: nothing was left out above
    EXPECT_EQ(P::getPlayerFightForce(), running);
}

TEST_F(RoleAttrTest, PlayerTotalRecomputesTheNamedLayersOfEveryHeroInOnePass) {
    Attributes base;
    base.attack = 100;
    objects.hero(1, "Lead", base);
    objects.hero(2, "Friend", base);
    using P = PlayerCoreData;
    // Hero 1's bond needs hero 2's origin: 110 attack and 0.01 reflection, 4 x 110 + 40.
    EXPECT_EQ(P::getPlayerFightForce(), 480 + 400);
    host_.objectStore().catalog().roles[2].base.attack = 200;
    P::updatePlayerFightForce({"base_origin"}, 1);
    EXPECT_EQ(P::getPlayerFightForce(), 880);  // hero 2 was not named
    P::updatePlayerFightForce({"base_origin"});
    EXPECT_EQ(P::getPlayerFightForce(), 480 + 800);
    EXPECT_EQ(Role::getRolesWithSort().front().id, 2);  // the order follows the new figures
}

// The host asks for a hero's base values in one call per hero (its own values with every worn
// piece's shares added); over a varied account every figure is the one the one-attribute road
// gives, to the bit.
TEST_F(RoleAttrTest, SharesAskedOnceAHeroGiveTheFiguresOfTheOneAttributeRoad) {
    table("role.dat",
          "Id\tSoldier\tOriginId\tFateIdGroup\n"
          "1\t1\t10\t1\n2\t4\t20\t\n3\t2\t30\t2\n4\t5\t40\t\n5\t3\t50\t1\n");
    table("equips.dat",
          "Id\tSlot\tShowLv\tBaseStat\tWashMod\tClassLimit\n"
          "1\tweapon\t2\tattack:10\t1.1\t1,2,3\n"
          "2\that\t3\tdefence:4\t1.3\t1,2,3\n"
          "3\thufu\t1\tblock:7\t1\t1,2,3\n"
          "4\tarmor\t5\tmdefence:9,health:50\t0.7\t4,5\n"
          "5\tshoes\t4\tmiss:3\t1.2\t1,2,3,4,5\n");
    table("equipextrastat.dat", "Id\tAttack\tMagic\tHealth\tQuality\n1\t30\t20\t100\t3\n2\t17\t33\t9\t1\n");
    table("gem.dat", "Id\tKey\tValue\n101\tattack\t1\n203\thealth\t3\n305\thit\t5\n407\tmdefence\t2\n");
    objects.gem(101, 3);
    objects.gem(203, 1);
    objects.gem(407, 2);  // 305 is socketed but not held
    // Fractional base values, so that only the same additions in the same order give the same bits.
    Attributes base;
    base.attack = 100.1, base.defence = 20.3, base.mdefence = 10.7, base.health = 900.9, base.miss = 0.3;
    base.critdamage = 5.5, base.block = 1.1, base.hit = 2.2, base.unblock = 3.3, base.fortitude = 4.4, base.power = 9.9;
    for (std::int64_t rid = 1; rid <= 5; ++rid) objects.hero(rid, "hero", base, 0, 10 * rid);
    struct Worn {
        std::int64_t hero, eid, tableId;
        const char* slot;
        std::int64_t attrId, godId;
        std::array<std::int64_t, 4> gems;
    };
    const Worn worn[] = {
        {1, 500, 1, "weapon", 1, 9, {101, 203, 305, 0}}, {1, 501, 2, "hat", 2, 0, {407, 0, 0, 101}},
        {1, 502, 3, "hufu", 0, 8, {0, 0, 0, 0}},         {1, 503, 4, "armor", 1, 0, {203, 203, 0, 0}},
        {1, 504, 5, "shoes", 2, 0, {101, 101, 101, 101}},
        {2, 510, 1, "weapon", 2, 0, {101, 0, 0, 0}},      // a strategist: the Magic extra
        {2, 511, 4, "armor", 7, 9, {407, 0, 0, 0}},       // an extra id without its row
        {3, 520, 9, "hat", 1, 0, {203, 0, 0, 0}},         // a table id without its row
        {5, 530, 3, "hufu", 2, 8, {305, 407, 0, 0}},
    };  // hero 4 wears nothing
    for (const Worn& w : worn) {
        auto piece = wear(w.hero, w.eid, w.tableId, w.slot);
        piece->SetAttrID(w.attrId);
        piece->SetGodID(w.godId);
        piece->SetGodStar(2);
        for (int hole = 1; hole <= 4; ++hole) piece->setGemIdByPos(hole, w.gems[std::size_t(hole - 1)]);
    }
    suits("21\t2\tdefence:30|mdefence:50,health:7\n22\t5\tattack:5\n",
          "1\tSuitLevel\t1\n2\tGemSuitLevel\t1\n3\tEquipLevelSuitLevel\t1\n");
    DragonData::getData().light_num = 1;

    // The one-attribute entry counts its calls: the account's pass must not use it.
    int oneAttributeCalls = 0;
    const host::EntryFn oneAttribute = *host::entries().find("getEquipAttrById");
    host::entries().add("getEquipAttrById", [&](const Json& args) {
        ++oneAttributeCalls;
        return oneAttribute(args);
    });
    struct Figures {
        std::vector<std::array<double, kGodAttrCount>> origins, finals;
        std::vector<std::int64_t> forces;
        std::int64_t total = 0;
    };
    auto account = [] {
        PlayerCoreData::updatePlayerFightForce();
        Figures f;
        for (std::int64_t rid = 1; rid <= 5; ++rid) {
            const AttrTab tab = Role::findById(rid)->getAttrTab();
            f.origins.push_back(tab.base_origin->values);
            f.finals.push_back(tab.attr->values);
            f.forces.push_back(*tab.fightForce);
        }
        f.total = PlayerCoreData::getPlayerFightForce();
        return f;
    };
    const Figures batched = account();
    EXPECT_EQ(oneAttributeCalls, 0);
    // Every worn piece adds its washed Attack, taken up (17 x 1.3 is 23), a strategist's its washed
    // Magic (33 x 1.1 up to 37); armor 21, hat 23 + 1, shoes 21 + 4, weapon 10 + 33 + 1.
    EXPECT_DOUBLE_EQ(batched.origins[0][0], 100.1 + 21 + 24 + 25 + 44);
    EXPECT_DOUBLE_EQ(batched.origins[1][0], 100.1 + 10 + 37 + 1);

    host::entries().remove("getEquipAttrsById");
    for (std::int64_t rid = 1; rid <= 5; ++rid) Role::clearAttrCachePool(rid);
    const Figures oneByOne = account();
    EXPECT_EQ(oneAttributeCalls, 11 * int(std::size(worn)));
    EXPECT_EQ(batched.origins, oneByOne.origins);
    EXPECT_EQ(batched.finals, oneByOne.finals);
    EXPECT_EQ(batched.forces, oneByOne.forces);
    EXPECT_EQ(batched.total, oneByOne.total);
}

}  // namespace
}  // namespace vestrano
