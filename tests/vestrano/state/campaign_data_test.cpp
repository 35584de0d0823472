/*
 * Checks the campaign state in DuplicateData: progress through the battles, boss stars, daily boss
 * challenges and the VIP level that opens sweeping. The login record arrives as JSON text through
 * setDuplicateData, and the getters combine it with battles.dat, vip.dat and the globals. Tests
 * that change a table after it has been read call GameData's purge() first, since the tables are
 * cached.
 */
#include "vestrano/state/campaign_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace duplicate_data_test {

using D = DuplicateData;

class DuplicateDataTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        D::load();
    }
    // Battles 1..n, ten to a chapter; every fifth a boss.
    void battles(int n) {
        std::string rows;
        // Battle 10 gives (10 - 1) / 10 + 1 = chapter 1 and battle 11 gives chapter 2; each full
        // chapter has two bosses, such as 5 and 10.
        for (int i = 1; i <= n; ++i)
            rows += std::to_string(i) + "\t" + std::to_string((i - 1) / 10 + 1) + "\t" + (i % 5 == 0 ? "boss" : "minion") + "\n";
        table("battles.dat", "Id\tBattle\tType", rows);
    }
};

TEST_F(DuplicateDataTest, BeforeTheLoginKeyEveryCountReadsZero) {
    battles(12);
    EXPECT_EQ(D::getProgress(), 0);
    EXPECT_EQ(D::getBossStar(5), 0);
    EXPECT_EQ(D::getSecondHook(), 0);
    EXPECT_EQ(D::getBossUseTimes(), 0);
    EXPECT_EQ(D::getBossLeftTimes(), 0);
    EXPECT_EQ(D::getCurHookBattleId(), 0);
    // With progress 0, battle 1 is already the one to fight, so a new player has somewhere to
    // start.
    EXPECT_EQ(D::getBattlePointStatus(1), POINT_PROGRESS::FIGHT);
    EXPECT_EQ(D::getCurMaxBid(), 1);
    EXPECT_EQ(D::getLastChapterId(), 1);
    EXPECT_TRUE(D::getDuplicateData().empty());
}

TEST_F(DuplicateDataTest, ProgressGivesThePointStatesTheNextBattleAndItsChapter) {
    battles(13);
    // Progress is the last battle won: 12 is passed, 13 is the next to fight and 14 is still
    // closed.
    D::setDuplicateData(R"({"process": 12})");
    EXPECT_EQ(D::getBattlePointStatus(12), POINT_PROGRESS::PASS);
    EXPECT_EQ(D::getBattlePointStatus(13), POINT_PROGRESS::FIGHT);
    EXPECT_EQ(D::getBattlePointStatus(14), POINT_PROGRESS::NOPASS);
    EXPECT_EQ(D::getCurMaxBid(), 13);
    EXPECT_EQ(D::getCurMaxChapterId(), 2);
    EXPECT_EQ(D::getCurHookBattleId(), 12);
    EXPECT_EQ(D::getProgress(), 12);
    EXPECT_TRUE(host_.console().contains("duplicate progress: 12"));

    GameData::instance().purge();
    // With only 12 battles the next one would be 13, which does not exist, so the answer stays at
    // the last battle.
    battles(12);
    EXPECT_EQ(D::getCurMaxBid(), 12);
    EXPECT_EQ(D::getCurMaxChapterId(), 2);
    EXPECT_EQ(D::getBattleDataById(12, "Type"), "minion");
    EXPECT_EQ(D::getBattleDataById(40), nullptr);
    // A progress standing on a boss stage idles on the last ordinary stage before it.
    D::setProgress(10);
    EXPECT_EQ(D::getCurHookBattleId(), 9);
}

