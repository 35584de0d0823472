/*
 * Checks monster table lookups by id and column, and the cached monster count. SetUp() loads the
 * module before the table is written, and the lookups still find the rows.
 */
#include "vestrano/state/monster.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"

namespace vestrano {
namespace monster_test {

class MonsterTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        MonsterModule::load();
        table("monsters.dat", "Id\tName\tQuality\tURL", "1001\tWolf\t2\tm/wolf_big.png\n1002\tBear\tstrong\t\n1001\tWolf\t3\tm/wolf_big.png\n");
    }
};

TEST_F(MonsterTest, LookupsGiveTheCellOrTheDefaultWithALogLine) {
    EXPECT_TRUE(host_.console().contains("monster reloaded"));
    EXPECT_EQ(loadMonsterProfileString(1001, "URL"), "m/wolf_big.png");
    EXPECT_EQ(loadMonsterProfileInt(1001, "Quality"), 3);  // the later row of an id wins
    EXPECT_EQ(loadMonsterProfileString(1002, "URL"), "");
    // Clearing the console lets the check below compare the complete list of messages from these
    // three lookups.
    host_.console().clear();
    EXPECT_EQ(loadMonsterProfileString(4040, "Name"), "");
    // Bear's Quality is the word "strong", which gives 0 and the same log line as a missing
    // column.
    EXPECT_EQ(loadMonsterProfileInt(1002, "Quality"), 0);
    EXPECT_EQ(loadMonsterProfileInt(1001, "Soldier"), 0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Name does not exist", "Quality does not exist", "Soldier does not exist"}));
}

TEST_F(MonsterTest, TheCountIsOfDistinctIdsAndKeptUntilReload) {
    // Three rows but two ids, since 1001 appears twice.
    EXPECT_EQ(getMonsterItemCount(), 2);
    GameData::instance().purge();
    table("monsters.dat", "Id\tName", "1001\tWolf\n");
    // Even with the table purged and replaced, the count stays 2 until load() runs again.
    EXPECT_EQ(getMonsterItemCount(), 2);
    MonsterModule::load();
    EXPECT_EQ(getMonsterItemCount(), 1);
}

}  // namespace
}  // namespace vestrano
