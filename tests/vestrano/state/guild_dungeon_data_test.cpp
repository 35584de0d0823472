/*
 * Runs the legion dungeon and dungeon shop stores against small tables held in memory. SetUp()
 * installs the file service, fills it with battle and monster tables, then loads the game data and
 * both stores. The tests then feed in server replies as JSON or query the tables by battle and
 * chapter id. Ids with no row are queried too, which fixes what the lookups return for them.
 */
#include "vestrano/state/guild_dungeon_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace legion_duplicate_data_test {

using D = LegionDuplicateData;

class LegionDuplicateDataTest : public testing::SystemTest {
protected:
    void SetUp() override {
        // The file service is swapped before the loads below, so tables read from then on come
        // from files.
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("legionduplicatebattles.dat",
                  "battles\nId\tBattle\tPos0\tPos1\tPos2\tPos3\tPos4\tPos5\tPos6\tPos7\tPos8\n"
                  "11\t1\t1001\t0\t\tx\t0\t0\t0\t0\t0\n"
                  "12\t1\t1002\t1001\t0\t0\t0\t0\t0\t0\t0\n"
                  "13\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1003\n"
                  "21\t2\t1001\t0\t0\t0\t0\t0\t0\t0\t0\n");
        files.put("monsters.dat", "monsters\nId\tHealth\n1001\t1200\n1002\t800\n");
        GameData::load();
        D::load();
        LegionDuplicateShopData::load();
    }
    testing::MemoryFiles files;
};

TEST_F(LegionDuplicateDataTest, ReplyDataFillsTheDungeonStore) {
    D::setLegionDuplicateData(json::decode(
        R"({"progress": "12", "legion_duplicate": {"count": 2, "hurt": 5000, "pass_count": 1,
            "pass_got": {"1": 1, "2": 0}, "cash": 10, "cash_count": 1, "hurt_got": {"3": 0, "1": 1, "2": 0}}})"));
    const D& d = D::getLegionDuplicateData();
    // The reply carries progress as the text "12", and the store holds it as a number.
    EXPECT_EQ(d.progress, 12);
    EXPECT_EQ(d.hurt, 5000);
    ASSERT_EQ(d.hurt_got.size(), 3u);
    // The reply lists ids 3, 1 and 2, but the store gives them in rising order, so index 0 is id 1
    // and index 2 is id 3.
    EXPECT_EQ(d.hurt_got[0].id, 1);
    EXPECT_EQ(d.hurt_got[0].got, 1);
    EXPECT_EQ(d.hurt_got[2].id, 3);
    // Both entries of pass_got count, including "2", whose value is 0.
    EXPECT_EQ(D::getPassGotNum(), 2u);
    EXPECT_EQ(d.score, 0);

    D::setLegionDuplicateData(json::decode(R"({"progress": 13})"));  // no dungeon record: kept
    EXPECT_EQ(d.progress, 12);
}

TEST_F(LegionDuplicateDataTest, ChapterLookups) {
    EXPECT_EQ(D::getChapterData(1).size(), 3u);
    EXPECT_EQ(D::getChapterMaxId(1), 13);
    EXPECT_EQ(D::getChapterMaxId(5), 0);
    EXPECT_EQ(D::getMaxChapterId(), 2);
    EXPECT_EQ(D::getProgressInChapterId(12), 1);
    // Positions count from 0 within the chapter: chapter 1 holds 11, 12 and 13, so 12 is at 1. For
    // the unknown 99 below, the highest chapter is 2, whose single row 21 gives 1.
    EXPECT_EQ(D::getProgressPos(12), 1);
    EXPECT_EQ(D::getProgressPos(13), 2);
    EXPECT_EQ(D::getProgressPos(99), 1);  // outside the table: the highest chapter's row count
}

TEST_F(LegionDuplicateDataTest, MonsterHealthCountsOnlyCellsHoldingAMonster) {
    EXPECT_EQ(D::getDefTotalBlood(11), 1200);  // 1001, 0, empty and "x"
    EXPECT_EQ(D::getDefTotalBlood(12), 2000);
    EXPECT_EQ(D::getDefTotalBlood(13), 0);  // monster 1003 has no row
    EXPECT_EQ(D::getDefTotalBlood(77), 0);
    // The second argument is the Pos column counted from 0. Row 12 has 1001 in Pos1, hence 1200,
    // and 0 in Pos2, hence 0.
    EXPECT_EQ(D::getDefBlood(12, 1), 1200);
    EXPECT_EQ(D::getDefBlood(12, 2), 0);
    EXPECT_EQ(D::getDefBlood(77, 0), 0);
}

TEST_F(LegionDuplicateDataTest, ShopGoodsAreSortedById) {
    LegionDuplicateShopData::setLegionDuplicateShopData(
        json::decode(R"({"cash": 40, "legion_duplicat_shop": {"count": 3, "goods": {"12": 1, "5": 0, "x": 2}}})"));
    const auto& goods = LegionDuplicateShopData::getGoodsTab();
    // The key "x" is not a number and is dropped, leaving two goods. The order is numeric: sorted
    // as text, "12" would come before "5".
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].id, 5);
    EXPECT_EQ(goods[1].id, 12);
    EXPECT_EQ(goods[1].got, 1);
    EXPECT_EQ(LegionDuplicateShopData::getCount(), 3);
    EXPECT_EQ(LegionDuplicateShopData::getLegionDuplicateShopData().cash, 40);
    LegionDuplicateShopData::setGoodsTab({});
    EXPECT_TRUE(LegionDuplicateShopData::getGoodsTab().empty());
}

}  // namespace
}  // namespace vestrano
