/*
 * Drives Equip through small tables and pieces registered with the host, checking how table rows
 * and host state combine into stats. SetUp installs the tables, piece() registers a piece and
 * returns a handle to it, and the tests compare its getters with figures worked out by hand.
 * Owner, god id and star live in the host, so handles to one id agree, while names, slots, limits
 * and washing factors come from the rows. Tests that wear pieces or sum attributes also register
 * heroes or gems before asking.
 */
#include "vestrano/state/equip.h"

#include <gtest/gtest.h>

#include <limits>

#include "object_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/state/role.h"
#include "vestrano/features/bag/bag_cell_pool.h"

namespace vestrano {
namespace equip_test {

class EquipTest : public testing::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        // The rows carry edge cases: mail has no Url, two BaseStat pairs and a quoted ClassLimit,
        // and Odd has a slot outside the known six and a BaseStat without a colon.
        table("equips.dat",
              "Id\tName\tSlot\tQuality\tShowLv\tLevelLimit\tUrl\tGemHoleNum\tBaseStat\tWashMod\tClassLimit\tEquipShowMod\n"
              "1\tBlade\tweapon\t4\t10\t20\tequip/blade.png\t2\tattack:120\t1.1\t1,2,3,4,5\t3\n"
              "2\tMail\tarmor\t5\t12\t1\t\t4\thealth:50,attack:30\t2\t\"1,2,3\"\t1\n"
              "3\tHelm\that\t1\t1\t1\tequip/helm.png\t1\tdefence:20\t1\t4,5\t0\n"
              "4\tOdd\tring\t0\t1\t1\tx.png\t0\tpower\t1\t1\t0\n");
        table("equipextrastat.dat", "Id\tAttack\tMagic\tHealth\tQuality\n7\t100\t40\t55\t3\n");
        table("gem.dat", "Id\tName\tKey\tValue\n101\tA1\tattack\t10\n203\tH3\thealth\t25\n305\tA5\tattack\t7\n");
        table("role.dat", "Id\tSoldier\n1\t4\n2\t2\n");
        // Row 9 lists three stats and three colours but only two descriptions, and the stat of row
        // 8 has no value, so both show which stats are dropped.
        table("godequip.dat",
              "Id\tStat\tDesc\tColor\n"
              "9\tgodcritvalue:0.05,attack:0.1,defence:0.2\tCrit,Force\tred,orange,white\n"
              "8\tgodblock\tNothing\twhite\n");
        table("godequipLevel.dat", "Star\tExp\n1\t10\n2\t20\n3\t40\n");
        std::string strength = "Level\tCost\n";
        for (int lv = 1; lv <= 60; ++lv) strength += std::to_string(lv) + "\t" + std::to_string(lv * 10) + "\n";
        table("equipstrength.dat", strength);
    }

    // A piece with extra attribute 7 and the given gems in holes 1 to 4.
    Equip piece(std::int64_t eid, std::int64_t tableId, std::int64_t owner, std::array<std::int64_t, 4> gems = {}) {
        // Every piece is registered as a weapon whatever its table row says, so a slot answer such
        // as 5 for mail can only come from the row's Slot.
        auto object = objects.equipment(eid, tableId, "weapon", 0, owner);
        object->SetAttrID(7);
        for (int hole = 1; hole <= 4; ++hole) object->setGemIdByPos(hole, gems[std::size_t(hole - 1)]);
        // The lookup has to come after the registration: it gives an empty optional for an unknown
        // id, and dereferencing that is undefined.
        return *Equip::findById(eid);
    }
};

TEST_F(EquipTest, FindsOnlyOwnedPiecesAndSharesTheHostState) {
    EXPECT_FALSE(Equip::findById(77).has_value());
    const Equip a = piece(500, 1, 0);
    // A second lookup makes a separate handle; the owner and god id written through a are read
    // back through b, so neither handle keeps its own copy.
    const Equip b = *Equip::findById(500);
    a.setOwnerId(2);
    a.setGodID(9);
    EXPECT_EQ(b.getOwnerId(), 2);
    EXPECT_EQ(b.getGodID(), 9);
    EXPECT_EQ(b.getGodEquipData()->get("Desc"), "Crit,Force");
    EXPECT_EQ(b.getExtraData()->get("Quality"), "3");

    // A piece's strengthening level never reads back.
    a.setStrengthLevel(7);
    EXPECT_EQ(b.getStrengthLevel(), 0);

    // The star goes to the host and the bag cell redraws it.
    host_.layouts().add(BagItemPool::kEquipLayout,
                        host::parseJsonText(R"({"kind": "Layout", "name": "cell", "children": [{"kind": "ImageView",
                          "name": "grid_img", "children": [{"kind": "ImageView", "name": "icon_img"},
                          {"kind": "Label", "name": "name_label"}, {"kind": "Label", "name": "star_label"}]}]})"));
    // The cell is created and fetched before the star changes, so its label can read 3 only if
    // setGodStar redraws an existing cell.
    BagItemPool::instance().createEquipItem(500);
    const host::Widget cell = BagItemPool::instance().equipCell(500);
    a.setGodStar(3);
    EXPECT_EQ(b.getGodStar(), 3);
    EXPECT_EQ(cell.getChildByName("star_label").getText(), "3");
}

