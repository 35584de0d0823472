/*
 * Checks the arena state held by RankData: the player's own record, the ranked and matched
 * opponents, the daily reward countdown, and the reward bands and arena levels. The tests hand
 * decoded Json to a setter and read it back through the getters, so they cover how missing,
 * mistyped and unsorted input is taken. Image paths come from small tables the fixture supplies,
 * which is why a few uids and picture numbers recur throughout.
 */
#include "vestrano/state/arena_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/monster.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace rank_data_test {

using R = RankData;

class RankDataTest : public testing::StoreTest {
protected:
    // The first test expects zeros before any setter has run, so load() has to leave the own
    // record empty.
    void SetUp() override {
        StoreTest::SetUp();
        MonsterModule::load();
        R::load();
        // Uid 99999 leads through boss 1201 to an image; uid 500 leads to boss 1299, which has no
        // row in monsters.dat, so that its image stays empty.
        table("activitybattle.dat", "Id\tBoss", "99999\t1201\n500\t1299\n");
        table("monsters.dat", "Id\tURL", "1201\tmonster/wolf_big_big.png\n");
        table("role.dat", "Id\tUrl", "18\thero/archer_big.png\n");
    }
};

TEST_F(RankDataTest, TheOwnRecordReadsZeroForMissingMembersAndOnlyTheNumberOneClaims) {
    EXPECT_EQ(R::getMyData().newRank, 0);
    EXPECT_FALSE(R::getMyData().gotReward);
    // Only a numeric 1 counts as claimed: 1.0 passes, while true and the text "1" do not.
    for (const auto& [got, claimed] : std::vector<std::pair<Json, bool>>{{0, false}, {true, false}, {"1", false}, {1, true}, {1.0, true}}) {
        R::setMyData(Json{{"got", got}});
        EXPECT_EQ(R::getMyData().gotReward, claimed) << got;
    }
    // The numbers all differ, so a value read into the wrong member fails the comparison.
    R::setMyData(json::decode(R"({"buy": 1, "fight_count": 4, "honor_count": 2, "new_rank": 318, "last_rank": 402,
                                  "level": 3, "xp": 45, "history_top": 250, "first": true})"));
    const RankMyData& mine = R::getMyData();
    EXPECT_EQ(std::vector<std::int64_t>({mine.buyTimes, mine.fightCount, mine.honorCount, mine.newRank, mine.lastRank,
                                         mine.rankLevel, mine.rankExp, mine.historyTop}),
              std::vector<std::int64_t>({1, 4, 2, 318, 402, 3, 45, 250}));
    EXPECT_EQ(mine.first, true);
    R::setMyData(Json::object());
    EXPECT_EQ(R::getMyData().first, 0);
}

