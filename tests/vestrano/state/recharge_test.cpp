/*
 * Looks up recharge packs by id and column in an in-memory table. Before each test the fixture
 * puts that table behind the host's file service and loads GameData, then Recharge, so the lookups
 * answer from its four rows.
 */
#include "vestrano/state/recharge.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace recharge_test {

class RechargeTest : public testing::SystemTest {
protected:
    void SetUp() override {
        // The file service is replaced before the loads, which read their tables through it.
        overrideServices([this](host::Services& s) { s.files = &files; });
        files.put("recharge.dat",
                  "packs\nId\tRmb\tCash\tUrl\n1\t6\t60\tpack_1.png\n2\t30\t300\tpack_2.png\n7\t25\tlots\tmonth.png\n"
                  "2\t30\t310\tpack_2b.png\n");
        GameData::load();
        Recharge::load();
    }
    testing::MemoryFiles files;
};

TEST_F(RechargeTest, PacksAreReadByIdAndCountedByDistinctIds) {
    EXPECT_TRUE(host_.console().contains("recharge reloaded"));
    EXPECT_EQ(loadRechargeProfileInt(1, "Cash"), 60);
    EXPECT_EQ(loadRechargeProfileString(7, "Url"), "month.png");
    EXPECT_EQ(loadRechargeProfileInt(2, "Cash"), 310);  // of rows sharing an id the later wins
    // Four rows, but id 2 appears twice: 1, 2 and 7 are counted.
    EXPECT_EQ(getRechargeItemCount(), 3);
}

TEST_F(RechargeTest, MissingOrNonNumericCellsGiveZeroOrEmpty) {
    host_.console().clear();
    EXPECT_EQ(loadRechargeProfileString(1, "FirstDescription"), "");
    // Pack 7 has "lots" in this cell, and id 9 has no row; both read as 0.
    EXPECT_EQ(loadRechargeProfileInt(7, "Cash"), 0);
    EXPECT_EQ(loadRechargeProfileInt(9, "Cash"), 0);
    EXPECT_TRUE(host_.console().contains("FirstDescription does not exist"));
    EXPECT_TRUE(host_.console().contains("Cash does not exist"));
}

}  // namespace
}  // namespace vestrano
