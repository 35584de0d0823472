/*
 * Checks the VIP benefit packs, looked up by VIP level and purchase count. packs() writes a table
 * into in-memory files and loads the module, which from then on answers from the map it built. The
 * tests cover counts outside the rows, levels without a pack and localised texts.
 */
#include "vestrano/state/benefits.h"

#include <gtest/gtest.h>

#include "vestrano/state/game_data.h"
#include "vestrano/state/memory_files.h"
#include "vestrano/runtime/error.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace benefits_test {

class BenefitsTest : public testing::SystemTest {
protected:
    void SetUp() override {
        // The file service is replaced before GameData loads, so that tables are read from the
        // test's own files.
        overrideServices([this](host::Services& s) { s.files = &files; });
        GameData::load();
    }

    // Level 3's pack has rows 1 to 4 (row 5's award cell is empty); level 1's award cells are
    // too short to be awards.
    void packs() {
        std::string text = "packs\nId\tAward1\tCashPrice1\tAward3\tCashPrice3\tTitle3\tDescription3\n";
        for (int n = 1; n <= 5; ++n) {
            // Row 5 has a price and texts but no award, so row 4 is the last one a purchase count
            // can reach.
            const std::string award = n <= 4 ? "user.gold:" + std::to_string(1000 * n) : "";
            text += std::to_string(n) + "\tab\t5\t" + award + "\t" + std::to_string(10 * n) + "\tT" + std::to_string(n) +
                    "\tD" + std::to_string(n) + "\n";
        }
        files.put("vipbenefits.dat", text);
        Benefits::load();
    }

    testing::MemoryFiles files;
};

TEST_F(BenefitsTest, PurchaseCountsAreHeldWithinTheLevelsPackRows) {
    packs();
    EXPECT_TRUE(host_.console().contains("benefits reloaded"));
    struct Case {
        std::int64_t times;
        const char* award;
        std::int64_t price;
    };
    // Counts below 1 use row 1 and counts above 4 use row 4, so 9 costs 40, not the 50 written in
    // row 5.
    for (const Case& c : {Case{0, "user.gold:1000", 10}, Case{1, "user.gold:1000", 10}, Case{4, "user.gold:4000", 40},
                          Case{9, "user.gold:4000", 40}, Case{-3, "user.gold:1000", 10}}) {
        const BenefitPack pack = getMaterialForTime(3, c.times);
        EXPECT_EQ(pack.award, c.award) << c.times;
        EXPECT_EQ(pack.price, c.price) << c.times;
    }
    EXPECT_TRUE(host_.console().contains("time is 4"));
}

TEST_F(BenefitsTest, DescriptionsAreTheLocalisedTextsOfTheRow) {
    packs();
    host_.texts().setText("T2", "Second pack");
    const BenefitTexts texts = getMatDescriptionForTime(3, 2);
    EXPECT_EQ(texts.title, "Second pack");
    EXPECT_EQ(texts.description, "D2");  // a key without a text gives the key itself
}

TEST_F(BenefitsTest, LevelWithoutPackRowsGivesAnEmptyPack) {
    packs();
    // Level 1 has columns but no usable award, and level 7 has no columns at all. Both give the
    // empty pack, with price 0 even though level 1's price cells say 5.
    for (std::int64_t level : {1, 7}) {
        const BenefitPack pack = getMaterialForTime(level, 1);
        EXPECT_EQ(pack.award, "");
        EXPECT_EQ(pack.price, 0);
        EXPECT_EQ(getMatDescriptionForTime(level, 1).title, "");
    }
    EXPECT_TRUE(host_.console().contains("benefits: VIP level 7 has no pack"));
}

TEST_F(BenefitsTest, TheTableIsReadWhenTheModuleLoads) {
    // No table has been written yet, and loading without one is an error rather than an empty map.
    EXPECT_THROW(Benefits::load(), Error);
    packs();
    // Later changes to the cache are not seen: the module holds the map it read at load.
    files.put("vipbenefits.dat", "packs\nId\tAward3\n1\tuser.cash:1\n");
    // Even with the cached tables dropped, the answer stays 1000 gold until Benefits::load() runs
    // again.
    GameData::instance().purge();
    EXPECT_EQ(getMaterialForTime(3, 1).award, "user.gold:1000");
}

}  // namespace
}  // namespace vestrano