TEST_F(RankDataTest, PlayerListsAreSortedByRankAndWearMonsterOrHeroImages) {
    // The keys run in a different order from the ranks: key "2" holds rank 1 and must come first.
    R::setTopData(json::decode(R"({"1": {"rank": 3, "uid": 100001, "headpic": 18, "name": "C"},
                                   "2": {"rank": 1, "uid": 99999, "name": "A", "fight_force": 5000, "rank_difference": 2},
                                   "3": {"rank": 2, "uid": 100000, "headpic": 7}})"));
    const auto& top = R::getTopData();
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(std::vector<std::int64_t>({top[0].rank, top[1].rank, top[2].rank}), std::vector<std::int64_t>({1, 2, 3}));
    EXPECT_EQ(top[0].name, "A");
    EXPECT_EQ(top[0].fightForce, 5000);
    EXPECT_EQ(top[0].rankDiff, 2);
    EXPECT_EQ(top[0].bigUrl, "uires/ui_3rd/icon/monster/wolf_big_big.png");
    // Both occurrences of "big" in the file name turn into "icon", not just the first.
    EXPECT_EQ(top[0].smallUrl, "uires/ui_3rd/icon/monster/wolf_icon_icon.png");
    // Real players' images come from their strongest hero.
    EXPECT_EQ(top[2].bigUrl, "uires/ui_3rd/icon/hero/archer_big.png");
    EXPECT_EQ(top[2].smallUrl, "uires/ui_3rd/icon/hero/archer_icon.png");
    EXPECT_EQ(top[1].bigUrl, "");  // a hero without a row has no image

    // An opponent without a battle row, or whose monster has no row, has no images.
    R::setMatchData(json::decode(R"([{"rank": 9, "uid": 12}, {"rank": 8, "uid": 500}])"));
    // Uid 500 was sent second but has the better rank, 8 against 9, so this list is sorted as
    // well.
    EXPECT_EQ(R::getMatchData()[0].uid, 500);
    EXPECT_EQ(R::getMatchData()[0].bigUrl, "");
    EXPECT_EQ(R::getMatchDataByUid(12)->rank, 9);
    // A uid that is not in the list gives a null pointer, so callers have to check before reading
    // a member.
    EXPECT_EQ(R::getMatchDataByUid(13), nullptr);
    R::setMatchData(Json("nothing"));
    EXPECT_TRUE(R::getMatchData().empty());
    // Entries that are not player records are dropped, each with a log line; the rest stay.
    const std::size_t lines = shown().size();
    // The 7 and the null cost one log line each, and the two remaining records are still sorted:
    // rank 1 comes before rank 2.
    R::setTopData(json::decode(R"([{"rank": 2, "uid": 100001}, 7, null, {"rank": 1, "uid": 100002}])"));
    ASSERT_EQ(R::getTopData().size(), 2u);
    EXPECT_EQ(R::getTopData()[0].uid, 100002);
    EXPECT_EQ(shown().size(), lines + 2);
}

TEST_F(RankDataTest, TheRewardCountdownNeverStartsAtZero) {
    const std::int64_t midnight = 1767225600;  // 2026-01-01 00:00 UTC
    struct Case {
        std::int64_t now;
        std::int64_t left;
    };
    // The reward falls at 20:00 by default. On that exact second the countdown gives 1 instead of
    // 0, and a second later it aims at the next day: 86400 - 1 = 86399.
    for (const Case& c : {Case{midnight + 20 * 3600 - 30, 30}, Case{midnight + 20 * 3600, 1},
                          Case{midnight + 20 * 3600 + 1, 86399}, Case{midnight, 20 * 3600}}) {
        setServerTime(c.now);
        EXPECT_EQ(R::getRewardTime(), c.left) << c.now - midnight;
    }
    globals("1\tUpdateRankRewardTime\t21\n");
    // The loop above has already read the reward hour, so the cached tables are dropped for the
    // new hour, 21, to count; at 20:00 that leaves 3600 seconds.
    GameData::instance().purge();
    setServerTime(midnight + 20 * 3600);
    EXPECT_EQ(R::getRewardTime(), 3600);
}

TEST_F(RankDataTest, RewardBandsAndArenaLevels) {
    table("rankreward.dat", "Id\tUpSection\tDownSection", "1\t1\t1\n2\t2\t10\n3\t11\t100\n");
    table("ranklevel.dat", "Id\tXp", "1\t0\n2\t100\n3\t300\n");
    EXPECT_EQ(R::getRewardsDataByRank(1)->get("Id"), "1");
    // Bands include both their ends: rank 10 still belongs to row 2 and 11 starts row 3. Rank 101
    // lies past the last band and gives null.
    EXPECT_EQ(R::getRewardsDataByRank(10)->get("Id"), "2");
    EXPECT_EQ(R::getRewardsDataByRank(11)->get("Id"), "3");
    EXPECT_EQ(R::getRewardsDataByRank(101), nullptr);
    EXPECT_EQ(R::getMaxRankLevel(), 3);
    R::setLastGainRankXp(12);
    R::setLastGainHonor(30);
    R::setLastRankLv(4);
    EXPECT_EQ(std::vector<double>({R::getLastGainRankXp(), R::getLastGainHonor(), R::getLastRankLv()}),
              std::vector<double>({12, 30, 4}));
}

}  // namespace
}  // namespace vestrano
