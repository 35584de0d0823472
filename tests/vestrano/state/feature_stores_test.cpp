// The small feature stores: what they take, and which of them survive a second start-up.
#include <gtest/gtest.h>

#include "vestrano/state/dragon_data.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/state/gauntlet_data.h"
#include "vestrano/state/patrol_data.h"
#include "vestrano/state/protect_data.h"
#include "vestrano/state/hero_story_data.h"
#include "vestrano/state/hero_shop_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/app/module_table.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace feature_stores_test {

// Puts files in memory under the system and leaves start-up to each test, since one loads single
// stores and the other boots everything.
class FeatureStoresTest : public testing::SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        // The table reader skips the first line, so the header has to come second.
        files.put("rolestory.dat", "chapters\nId\tName\n1\tOne\n");
        files.put("rolestorybattles.dat", "battles\nId\tBattle\n1\t1\n");
    }
    testing::MemoryFiles files = testing::MemoryFiles().withStartupTables();
};

TEST_F(FeatureStoresTest, StoresTakeTheirServerRecords) {
    // Nothing has booted the system here, so the stores used below are loaded by hand before their
    // first use.
    OneRideData::load();
    ProtectData::load();
    DragonData::load();
    ShopRoleData::load();
    GetGoldData::load();

    // Values are converted field by field: the text "4" gives 4, 1.0 gives 1, and the text "x" and
    // the absent food_times give 0.
    OneRideData::setData(json::decode(R"({"progress": "4", "teamId": 2, "free_times": 1.0, "num": "x"})"));
    const OneRideData& ride = OneRideData::getData();
    EXPECT_EQ(ride.progress, 4);
    EXPECT_EQ(ride.teamId, 2);
    EXPECT_EQ(ride.free_times, 1);
    EXPECT_EQ(ride.num, 0);
    EXPECT_EQ(ride.food_times, 0);
    OneRideData::setData(json::decode("7"));  // wrong shape: kept
    EXPECT_EQ(ride.progress, 4);
    // Null sets the progress to 0, unlike a record of the wrong shape, which leaves it at 4; ride
    // is a reference, so it sees both.
    OneRideData::setProgress(Json());
    EXPECT_EQ(ride.progress, 0);

    ProtectData::setData(json::decode(R"({"count": 3})"));
    EXPECT_EQ(ProtectData::getData().count, 3);
    EXPECT_TRUE(host_.console().contains("ProtectData count: 3"));

    EXPECT_EQ(DragonData::getData().light_num, 1);  // before the login data
    // An empty record is still a record: the missing light_num becomes 0 and the start value 1
    // does not come back.
    DragonData::setData(json::decode("{}"));
    EXPECT_EQ(DragonData::getData().light_num, 0);

    ShopRoleData::setData(json::decode(R"({"fresh_time": 1767250800})"));
    EXPECT_EQ(ShopRoleData::getData()["fresh_time"], 1767250800);
    ShopRoleData::setData(json::decode(R"("broken")"));
    EXPECT_EQ(ShopRoleData::getData()["fresh_time"], 1767250800);

    GetGoldData::setGetGoldData(json::decode(R"({"times": 2})"));
    EXPECT_EQ(GetGoldData::getGetGoldData()["times"], 2);
}

TEST_F(FeatureStoresTest, SecondStartupKeepsSomeStoresAndEmptiesTheOthers) {
    bootSystem();
    ASSERT_EQ(PatrolData::getData().size(), 1u);
    const PatrolPoint& point = PatrolData::getData()[0];
    EXPECT_EQ(point.status, -1);
    EXPECT_EQ(point.rId, -1);
    EXPECT_EQ(point.move->duration(), 1);

    // Non-zero values go in first, so that a store emptied by the second start-up can be told from
    // one that kept them.
    OneRideData::setProgress(5);
    ProtectData::setData(json::decode(R"({"count": 2})"));
    DragonData::setData(json::decode(R"({"light_num": 4})"));
    ShopRoleData::setData(json::decode(R"({"fresh_time": 1})"));
    GetGoldData::setGetGoldData(json::decode(R"({"times": 2})"));
    RoleStoryData::parseData(json::decode(R"({"process": 1, "buy_count": 3})"));

    host_.callEntry("redo_startup");
    EXPECT_EQ(OneRideData::getData().progress, 5);
    EXPECT_EQ(ProtectData::getData().count, 2);
    EXPECT_EQ(DragonData::getData().light_num, 4);
    EXPECT_EQ(PatrolData::getData().size(), 1u);  // start-up adds its point only to an empty list
    EXPECT_TRUE(ShopRoleData::getData().empty());
    EXPECT_TRUE(GetGoldData::getGetGoldData().empty());
    // The progress and purchases taken from the record are gone, but the chapter list is back
    // because its tables are read during start-up.
    EXPECT_EQ(RoleStoryData::getBuyTimes(), 0);
    EXPECT_EQ(RoleStoryData::getCurPassedBid(), 0);
    EXPECT_EQ(RoleStoryData::getData().size(), 1u);  // built again from the tables
}

}  // namespace
}  // namespace vestrano