TEST_F(EquipTest, RowValuesSlotOrderAndLooks) {
    const Equip blade = piece(500, 1, 0);
    EXPECT_EQ(blade.getName(), "Blade");
    EXPECT_EQ(blade.getLevel(), 10);
    EXPECT_EQ(blade.getLimitLevel(), 20);
    EXPECT_EQ(blade.getGemsHoleNum(), 2);
    EXPECT_EQ(blade.getCosplayWeight(), 3);
    EXPECT_EQ(blade.getTypeID(), 6);
    EXPECT_EQ(blade.getFrameUrl(), "uires/ui_3rd/common/bg/frame_orange.png");
    EXPECT_EQ(blade.getResource(), "uires/ui_3rd/icon/equip/blade.png");
    EXPECT_EQ(blade.getCount(), 1);

    const Equip mail = piece(501, 2, 0);
    EXPECT_EQ(mail.getTypeID(), 5);
    EXPECT_EQ(mail.getResource(), "uires/ui_3rd/icon/default_icon.png");  // empty Url
    // Red is the colour of quality 5, and its frame.
    EXPECT_EQ(mail.getQuality(), 5);
    EXPECT_EQ(mail.getFrameUrl(), "uires/ui_3rd/common/bg/frame_red.png");
    EXPECT_EQ(piece(502, 3, 0).getTypeID(), 2);
    EXPECT_EQ(piece(503, 4, 0).getTypeID(), 0);  // a slot outside the six

    const Equip lost = piece(504, 99, 0);
    EXPECT_EQ(lost.getData(), nullptr);
    EXPECT_EQ(lost.getType(), "not find");
    EXPECT_EQ(lost.getTypeID(), 0);
    EXPECT_EQ(lost.getName(), "");
    EXPECT_EQ(lost.calculateAttrByType("attack"), 0);

    const std::pair<double, host::Color> colours[] = {
        {5, COLOR_TYPE::RED},     {4, COLOR_TYPE::ORANGE}, {3, COLOR_TYPE::PURPLE}, {2, COLOR_TYPE::BLUE},
        {1, COLOR_TYPE::GREEN},   {0, COLOR_TYPE::WHITE},  {6, COLOR_TYPE::WHITE},  {2.5, COLOR_TYPE::WHITE},
    };
    // Only the exact values 1 to 5 have a colour of their own; 0, 6 and the fractional 2.5 fall
    // back to white.
    for (const auto& [quality, colour] : colours) EXPECT_EQ(Equip::getColorByQuality(quality), colour) << quality;
    EXPECT_EQ(Equip::getFrameUrlByQuality(1), "uires/ui_3rd/common/bg/frame_green.png");
    EXPECT_EQ(Equip::getFrameUrlByQuality(3), "uires/ui_3rd/common/bg/frame_purple.png");
    EXPECT_EQ(Equip::getFrameUrlByQuality(5), "uires/ui_3rd/common/bg/frame_red.png");  // red pieces have a frame
    EXPECT_EQ(Equip::getFrameUrlByQuality(0), "");
    EXPECT_EQ(Equip::getFrameUrlByQuality(6), "");
    EXPECT_EQ(Equip::getDataById(3, "Slot"), std::optional<std::string>("hat"));
    EXPECT_EQ(Equip::getDataById(3, "Nope"), std::nullopt);
    EXPECT_EQ(Equip::getDataById(99, "Slot"), std::nullopt);
}

TEST_F(EquipTest, GemsCountEveryHoleAndDecodeTheHostList) {
    const Equip mail = piece(500, 3, 0, {0, 0, 0, 203});  // one open hole, a gem in hole 4
    EXPECT_EQ(mail.getGemsHoleNum(), 1);
    // GemHoleNum limits neither the count nor the list: the gem in hole 4 counts with one hole
    // open, and empty holes are listed with id 0.
    EXPECT_EQ(mail.getGemNum(), 1);
    EXPECT_EQ(mail.getGemsID(), (std::map<int, std::int64_t>{{1, 0}, {2, 0}, {3, 0}, {4, 203}}));
}

