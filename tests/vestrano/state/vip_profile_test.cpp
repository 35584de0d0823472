/*
 * Checks the look-ups on the VIP level table, above all the cash total of a level and the step up
 * from the level below it. Each test puts its own vip.dat into the in-memory files and then calls
 * VipProfile::load(), in that order. Levels out of range, bad cells and extreme figures must give
 * a bounded number or an empty text instead of an error.
 */
#include "vestrano/state/vip_profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace vip_profile_test {

class VipProfileTest : public testing::SystemTest {
protected:
    void SetUp() override {
        overrideServices([this](host::Services& s) { s.files = &files; });
        GameData::load();
    }

    // vip.dat with levels 0 .. 15 whose Cash is 100 times the level squared.
    void sixteenLevels() {
        std::string text = "vip levels\nVip\tCash\tBuyFood\tDescription\n";
        // Level 3 costs 900 and level 15 costs 22500. BuyFood is the level plus 2, except at level
        // 2, where the cell holds a word to test unreadable numbers.
        for (int v = 0; v <= 15; ++v)
            text += std::to_string(v) + "\t" + std::to_string(100 * v * v) + "\t" +
                    (v == 2 ? "many" : std::to_string(2 + v)) + "\tVIP_DESC_" + std::to_string(v) + "\n";
        files.put("vip.dat", text);
        VipProfile::load();
    }

    testing::MemoryFiles files;
};

TEST_F(VipProfileTest, LoadingLogsAndLookupsReadTheLevelsRow) {
    sixteenLevels();
    EXPECT_TRUE(host_.console().contains("vip_profile reloaded"));
    EXPECT_EQ(loadVipProfileInt(3, "BuyFood"), 5);
    EXPECT_EQ(loadVipProfileString(3, "Description"), "VIP_DESC_3");
    EXPECT_EQ(getMaxVipLevel(), 15);
}

TEST_F(VipProfileTest, MissingColumnsRowsAndNumbersGiveZeroOrEmptyWithALogLine) {
    sixteenLevels();
    host_.console().clear();
    EXPECT_EQ(loadVipProfileInt(3, "NoSuchColumn"), 0);
    EXPECT_TRUE(host_.console().contains("NoSuchColumn does not exist"));
    EXPECT_EQ(loadVipProfileInt(2, "BuyFood"), 0);  // "many" is not a number
    EXPECT_EQ(loadVipProfileString(40, "Description"), "");
    EXPECT_EQ(loadVipProfileInt(-1, "Cash"), 0);
    for (const char* line : {"BuyFood does not exist", "Description does not exist", "Cash does not exist"})
        EXPECT_TRUE(host_.console().contains(line)) << line;
}

TEST_F(VipProfileTest, CashIsClampedToTheLevelsThatExist) {
    sixteenLevels();
    EXPECT_EQ(getCashAccForLevel(16), getCashAccForLevel(15));
    EXPECT_EQ(getCashAccForLevel(15), 22500);
    EXPECT_EQ(getCashAccForLevel(-1), getCashAccForLevel(0));
    EXPECT_EQ(getCashToLevel(0), 0);
    EXPECT_EQ(getCashToLevel(3), 900 - 400);
    EXPECT_EQ(getCashToLevel(15), 22500 - 19600);
    // Level 16 counts as 15, so the step is 22500 - 22500 = 0.
    EXPECT_EQ(getCashToLevel(16), 0);
    // The lowest int64 has no level below it: subtracting 1 would overflow.
    EXPECT_EQ(getCashToLevel(std::numeric_limits<std::int64_t>::min()), 0);
}

TEST_F(VipProfileTest, HighestLevelIsCountedOnceUntilTheNextLoad) {
    sixteenLevels();
    EXPECT_EQ(getMaxVipLevel(), 15);
    files.put("vip.dat", "vip levels\nVip\tCash\n0\t0\n1\t10\n");
    // Drops the loaded tables, so the 15 that follows can only be the remembered count; the new
    // file's highest level is 1.
    GameData::instance().purge();
    EXPECT_EQ(getMaxVipLevel(), 15);
    VipProfile::load();
    EXPECT_EQ(getMaxVipLevel(), 1);
}

TEST_F(VipProfileTest, CashStepsBetweenWildFiguresStayWithinRange) {
    files.put("vip.dat", "vip levels\nVip\tCash\n0\t-1e30\n1\t1e30\n2\t5\n");
    VipProfile::load();
    EXPECT_EQ(getCashAccForLevel(0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(getCashAccForLevel(1), std::numeric_limits<std::int64_t>::max());
    // The true step, from the lowest int64 to the highest, does not fit in one and is held at the
    // maximum.
    EXPECT_EQ(getCashToLevel(1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(getCashToLevel(2), 0);  // a level that costs less than the one below
}

}  // namespace
}  // namespace vestrano
