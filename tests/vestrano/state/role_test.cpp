#include "vestrano/state/role.h"

#include <gtest/gtest.h>

#include "object_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/stat_preview.h"

namespace vestrano {
namespace role_test {

class RoleTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        table("role.dat",
              "Id\tQuantity\tSoldier\tUrl\tOriginId\tFateIdGroup\tActiveHeroFate\tRoleDebris\tTrainAttack\tTrainDefence"
              "\tTrainHealth\tSoldierLevel2\tSoldierLevel15\tStrongLevel1\tStrongLevel10\n"
              "1\tgreen\t1\thero/a_big.png\t10\t1,2,9\t2,1;7,3;x\t1001\t2\t3\t4\tattack:5|attack:7,health:9\t"
              "attack:99\thealth:3\tattack:10\n"
              "2\tblue\t4\thero/hero/b_big.png\t20\t\t\t1002\t0\t0\t0\t\t\t\t\n"
              "3\tpurple\t2\thero/c_big.png\t30\t3\t\t\t0\t0\t0\t\t\t\t\n"
              "1\tred\t5\tlater.png\t99\t\t\t\t0\t0\t0\t\t\t\t\n");
        table("fate.dat",
              "Id\tFateRid\tStat\tDesc\n"
              "1\t20\tattack:0.1,health:0.2,defence:5\tA,B\n"
              "2\t30\thealth:0.3\tC\n"
              "3\t1\tdefence:0.05\tD\n");
        table("rolelevel.dat", "Level\tXp\n1\t0\n2\t100\n3\t300\n4\tx\n");
        table("grouth.dat", "Quantity\tMax1\tMax2\ngreen\t40\t60\nGreen\t1\t1\n");
        table("soldier.dat", "Soldier\tLevel\tGrouthMaterial\tSoldierUrl\tSoldierName\n1\t2\t38\ts12.png\tSpear\n1\t2\t39\tx\tx\n");
        table("skill.dat", "Soldier\tSkill\tSkillName\n1\t7\tCleave\n");
        table("material.dat", "Id\tShowable\n1001\t0\n");
    }
};

TEST_F(RoleTest, FindsOnlyOwnedHeroesAndReadsTheFirstRowOfAnId) {
    objects.hero(1, "Warden");
    EXPECT_FALSE(Role::findById(2).has_value());
    auto hero = Role::findById(1);
    ASSERT_TRUE(hero.has_value());
    EXPECT_EQ(hero->getName(), "Warden");
    // Two rows share Id 1: the first in file order answers.
    EXPECT_EQ(hero->getData()->get("Quantity"), "green");
    EXPECT_EQ(hero->getQuality(), 1);
    EXPECT_EQ(hero->getFrameUrl(), "uires/ui_3rd/common/bg/frame_green.png");
    EXPECT_EQ(hero->getSoldierTypeIco(), "uires/ui_3rd/common/image/dao.png");
    EXPECT_EQ(Role::getDataById(2)->get("Quantity"), "blue");
    EXPECT_EQ(Role::getDataById(5), nullptr);

    // A table read again after the cache was emptied is indexed again.
    table("role.dat", "Id\tQuantity\n05\tred\n");
    GameData::instance().purge();
    EXPECT_EQ(Role::getDataById(1), nullptr);
    EXPECT_EQ(Role::getDataById(5)->get("Quantity"), "red");  // "05" is the number 5
}

TEST_F(RoleTest, ExperienceProgressWithinTheLevel) {
    auto hero = objects.hero(1, "Warden", {}, 0, 1);
    const Role role = *Role::findById(1);
    hero->SetExp(50);
    EXPECT_EQ(role.getExpPercent(), 0);  // level 1: the lower level is the level itself
    role.setLevel(2);
    EXPECT_DOUBLE_EQ(role.getExpPercent(), 0.5);
    role.setLevel(3);
    role.setExp(400);
    EXPECT_DOUBLE_EQ(role.getExpPercent(), 1.5);  // not clamped
    role.setLevel(4);                              // an Xp that is not a number counts as 0
    EXPECT_EQ(role.getExpPercent(), 0);
}