TEST_F(DuplicateDataTest, ABrokenLoginKeyIsNotKept) {
    D::setDuplicateData(R"({"process": "7", "counts": 2})");
    // A new record replaces the old one whole: "process" is gone, so progress falls back to 0
    // instead of staying 7.
    D::setDuplicateData(R"({"counts": 1})");
    EXPECT_EQ(D::getProgress(), 0);
    EXPECT_EQ(D::getBossUseTimes(), 1);
    // Text that does not parse throws and leaves the earlier record in place. Text that parses to
    // something other than a record, like the list below, empties it and logs a line without
    // throwing.
    EXPECT_THROW(D::setDuplicateData("{broken"), Error);
    EXPECT_EQ(D::getBossUseTimes(), 1);
    D::setDuplicateData("[3]");
    EXPECT_TRUE(D::getDuplicateData().empty());
    EXPECT_TRUE(host_.console().contains("DuplicateData error: the campaign record is not a record, dropped"));
}

TEST_F(DuplicateDataTest, BossStarsAreNeverLoweredByGivenStars) {
    D::setDuplicateData(R"({"star": {"5": 3, "10": 1}})");
    struct Case {
        std::int64_t battle;
        Json stars;
        double stored;
    };
    // The order matters, because battle 20 appears twice: the text "2" stores 2, and the later
    // null sets it back to 0. Null is thus the one value here that lowers stars; a smaller number,
    // such as 2 against battle 5's 3, changes nothing.
    for (const Case& c : {Case{5, 2, 3}, Case{10, 3, 3}, Case{15, 1, 1}, Case{20, "2", 2}, Case{25, Json(), 0},
                          Case{20, Json(), 0}}) {
        D::setBossStar(c.battle, c.stars);
        EXPECT_EQ(D::getBossStar(c.battle), c.stored) << c.battle << " " << c.stars;
    }
    EXPECT_EQ(D::getDuplicateData()["star"]["15"], 1);
    // Stars stored before the star record arrived.
    D::load();
    D::setBossStar(5, 2);
    EXPECT_EQ(D::getBossPointStarNum(5), 2);
}

TEST_F(DuplicateDataTest, ChapterStarsCountOnlyItsBossBattles) {
    battles(20);
    D::setDuplicateData(R"({"star": {"5": 3, "10": 1, "15": 3}})");
    EXPECT_EQ(D::getChapterDataByChapterID(1).size(), 10u);
    // Bosses 5 and 10 hold 3 + 1 = 4 stars out of 2 * 3 = 6; battle 15 belongs to chapter 2.
    // Chapter 3 has no battles here and gives zeros.
    EXPECT_EQ(D::getChapterMaxStarAndGetStar(1), (std::pair<double, double>{4, 6}));
    EXPECT_EQ(D::getChapterMaxStarAndGetStar(3), (std::pair<double, double>{0, 0}));
}

TEST_F(DuplicateDataTest, AllChapterStarsInOnePassAgreeWithEachChapter) {
    battles(25);
    D::setDuplicateData(R"({"star": {"5": 3, "10": 1, "15": 2, "25": 3}})");
    const auto stars = D::getChapterStars(4);
    ASSERT_EQ(stars.size(), 4u);
    // The list starts at chapter 1, so chapter n sits at index n - 1.
    for (std::int64_t chapter = 1; chapter <= 4; ++chapter)
        EXPECT_EQ(stars[static_cast<std::size_t>(chapter - 1)], D::getChapterMaxStarAndGetStar(chapter)) << chapter;
    // Chapter 3 holds only battles 21 to 25, with the single boss 25, so its most is 3. Chapter 4
    // has no battles but still gets an entry.
    EXPECT_EQ(stars[2], (std::pair<double, double>{3, 3}));
    EXPECT_EQ(stars[3], (std::pair<double, double>{0, 0}));
    EXPECT_TRUE(D::getChapterStars(0).empty());
}

