// The state snapshot the reply checks compare: what the gold mines' store holds is in it, so a
// reply that changes the store shows as a change.
#include "sim/state_snapshot.h"

#include <gtest/gtest.h>

#include "vestrano/features/mines/mine_data.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace state_snapshot_test {

class StateSnapshot : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
    }
};

TEST_F(StateSnapshot, HoldsTheMineStoreAndSeesItChange) {
    const host::Json before = sim::stateSnapshot(host_);
    const host::Json& own = before.at("system").at("mine").at("own");
    // The sample login holds a grade 3 mine at level 12, place 7.
    EXPECT_EQ(own.at(2), MineData::getQuality());
    EXPECT_EQ(own.at(4), MineData::getPos());
    EXPECT_EQ(MineData::getQuality(), 3);
    MineData::addLeftTimes(1);
    EXPECT_NE(sim::stateSnapshot(host_), before);
    MineData::addLeftTimes(-1);
    EXPECT_EQ(sim::stateSnapshot(host_), before);
    MineData::clearMyData();
    EXPECT_NE(sim::stateSnapshot(host_), before);
}

}  // namespace
}  // namespace vestrano