TEST_F(RoleTest, GrowthCapMaterialAndBonuses) {
    auto hero = objects.hero(1, "Warden", {}, 0, 5);
    const Role role = *Role::findById(1);
    hero->SetSoldierLevel(2);
    EXPECT_EQ(role.getGrouthMax(), 60);
    EXPECT_EQ(role.getGrouthMaterialId(), 38);  // the first of two rows for troop 1, level 2
    hero->SetSoldierLevel(3);
    EXPECT_EQ(role.getGrouthMax(), -1);
    EXPECT_EQ(role.getGrouthMaterialId(), 0);

    // Below level 20 the bonus is as at level 20: floor(T * growth * m / 20).
    EXPECT_EQ(role.getGrouthAddStat(1.5, "attack"), 3);
    EXPECT_EQ(role.getGrouthAddStat(1.5, "mdefence"), 4);
    EXPECT_EQ(role.getGrouthAddStat(1.5, "health"), 6);
    EXPECT_EQ(role.getGrouthAddStat(1.5, "hit"), 0);
    role.setLevel(30);
    EXPECT_EQ(role.getGrouthAddStat(1.5, "attack"), 4);

    struct Case {
        std::int64_t level;
        const char* attr;
        std::int64_t advance, strength;
    };
    for (const Case& c : {Case{1, "attack", 0, 3 * 0}, Case{2, "attack", 5, 0}, Case{2, "health", 9, 0},
                          Case{15, "attack", 99, 0}, Case{16, "attack", 0, 0}, Case{0, "health", 0, 0},
                          Case{1, "health", 0, 3}, Case{10, "attack", 0, 10}, Case{11, "attack", 0, 0}}) {
        EXPECT_EQ(role.getAdvanceStat(c.level, c.attr), c.advance) << c.level << " " << c.attr;
        EXPECT_EQ(role.getStrengthStat(c.level, c.attr), c.strength) << c.level << " " << c.attr;
    }
}

// A growth the server sent far out of range stops the preview's sums at the range's ends.
TEST_F(RoleTest, APreviewOfAWildGrowthStopsAtTheRange) {
    auto hero = objects.hero(1, "Warden", {}, 0, 5);
    hero->SetSoldierLevel(2);
    const Role role = *Role::findById(1);
    for (const double growth : {-9.3e18, 9.3e18, 1e300}) {
        hero->SetGrowth(growth);
        const StatPreview preview = statPreview(role);
        // The growth's part stops at the end; the level's 5 still counts on the way back.
        const std::int64_t end = growth < 0 ? INT64_MIN + 5 : INT64_MAX;
        EXPECT_EQ(preview[0], end) << growth << ": the attack, which grows with the growth";
    }
}

TEST_F(RoleTest, SettersSoldierRecordsAndSkills) {
    objects.hero(1, "Warden");
    const Role role = *Role::findById(1);
    role.setGodLevel("3");
    EXPECT_EQ(role.getGodLevel(), 3);
    role.setGodLevel("three");  // not a number: logged, kept
    EXPECT_EQ(role.getGodLevel(), 3);

    role.setSoldierLevel(2);
    Soldier a = role.getSoldier();
    Soldier b = role.getSoldier();
    a.level = 9;  // a copy: neither the hero nor the other record changes
    EXPECT_EQ(a.stype, 1);
    EXPECT_EQ(role.getSoldier().level, 2);
    EXPECT_EQ(b.stype, 1);
    EXPECT_EQ(b.level, 2);
    EXPECT_EQ(b.getResource(), "uires/ui_2nd/image/s12.png");
    EXPECT_EQ(Soldier::create(1).level, 0);
    EXPECT_EQ(Soldier::create(1).getData(), nullptr);  // looks for the row of level 0
    EXPECT_EQ(Soldier::create(1).getName(), "");

    EXPECT_EQ(role.getSkillName(), "no find");
    role.setCurrActiveSkill(7);
    EXPECT_EQ(role.getSkillName(), "Cleave");
    EXPECT_EQ(role.getEquipBySite("weapon"), nullptr);
}

