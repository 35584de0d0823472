/*
 * Builds battle talk tables in a temporary store and checks which lines each lookup returns. A
 * table row is keyed by activity, Bid and RoundId, and its text is cut into pieces that come back
 * as a JSON array, or as an empty string when nothing matches. The table has to be written before
 * BattleTalk::init, which builds the lookups from it; the later cases purge the game data before
 * building again.
 */
#include "vestrano/features/battle/battle_talk.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/json.h"

namespace vestrano {
namespace battle_talk_test {

class BattleTalkTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        BattleTalk::load();
    }
    void talk(const std::string& rows) {
        table("battletalk.dat", "Activity\tBid\tRoundId\tText", rows);
        BattleTalk::init();
    }
};

TEST_F(BattleTalkTest, LinesAreCutAtSemicolonsAndRowsOfOneKeyJoinInFileOrder) {
    // Activity 0 feeds the duplicate lookup, 7 the one-ride lookup and 9 the protect lookup. The
    // row of activity 5 shares Bid 3 and RoundId 2 with the first two and must not join them.
    talk("0\t3\t2\t1,hero/a.png,Ann,Go!;2,hero/b.png,Bo,Wait\n"
         "0\t3\t2\t1,hero/c.png,Cy,Now\n"
         "0\t3\t0\t2,hero/b.png,Bo,Won\n"
         "7\t3\t1\t1,hero/r.png,Rider,Alone\n"
         "9\t0\t1\t2,hero/p.png,Prince,Help\n"
         "5\t3\t2\t1,hero/x.png,X,Never\n");
    const Json lines = json::decode(getBattleTalkDuplicateData(3, 2));
    // Two pieces from the first row and one from the second; a fourth would be the row of activity
    // 5.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], json::decode(R"({"direction": 1, "url": "uires/ui_3rd/icon/hero/a.png", "name": "Ann", "content": "Go!"})"));
    EXPECT_EQ(lines[1]["name"], "Bo");
    EXPECT_EQ(lines[2]["name"], "Cy");
    // The ride row also has Bid 3 and RoundId 1, so an answer here would mean that activities were
    // mixed.
    EXPECT_EQ(getBattleTalkDuplicateData(3, 1), "");
    EXPECT_EQ(getBattleTalkDuplicateData(4, 2), "");
    EXPECT_EQ(json::decode(getBattleTalkDuplicateData(3, 0))[0]["content"], "Won");
    EXPECT_EQ(json::decode(getBattleTalkOneRideData(1))[0]["name"], "Rider");
    EXPECT_EQ(getBattleTalkOneRideData(2), "");
    EXPECT_EQ(json::decode(getBattleTalkProtectData(1))[0]["direction"], 2);
    // The host asks through its entries with the same numbers.
    EXPECT_EQ(host_.callEntry("getBattleTalkDuplicateData", Json::array({3, 2})), getBattleTalkDuplicateData(3, 2));
    EXPECT_EQ(host_.callEntry("getBattleTalkProtectData", Json::array({1})), getBattleTalkProtectData(1));
}

TEST_F(BattleTalkTest, PiecesWithoutAPictureAreSkippedAndBuildingGoesOn) {
    // The four rows cover an empty text, a trailing semicolon, a leading semicolon before a piece
    // with no name or content, and an activity that is no number.
    talk("0\t1\t1\t\n"
         "0\t1\t2\t1,hero/a.png,Ann,Hi;\n"
         "0\t1\t3\t;2,hero/b.png\n"
         "x\t1\t1\t1,hero/a.png,Ann,Hi\n");
    // Empty for two reasons: the first row has no text, and the "x" row is not taken for activity
    // 0, or Ann would appear here.
    EXPECT_EQ(getBattleTalkDuplicateData(1, 1), "");
    EXPECT_EQ(json::decode(getBattleTalkDuplicateData(1, 2)).size(), 1u);
    const Json short_ = json::decode(getBattleTalkDuplicateData(1, 3));
    ASSERT_EQ(short_.size(), 1u);
    EXPECT_EQ(short_[0]["name"], "");
    EXPECT_EQ(short_[0]["content"], "");
    // A second build starts from nothing.
    GameData::instance().purge();
    talk("");
    EXPECT_EQ(getBattleTalkDuplicateData(1, 2), "");
}

}  // namespace
}  // namespace vestrano