TEST_F(DuplicateDataTest, BattlesAreReadByTheirRowAndAnIdOutOfPlaceIsLoggedOncePerLoad) {
    // The Ids 1, 7 and 9 stand in rows 1, 2 and 3, so a lookup by Id and one by row give different
    // answers.
    table("battles.dat", "Id\tBattle\tType", "1\t1\tminion\n7\t1\tboss\n9\t2\tboss\n");
    D::setDuplicateData(R"({"star": {"2": 3, "7": 1}})");
    EXPECT_EQ(D::getBattleDataById(2)->get("Id"), "7");
    EXPECT_EQ(D::getBattleDataById(3)->get("Battle"), "2");
    EXPECT_EQ(D::getBattleDataById(0), nullptr);
    EXPECT_EQ(D::getBattleDataById(4), nullptr);
    // The boss in row 2 takes the stars stored under "2", which are 3, and not the 1 stored under
    // its Id, "7".
    EXPECT_EQ(D::getChapterMaxStarAndGetStar(1), (std::pair<double, double>{3, 3}));
    D::getMaxBattleId();
    auto logged = [this] {
        std::size_t n = 0;
        for (const auto& line : host_.console().lines())
            n += line.text.find("battles.dat row 2 has Id '7'") != std::string::npos;
        return n;
    };
    // Several reads came before this, yet the row was logged once; dropping the tables makes the
    // next read log it again.
    EXPECT_EQ(logged(), 1u);
    GameData::instance().purge();
    D::getMaxBattleId();
    EXPECT_EQ(logged(), 2u);
}

TEST_F(DuplicateDataTest, SweepingOpensAtTheFirstVipLevelWithOpenSweep) {
    table("vip.dat", "Level\tOpenSweep\tMaxDuplicateBoss", "0\t0\t1\n1\t0\t1\n2\t0\t2\n3\t0\t2\n4\t0\t3\n5\t1\t3\n6\t1\t4\n");
    EXPECT_EQ(D::getOpenMopupVipLv(), 5);
    GameData::instance().purge();
    table("vip.dat", "Level\tOpenSweep\tMaxDuplicateBoss", "0\t0\t1\n1\t0\t1\n2\t0\t2\n");
    // When no level opens sweeping, the answer is one past the last row: levels 0 to 2 give 3.
    EXPECT_EQ(D::getOpenMopupVipLv(), 3);
    // The sample pack names the level column "Vip": the row's place is its level all the same.
    GameData::instance().purge();
    table("vip.dat", "Vip\tOpenSweep", "0\t0\n1\t1\n2\t1\n");
    EXPECT_EQ(D::getOpenMopupVipLv(), 1);
}

TEST_F(DuplicateDataTest, BossChallengesADayAndCounts) {
    table("vip.dat", "Level\tOpenSweep\tMaxDuplicateBoss", "0\t0\t1\n1\t0\t2\n");
    globals("1\tDuplicateBossFree\t3\n");
    player().vip = 1;
    // The daily total is the 3 free challenges from the globals plus the 2 that vip.dat grants at
    // level 1.
    EXPECT_EQ(D::getBossTotalTimes(), 5);
    D::setDuplicateData(R"({"free": 3, "buy": 1, "counts": 2, "hung": {"start_time": 0}})");
    D::addBossBuyTime(2);
    // 3 free and 1 + 2 bought, less the 2 used, leave 4.
    EXPECT_EQ(D::getBossLeftTimes(), 4);
    D::setBossChallengeTimes(4);
    // The given count replaces the stored one: 4, not 2 + 4.
    EXPECT_EQ(D::getBossUseTimes(), 4);
    D::setSecondHook(2);
    EXPECT_EQ(D::getSecondHook(), 2);
    // Setting the second hook must leave the start time from the login record as it was.
    EXPECT_EQ(D::getDuplicateData()["hung"]["start_time"], 0);
    D::saveLastChapterId(3);
    EXPECT_EQ(D::getLastChapterId(), 3);
}

}  // namespace
}  // namespace vestrano