TEST_F(EquipTest, ExtraStatsAreTheCeilingOfTheDoubleProduct) {
    const Equip blade = piece(500, 1, 0);  // WashMod 1.1
    // 100 x 1.1 lands a hair above 110 in double precision: it shows 111.
    EXPECT_EQ(blade.getExtraStat("attack").value, 111);
    EXPECT_EQ(blade.getExtraStat("attack").name, "E_STR_ATTR_ATTACK_NAME");
    EXPECT_EQ(blade.getExtraStat("magic").value, 44);  // exactly 44
    EXPECT_EQ(blade.getExtraStat("health").value, 61);  // 60.500000000000007
    EXPECT_EQ(blade.getExtraStat("health").name, "E_STR_ATTR_SOLDIER_NAME");
    EXPECT_EQ(blade.getExtraStat("defence").value, 0);
    EXPECT_EQ(blade.getExtraStat("defence").name, "no find");
    EXPECT_EQ(blade.getExtraQuality(), 3);
    const Equip mail = piece(501, 2, 0);  // WashMod 2: exact
    EXPECT_EQ(mail.getExtraStat("attack").value, 200);
    mail.setAttrID(8);  // no extra row
    EXPECT_EQ(mail.getExtraStat("attack").value, 0);
    EXPECT_EQ(mail.getExtraQuality(), 0);
}

TEST_F(EquipTest, ContributionJoinsMainStatWearerExtraAndGems) {
    objects.hero(1, "Strategist");  // troop type 4
    objects.hero(2, "Spear");       // troop type 2
    objects.gem(101, 1);
    objects.gem(203, 1);
    // Gem 305 is socketed but not held: it adds nothing.
    const Equip worn = piece(500, 1, 1, {101, 203, 305, 101});
    // The sum is 184: main stat 120, Magic 40 x 1.1 = 44 because hero 1 has troop type 4, and gem
    // 101 twice, from holes 1 and 4 although GemHoleNum is 2.
    EXPECT_EQ(worn.getAttack(), 120 + 44 + 10 + 10);  // strategy troops take the washed Magic
    worn.setOwnerId(2);
    // Hero 2 has troop type 2, so the washed Attack of 111 takes the place of Magic: 120 + 111 +
    // 20 = 251.
    EXPECT_EQ(worn.getAttack(), 120 + 111 + 20);
    worn.setOwnerId(0);
    EXPECT_EQ(worn.getAttack(), 120 + 20);  // unworn: no extra part
    EXPECT_EQ(worn.getHealth(), 61 + 25);   // the washed Health counts worn or not
    EXPECT_EQ(worn.getDefence(), 0);
    EXPECT_EQ(worn.calculateAttrByType("magic"), 44);

    // Only the first BaseStat pair counts.
    const Equip mail = piece(501, 2, 0);
    EXPECT_EQ(mail.calculateAttrByType("health"), 50 + 110);  // the washed Health, 55 x 2
    // The row's second pair, attack:30, is passed over, and an unworn piece adds no extra attack,
    // so nothing is left.
    EXPECT_EQ(mail.getAttack(), 0);
    EXPECT_EQ(piece(502, 3, 0).getDefence(), 20);

    // The host asks by name; an id the player lacks gives 0.
    EXPECT_EQ(host::entries().call("getEquipAttrById", Json::array({502, "defence"})), 20);
    EXPECT_EQ(host::entries().call("getEquipAttrById", Json::array({999, "defence"})), 0);
}