TEST_F(RoleTest, HeroWithoutRowGivesDefaultsAndLogs) {
    objects.hero(8, "Stray");
    const Role role = *Role::findById(8);
    EXPECT_EQ(role.getQuality(), 1);
    EXPECT_EQ(role.getGrouthMax(), -1);
    EXPECT_EQ(role.getAdvanceStat(3, "attack"), 0);
    EXPECT_EQ(role.getResource(RESOURCE_TYPE::ICON), "");
    EXPECT_TRUE(role.getYuanFen().empty());
    EXPECT_TRUE(host_.console().contains("hero 8 has no row in role.dat"));
}

TEST_F(RoleTest, ImagesIconsAndQualities) {
    EXPECT_EQ(Role::getResourceByIdAndResType(2, RESOURCE_TYPE::ICON), "uires/ui_3rd/icon/hero/b_icon.png");
    EXPECT_EQ(Role::getResourceByIdAndResType(1, RESOURCE_TYPE::BIG), "uires/ui_3rd/icon/hero/a_big.png");
    EXPECT_EQ(Role::getResourceByIdAndResType(1, RESOURCE_TYPE::WEAPON_ICON_SMALL),
              "uires/ui_2nd/com/panel/common/attack_icon.png");
    EXPECT_EQ(Role::getResourceByIdAndResType(2, RESOURCE_TYPE::WEAPON_ICON_SMALL),
              "uires/ui_2nd/com/panel/common/magic_icon.png");
    EXPECT_EQ(Role::getResourceByIdAndResType(9, RESOURCE_TYPE::ICON), "");
    EXPECT_EQ(Role::getQualityId("orange"), 4);
    EXPECT_EQ(Role::getQualityId("Orange"), 1);
    EXPECT_EQ(Role::getRoleBaseAttrIcon("defence"), "uires/ui_3rd/common/image/icon_denfence.png");
    EXPECT_EQ(Role::getRoleBaseAttrIcon("hit"), "");
    EXPECT_EQ(Role::getSoldierTypeIcoUrl(6), "");
    EXPECT_EQ(Role::GetRoleIcoBgImg(0), "uires/ui_3rd/common/bg/frame_green.png");
    EXPECT_EQ(Role::GetRoleIcoBgImg(5), "uires/ui_3rd/common/bg/frame_red.png");
    EXPECT_EQ(Role::GetRoleIcoCardImg(0), "uires/ui_3rd/common/bg/card_blue.png");
    EXPECT_EQ(Role::GetRoleIcoCardImg(1), "uires/ui_3rd/common/bg/card_green.png");
    EXPECT_EQ(Role::GetRoleAttrIco("defence"), "uires/ui_2nd/com/panel/common/defense_icon.png");
    EXPECT_EQ(Role::GetRoleAttrIco("luck"), std::nullopt);
    EXPECT_EQ(Role::getGrouthData("Green")->get("Max1"), "1");  // texts compare exactly
    EXPECT_EQ(Role::getStrengthData("x"), nullptr);
}

TEST_F(RoleTest, BondListsAreCachedAndFollowTheHeroesAndTheHelperTeam) {
    objects.hero(1, "Warden");
    const std::vector<Fate>& first = Role::getFateData(1);
    // Bond 9 has no row; bond 1 keeps two stats (three stat texts, two descriptions).
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, 1);
    EXPECT_EQ(first[0].stat.size(), 2u);
    EXPECT_EQ(first[0].stat[1].type, "health");
    EXPECT_DOUBLE_EQ(first[0].stat[1].value, 0.2);
    EXPECT_FALSE(first[0].active);

    // Bond 2 needs origin 30: hero 3 in the helper team makes it active and first.
    host_.player().setHelperTeamByJsonStr(R"({"1": 3, "2": 0})");
    const std::vector<Fate>& second = Role::getFateData(1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second[0].id, 2);
    EXPECT_TRUE(second[0].active);
    // Obtaining a hero of origin 20 activates bond 1 too.
    objects.hero(2, "Archer");
    EXPECT_TRUE(Role::getFateData(1)[1].active);
    EXPECT_EQ(Role::getAllRolesOriginId(), (std::set<std::string>{"10", "20"}));
    host_.player().setHelperTeamByJsonStr("[0, 3]");  // a list holds the slots in order
    EXPECT_EQ(Role::getAllHelperRolesOriginId(), std::set<std::string>{"30"});
    // The lists live for the whole run: a reload of the module keeps them.
    Role::load();
    EXPECT_EQ(&Role::getFateData(1), &first);

    // Helper bonds: "2,1" and "7,3" make bonds (the malformed entry has no bond row).
    const std::vector<Fate>& helper = Role::getAsHelpFateData(1);
    ASSERT_EQ(helper.size(), 2u);
    EXPECT_EQ(helper[0].fateRid, 2);  // hero 2 is owned
    EXPECT_TRUE(helper[0].active);
    EXPECT_FALSE(helper[1].active);
}

