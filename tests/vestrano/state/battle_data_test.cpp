/*
 * Checks BattleData, which keeps the last battle's record and the last campaign stars until they
 * are cleared or reloaded, and the first-kill answer drawn from that record.
 */
#include "vestrano/state/battle_data.h"

#include <gtest/gtest.h>

#include "vestrano/system_fixture.h"

namespace vestrano {
namespace battle_data_test {

class BattleDataTest : public testing::SystemTest {
protected:
    void SetUp() override { BattleData::load(); }
    // Goes through the host's entry by name, so the tests also cover that the entry is registered
    // and returns a number.
    int firstKill() { return host_.callEntry("isDuplicateFirstKill").get<int>(); }
};

TEST_F(BattleDataTest, TheRecordIsKeptUntilClearedAndChangesThroughItStay) {
    EXPECT_EQ(BattleData::getBattleData(), Json::object());
    BattleData::saveBattleData(Json{{"star", 3}, {"awards", Json::array()}});
    // getBattleData() returns the stored record itself, not a copy, so the pushed award is still
    // there on the next call.
    BattleData::getBattleData()["awards"].push_back(Json::array({"user", "xp", 20}));
    EXPECT_EQ(BattleData::getBattleData()["awards"].size(), 1u);
    EXPECT_EQ(BattleData::getBattleData()["star"], 3);
    BattleData::clearBattleData();
    EXPECT_EQ(BattleData::getBattleData(), Json::object());
}

TEST_F(BattleDataTest, FirstKillIsOneOnlyForAPresentValueThatIsNotFalse) {
    EXPECT_EQ(firstKill(), 0);
    // Only false and null count as no first kill; the number 0 is a present value and gives 1.
    for (const auto& [value, expected] : std::vector<std::pair<Json, int>>{{true, 1}, {false, 0}, {Json(), 0}, {1, 1}, {0, 1}}) {
        BattleData::saveBattleData(Json{{"first_kill", value}, {"first_kill_bid", 12}});
        EXPECT_EQ(firstKill(), expected) << value;
    }
    BattleData::clearBattleData();
    EXPECT_EQ(isDuplicateFirstKill(), 0);
}

TEST_F(BattleDataTest, LastCampaignStarsReadZeroUntilSet) {
    EXPECT_EQ(BattleData::getLastBattleGainStar(), 0);
    BattleData::setLastBattleGainStar(2);
    EXPECT_EQ(BattleData::getLastBattleGainStar(), 2);
    // A reload forgets both.
    BattleData::load();
    EXPECT_EQ(BattleData::getLastBattleGainStar(), 0);
}

}  // namespace
}  // namespace vestrano
