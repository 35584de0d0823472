/*
 * Tests the story chapter store, which joins chapter and battle tables with the progress the
 * server reports. SetUp() writes the tables to memory, loads the game data and the store, then
 * calls init(), after which the chapters are there to read. Most tests then pass a reply to
 * parseData and check the chapters, chests, remaining tries and the current and next battle.
 */
#include "vestrano/state/hero_story_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace role_story_data_test {

class RoleStoryDataTest : public testing::SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("global.dat", "globals\nId\tKey\tValue\n1\tRoleStoryFree\t3\n");
        files.put("rolestory.dat", "chapters\nId\tName\n1\tOne\n2\tTwo\n3\tEmpty\n");
        std::string battles = "battles\nId\tBattle\n";
        // Battles 1 to 5 belong to chapter 1 and 6 to 10 to chapter 2, which leaves chapter 3 with
        // none.
        for (int i = 1; i <= 10; ++i) battles += std::to_string(i) + "\t" + (i <= 5 ? "1" : "2") + "\n";
        battles += "11\t9\n";  // names no chapter
        files.put("rolestorybattles.dat", battles);
        GameData::load();
        RoleStoryData::load();
        RoleStoryData::init();
    }
    // Chapter numbers start at 1 and match the table order, so n must be from 1 to 3. A 0 would
    // wrap to a huge index in the cast.
    static StoryChapter& chapter(int n) { return RoleStoryData::getData()[std::size_t(n - 1)]; }
    testing::MemoryFiles files;
};

TEST_F(RoleStoryDataTest, ChaptersAreBuiltFromTheTables) {
    ASSERT_EQ(RoleStoryData::getData().size(), 3u);
    EXPECT_EQ(chapter(1).battles.size(), 5u);
    EXPECT_EQ(chapter(2).maxProgress, 5);
    // A chapter without battles has no maximum at all, which is different from a maximum of 0.
    EXPECT_EQ(chapter(3).maxProgress, std::nullopt);
    // The starting number of tries is the RoleStoryFree value from global.dat, here 3.
    EXPECT_EQ(RoleStoryData::getLeftTimes(4), 3);
    EXPECT_EQ(RoleStoryData::getLeftTimes(11), 0);  // no chapter lists it
}

TEST_F(RoleStoryDataTest, ProgressMarksEarlierChaptersCompleteAndTheCurrentOnePartly) {
    // A process of 7 means battles 1 to 7 are passed: all five of chapter 1, and 6 and 7 of
    // chapter 2, so its progress is 2. The stat entries are tries used, taken from the 3 free
    // ones: battle 3 gives 3 - 5, held at 0, battle 6 gives 3 - 1 = 2, and battle 7, not listed,
    // keeps 3.
    RoleStoryData::parseData(json::decode(R"({"process": "7", "stat": {"3": 5, "6": 1}, "role_reward": {}})"));
    EXPECT_EQ(chapter(1).curProgress, 5);
    EXPECT_EQ(chapter(1).openBox, 1);  // complete: the chest can be claimed
    EXPECT_EQ(chapter(2).curProgress, 2);
    EXPECT_TRUE(chapter(2).battles[1].passed);
    EXPECT_FALSE(chapter(2).battles[2].passed);
    EXPECT_EQ(chapter(2).openBox, 0);
    EXPECT_EQ(chapter(3).openBox, 0);  // no battles: never complete by itself
    EXPECT_EQ(RoleStoryData::getLeftTimes(3), 0);  // never below 0
    EXPECT_EQ(RoleStoryData::getLeftTimes(6), 2);
    EXPECT_EQ(RoleStoryData::getLeftTimes(7), 3);
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 7);
    EXPECT_EQ(RoleStoryData::getCurPassedCid(), 2);
    EXPECT_EQ(RoleStoryData::getCurPassingBid(), 8);
    EXPECT_EQ(RoleStoryData::getCurPassingCid(), 2);
    EXPECT_EQ(RoleStoryData::getBuyTimes(), 0);

    // The server's chest state wins over the earned one; buy_count when present.
    RoleStoryData::parseData(json::decode(R"({"process": 7, "role_reward": {"1": 2}, "buy_count": 2})"));
    EXPECT_EQ(chapter(1).openBox, 2);
    EXPECT_EQ(RoleStoryData::getBuyTimes(), 2);
}

TEST_F(RoleStoryDataTest, NoProgressTouchesOnlyTheListedChests) {
    // The chest state may arrive as text: "1" is stored as 1. Chest 8 matches no chapter.
    RoleStoryData::parseData(json::decode(R"({"process": 0, "role_reward": {"2": "1", "8": 1}})"));
    EXPECT_EQ(chapter(1).curProgress, 0);
    EXPECT_EQ(chapter(1).openBox, 0);
    EXPECT_EQ(chapter(2).openBox, 1);
    EXPECT_EQ(RoleStoryData::getCurPassedCid(), 0);
    EXPECT_EQ(RoleStoryData::getCurPassingBid(), 1);
}

TEST_F(RoleStoryDataTest, AfterTheLastBattleThereIsNoNextOne) {
    RoleStoryData::parseData(json::decode(R"({"process": 11})"));
    // Battle 11 is the last row, so both "passing" getters return -1. The passed chapter is still
    // 9, although no chapter has that id, so callers can't assume it is found in getData().
    EXPECT_EQ(RoleStoryData::getCurPassingBid(), -1);
    EXPECT_EQ(RoleStoryData::getCurPassingCid(), -1);
    EXPECT_EQ(RoleStoryData::getCurPassedCid(), 9);
}

TEST_F(RoleStoryDataTest, SettersAndBadInput) {
    RoleStoryData::setLeftTimes(2, 7);
    // Battle 99 is in no chapter, and setting its tries leaves the other battles as they were.
    RoleStoryData::setLeftTimes(99, 7);
    EXPECT_EQ(RoleStoryData::getLeftTimes(2), 7);
    RoleStoryData::setBoxStatus(2, 2);
    RoleStoryData::setBoxStatus(5, 2);
    EXPECT_EQ(chapter(2).openBox, 2);
    EXPECT_TRUE(host_.console().contains("RoleStoryData:setBoxStatus: no chapter 5"));

    RoleStoryData::parseData(json::decode(R"([1, 2])"));  // not a record: the store stays
    EXPECT_EQ(RoleStoryData::getLeftTimes(2), 7);
    EXPECT_TRUE(host_.console().contains("RoleStoryData:parseData: not a record"));
}

}  // namespace
}  // namespace vestrano