TEST_F(RoleTest, PieceCountReadsTheDebrisMaterial) {
    objects.material(1001, 7);
    EXPECT_EQ(Role::getPieceCount(1), 0);  // keyed view: the later row of Id 1 has no debris
    EXPECT_EQ(Role::getPieceCount(2), 0);  // the player holds none of 1002
    objects.material(1002, 4);
    EXPECT_EQ(Role::getPieceCount(2), 4);
    EXPECT_EQ(Role::getPieceCount(9), 0);
}

TEST_F(RoleTest, OrderedHeroesAreComputedOncePerChangeOfTheHeroes) {
    // Fight force 4 x attack.
    auto attack = [](double a) {
        host::headless::Attributes base;
        base.attack = a;
        return base;
    };
    table("fate.dat", "Id\tFateRid\tStat\tDesc\n");
    objects.hero(1, "a", attack(25));
    objects.hero(2, "b", attack(75));
    objects.hero(3, "c", attack(25));
    auto ids = [] {
        std::vector<std::int64_t> out;
        for (const Role& r : Role::getRolesWithSort()) out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{2, 1, 3}));  // ties keep the host's order
    EXPECT_EQ(Role::findById(2)->getFightForce(), 300);

    // A change the list cannot see stays until the heroes are said to have changed.
    host_.objectStore().catalog().roles[3].base.attack = 125;
    Role::clearAttrCachePool(3);
    EXPECT_EQ(ids().front(), 2);
    Role::heroesChanged();
    EXPECT_EQ(ids().front(), 3);
    // A new hero changes the host's id list.
    objects.hero(4, "d", attack(225));
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{4, 3, 2, 1}));
    // A setter counts as a change, and so does an attribute update.
    host_.objectStore().catalog().roles[1].base.attack = 250;
    Role::clearAttrCachePool(1);
    Role::findById(1)->setLevel(2);
    EXPECT_EQ(ids().front(), 1);
    host_.objectStore().catalog().roles[2].base.attack = 300;
    Role::findById(2)->updateAttrByType("base_origin");
    EXPECT_EQ(ids().front(), 2);
}

TEST_F(RoleTest, BestSpareEquipmentMustBeatTheWornPiece) {
    table("equips.dat",
          "Id\tSlot\tGemHoleNum\tQuality\tShowLv\tClassLimit\n"
          "1\tweapon\t1\t2\t5\t1\n2\tweapon\t1\t2\t5\t1\n3\tweapon\t1\t3\t1\t1,2\n4\that\t4\t5\t9\t1\n"
          "5\tweapon\t4\t5\t9\t4,5\n");
    objects.hero(1, "Warden");
    objects.equipment(500, 1, "weapon", 0, 1);  // worn by hero 1
    objects.equipment(501, 2, "weapon");        // ties the worn piece
    objects.equipment(502, 4, "hat");
    objects.equipment(505, 5, "weapon");  // the best, but not for troop type 1
    const Role role = *Role::findById(1);
    host_.objectStore().role(1)->setEquipIdByType("weapon", 500);
    EXPECT_EQ(role.getMaxEquipObj("weapon"), nullptr);

    objects.hero(2, "Other");
    objects.equipment(503, 3, "weapon", 0, 2);  // better, but worn by another hero
    EXPECT_EQ(role.getMaxEquipObj("weapon"), nullptr);
    objects.equipment(504, 3, "weapon");
    ASSERT_NE(role.getMaxEquipObj("weapon"), nullptr);
    EXPECT_EQ(role.getMaxEquipObj("weapon")->GetID(), 504);
    EXPECT_EQ(role.getMaxEquipObj("hat")->GetID(), 502);  // empty slot: any spare piece
}

}  // namespace
}  // namespace vestrano