TEST_F(EquipTest, MainStatNamesAndSuitability) {
    const auto blade = Equip::getDataById(1);
    const auto mail = Equip::getDataById(2);
    struct Case {
        std::string stat;
        RowPtr row;
        std::int64_t value;
        std::string name;
    };
    // The row goes in beside the text because the name of attack depends on ClassLimit: with 4 or
    // 5 allowed it is the magic name, with 1,2,3 the attack name. A number too large for 64 bits
    // is held at the maximum instead of wrapping.
    const Case cases[] = {
        {"attack:120", blade, 120, "E_STR_ATTR_MAGIC_NAME"},  // type 4 or 5 allowed
        {"attack:30", mail, 30, "E_STR_ATTR_ATTACK_NAME"},    // quoted 1,2,3
        {"health:50,attack:30", mail, 50, "E_STR_ATTR_SOLDIER_NAME"},
        {"defence:20", mail, 20, "E_STR_ATTR_DEFENSE_NAME2"},
        {"critdamage:9", mail, 9, "E_STR_ATTR_CRITICAL_NAME"},
        {"miss:3", mail, 3, "E_STR_ATTR_DODGE_NAME"},
        {"block:4", mail, 4, "E_STR_ATTR_BLOCK_NAME"},
        {"hit:4", mail, 0, "no find"},
        {"power", mail, 0, "no find"},
        {"block:99999999999999999999", mail, std::numeric_limits<std::int64_t>::max(), "E_STR_ATTR_BLOCK_NAME"},
    };
    for (const Case& c : cases) {
        const EquipStat stat = Equip::getBaseStatDescAndValue(c.stat, c.row);
        EXPECT_EQ(stat.value, c.value) << c.stat;
        EXPECT_EQ(stat.name, c.name) << c.stat;
        // A stat without a name shows no line ("no find +0" never reaches a screen).
        EXPECT_EQ(stat.line(), c.name == "no find" ? "" : c.name + " +" + std::to_string(c.value)) << c.stat;
    }
    EXPECT_EQ(piece(500, 1, 0).getBaseStat().value, 120);

    const Equip mailPiece = piece(501, 2, 0);
    // Suitability goes by the role table: this test registers no hero, yet the Soldier values 4
    // and 2 of roles 1 and 2 decide the result against ClassLimit 1,2,3.
    EXPECT_TRUE(mailPiece.isSuit(0));   // nobody
    EXPECT_TRUE(mailPiece.isSuit(2));   // troop type 2 in the quoted list
    EXPECT_FALSE(mailPiece.isSuit(1));  // troop type 4
    EXPECT_FALSE(mailPiece.isSuit(9));  // no role row
}

TEST_F(EquipTest, WearingNeedsTheRowTheLevelTheHeroAndItsTroopType) {
    objects.hero(1, "Strategist");
    objects.hero(2, "Spear");
    // The level moves one step across the blade's LevelLimit: 19 against 20 refuses and 20 against
    // 20 allows, so reaching the limit is enough.
    player().level = 19;
    EXPECT_FALSE(Equip::canWear(1, 2));  // LevelLimit 20
    player().level = 20;
    EXPECT_TRUE(Equip::canWear(1, 2));
    EXPECT_TRUE(Equip::canWear(2, 2));
    EXPECT_FALSE(Equip::canWear(2, 1));   // troop type 4 not in 1,2,3
    EXPECT_FALSE(Equip::canWear(1, 3));   // not owned
    EXPECT_FALSE(Equip::canWear(99, 2));  // no row
}

TEST_F(EquipTest, GodStatsStrengtheningAndStarTables) {
    const auto stats = Equip::getGodStatById(9);
    ASSERT_TRUE(stats.has_value());
    ASSERT_EQ(stats->size(), 2u);  // the third stat has no description
    EXPECT_EQ((*stats)[0].type, "godcritvalue");
    EXPECT_DOUBLE_EQ((*stats)[0].value, 0.05);
    EXPECT_EQ((*stats)[0].desc, "Crit");
    EXPECT_EQ((*stats)[0].color, "red");
    EXPECT_EQ((*stats)[1].type, "attack");
    EXPECT_EQ((*stats)[1].color, "orange");
    // An existing row whose stats are all dropped gives an empty list, while an id without a row
    // gives no list at all.
    EXPECT_TRUE(Equip::getGodStatById(8)->empty());  // a stat without a colon is dropped
    EXPECT_FALSE(Equip::getGodStatById(1).has_value());

    EXPECT_EQ(Equip::getStrengthenMaxLv(), 60);
    EXPECT_EQ(Equip::getGodStarMaxLv(), 3);
    // A level above the table is held at the last row, so 99 gives level 60, but 0 gives null
    // instead of the first row.
    EXPECT_EQ(Equip::getStrengthenDataByLv(99)->get("Level"), "60");
    EXPECT_EQ(Equip::getStrengthenDataByLv(7)->get("Cost"), "70");
    EXPECT_EQ(Equip::getStrengthenDataByLv(0), nullptr);
}

TEST_F(EquipTest, BestPieceComesFromTheHostWithTheHeroFirst) {
    objects.hero(1, "Strategist");
    // The host ranks by its own figures, kept per table id.
    objects.equipment(600, 11, "weapon", 10);
    objects.equipment(601, 12, "weapon", 30);
    objects.equipment(602, 13, "weapon", 50, 1);  // worn
    objects.equipment(603, 14, "hat", 90);
    // Piece 602 has the highest weapon figure, 50, but is worn, and 603 is a hat, so 601 with 30
    // beats 600 with 10.
    EXPECT_EQ(Equip::GetBestEquipIDFromBag("weapon", 1), 601);
    // With no shoes in the bag the returned id matches no piece, so a caller has to look it up
    // before using it.
    EXPECT_FALSE(Equip::findById(Equip::GetBestEquipIDFromBag("shoes", 1)).has_value());
}

}  // namespace
}  // namespace vestrano
