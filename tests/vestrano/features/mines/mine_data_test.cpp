/*
 * Feeds login and page replies as JSON text into the static MineData store and reads the result
 * back through its getters. The login creates the pits, 13 for each of ten qualities, and later
 * replies change just what they list. Page replies that come before the login therefore leave no
 * pits behind. Bad ranges and unusable records are not fatal: they are ignored or taken as free,
 * with a line in the console. The store is shared static state, so each test loads it again first.
 */
#include "vestrano/features/mines/mine_data.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"
#include "vestrano/runtime/json.h"

namespace vestrano {
namespace mine_data_test {

using M = MineData;

class MineDataTest : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        M::load();
    }
    // An empty object is enough to create the pits, which is why tests that need no occupation
    // call login() without a text.
    void login(const std::string& text = "{}") { M::parseLoginData(json::decode(text)); }
    void reply(const std::string& text) { M::parseGetData(json::decode(text)); }
};

TEST_F(MineDataTest, LoginWithoutAnOccupiedMineLeavesEveryPitFree) {
    // Three ways of holding nothing: the key is absent, or it is a number or a text instead of an
    // object. Each piece starts with a comma because it is spliced into the login text. The
    // "occupied" count is a text here and still reads as 1.
    for (const char* occupying : {"", R"(, "occupying": 5)", R"(, "occupying": "3")"}) {
        login(std::string(R"({"cash_occ": 2, "occupied": "1")") + occupying + "}");
        EXPECT_EQ(M::getQuality(), -1) << occupying;
        EXPECT_EQ(M::getPos(), -1);
        EXPECT_EQ(M::getMyData().lv, -1);
        EXPECT_EQ(M::getUseCashTimes(), 2);
        EXPECT_EQ(M::getMyData().freeOccTimes, 1);
        // A start of 0 marks a free pit, and 10 qualities of 13 pits give the 130 expected below.
        int free = 0;
        for (int q = 1; q <= 10; ++q)
            for (int p = 1; p <= 13; ++p) free += M::getMineInfo(q, p)->start == 0 ? 1 : 0;
        EXPECT_EQ(free, 130);
        EXPECT_EQ(M::getLeftPlaceNum(3), 13);
    }
    // A second login in the same test replaces the empty occupation with the one it names.
    login(R"({"occupying": {"id": 3, "level": 12, "pos": 7}})");
    EXPECT_EQ(M::getQuality(), 3);
    EXPECT_EQ(M::getPos(), 7);
    EXPECT_EQ(M::getMyData().lv, 12);
}

TEST_F(MineDataTest, BeforeTheLoginKeyThereAreNoPits) {
    EXPECT_EQ(M::getMineInfo(1, 1), nullptr);
    EXPECT_EQ(M::getLeftPlaceNum(7), 0);
    EXPECT_FALSE(M::isHaveFreeMine(2));
    EXPECT_EQ(M::getStartTime(6), 0);
    EXPECT_EQ(M::getMyMineInfo(5, 1, 1), nullptr);
    // The page and the free counts arrive before any login, so there is no pit to fill and the
    // lookup still answers nullptr.
    reply(R"({"page": 2, "mines": {"4": {"owner": 9}}, "lefts": {"1": 3}})");
    EXPECT_EQ(M::getMineInfo(2, 4), nullptr);
    EXPECT_EQ(M::getIncome().income, 0);
}

TEST_F(MineDataTest, QualitiesFromFiveShareOnePool) {
    login();
    reply(R"({"lefts": {"5": 13, "6": 12, "7": 13, "8": 13, "9": 13, "10": 10, "3": 4}})");
    // The counts of qualities 5 to 10 are added up, 13 + 12 + 13 + 13 + 13 + 10 = 74, and each of
    // them answers with the sum. Quality 3 keeps its own 4.
    EXPECT_EQ(M::getLeftPlaceNum(7), 74);
    EXPECT_EQ(M::getLeftPlaceNum(5), 74);
    EXPECT_EQ(M::getLeftPlaceNum(3), 4);
    M::addLeftPlaceNum(3, -1);
    EXPECT_EQ(M::getLeftPlaceNum(3), 3);

    player().uid = 100200;
    // Pit 3 names an owner but no timer, so it counts as free and pit 2 is the player's only one.
    // Asking for the start time of quality 5 finds it on page 8, because the two share the pool;
    // quality 4 does not.
    reply(R"({"page": 8, "mines": {"2": {"owner": 100200, "timer": 1700000000}, "3": {"owner": 100200}}})");
    EXPECT_EQ(M::getStartTime(5), 1700000000);
    EXPECT_EQ(M::getStartTime(4), 0);
    EXPECT_TRUE(M::isHaveFreeMine(9));
    // The pit is found by its owner, not by the shared pool: quality 8 gives pit 2, while quality
    // 9 gives nullptr.
    EXPECT_EQ(M::getMyMineInfo(100200, 8, 13), M::getMineInfo(8, 2));
    EXPECT_EQ(M::getMyMineInfo(100200, 9, 2), nullptr);
}

TEST_F(MineDataTest, APageReplyChangesOnlyThePitsItLists) {
    login();
    // The output is sent as text and must still be read as the number 120.
    reply(R"({"page": 2, "mines": {"4": {"headpic": "h.png", "name": "Ann", "output": "120", "owner": 100300,
              "owner_level": 33, "timer": 1700000500}}})");
    const MinePit* pit = M::getMineInfo(2, 4);
    EXPECT_EQ(pit->name, "Ann");
    EXPECT_EQ(pit->head, "h.png");
    EXPECT_EQ(pit->income, 120);
    EXPECT_EQ(pit->ownerId, 100300);
    EXPECT_EQ(pit->ownerLv, 33);
    EXPECT_EQ(pit->start, 1700000500);
    // This reply is for the same page but leaves out pit 4, which must keep its owner from the
    // reply before.
    reply(R"({"page": 2, "mines": {"5": {"owner": 100301, "timer": 1}}})");
    EXPECT_EQ(M::getMineInfo(2, 4)->name, "Ann");
    for (int p : {1, 2, 3, 6, 13}) EXPECT_EQ(M::getMineInfo(2, p)->ownerId, -1) << p;
}

// A record that cannot say who holds the pit and since when, in numbers, is a free pit.
TEST_F(MineDataTest, PitRecordsWithMissingOrNonNumericFieldsAreFree) {
    login();
    // All five pits are held first, so the next reply has to turn them free; pits that had never
    // been held would pass the checks anyway.
    reply(R"({"page": 3, "mines": {"1": {"owner": 5, "timer": 9}, "2": {"owner": 5, "timer": 9}, "3": {"owner": 5, "timer": 9},
              "4": {"owner": 5, "timer": 9}, "5": {"owner": 5, "timer": 9}}})");
    // Pit 1 lacks the timer, pit 2 has a text as owner, pit 3 has an array as output and pit 4 is
    // no object. Pit 5 merely lacks the output, which counts as 0 and leaves it held.
    reply(R"({"page": 3, "mines": {"1": {"owner": 6}, "2": {"owner": "x", "timer": 9}, "3": {"owner": 6, "timer": 9, "output": []},
              "4": "held", "5": {"owner": 6, "timer": 9}}})");
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(M::getMineInfo(3, p)->ownerId, -1) << p;
        EXPECT_EQ(M::getMineInfo(3, p)->start, 0) << p;
        EXPECT_TRUE(host_.console().contains("MineData error: pit 3/" + std::to_string(p) +
                                             " has missing or non-numeric fields, taken as free"));
    }
    EXPECT_EQ(M::getMineInfo(3, 5)->ownerId, 6);
    EXPECT_EQ(M::getMineInfo(3, 5)->income, 0);
}

TEST_F(MineDataTest, QualitiesAndPitsOutsideTheMineAreIgnoredWithALogLine) {
    // A valid occupation, 3/2, comes first so that the end of the test can show that the refused
    // ones, 3/14 and 0/1, did not overwrite it.
    login(R"({"occupying": {"id": 3, "level": 5, "pos": 2}})");
    reply(R"({"page": 11, "mines": {"1": {"owner": 7}}})");
    // Two of the three keys are no pits. The log names the first and counts the other, and pit 2
    // between the bad keys is still read.
    reply(R"({"page": 1, "mines": {"0": {"owner": 7}, "14": {"owner": 7}, "2": {"owner": 8, "timer": 5}}})");
    reply(R"({"lefts": {"0": 1, "12": 2, "1": 9}, "occupying": {"id": 3, "level": 5, "pos": 14}})");
    reply(R"({"occupying": {"id": 0, "level": 5, "pos": 1}})");
    EXPECT_EQ(M::getMineInfo(1, 2)->ownerId, 8);
    EXPECT_EQ(M::getMineInfo(1, 1)->ownerId, -1);
    EXPECT_EQ(M::getMineInfo(11, 1), nullptr);
    EXPECT_EQ(M::getMineInfo(1, 14), nullptr);
    EXPECT_EQ(M::getLeftPlaceNum(1), 9);
    EXPECT_EQ(M::getPos(), 2);
    EXPECT_EQ(M::getQuality(), 3);
    for (const char* line : {"MineData error: page 11 is out of range, ignored",
                             "MineData error: pit 0 is out of range, ignored, with 1 more keys that are no pit",
                             "MineData error: free pits of quality 12 is out of range, ignored",
                             "MineData error: occupied mine 3/14 is out of range, ignored",
                             "MineData error: occupied mine 0/1 is out of range, ignored"})
        EXPECT_TRUE(host_.console().contains(line)) << line;
}

// A page of far more keys than its thirteen pits reads its pits and logs the rest in one line.
TEST_F(MineDataTest, APageOfAHundredThousandKeysReadsItsPitsWithOneLogLine) {
    login("{}");
    Json mines = Json::object();
    for (int k = 1; k <= 100000; ++k) mines[std::to_string(k)] = {{"owner", k}, {"timer", 5}, {"output", 1}, {"owner_level", 3}};
    // Emptied here so that the size check below counts the lines of this one reply.
    host_.console().clear();
    reply(Json{{"page", 2}, {"mines", mines}}.dump());
    EXPECT_EQ(M::getMineInfo(2, 13)->ownerId, 13);
    EXPECT_EQ(host_.console().shown().size(), 1u);
    // Keys are met in text order, "1", "10", "100", so 100 is the first that is no pit. Of 100000
    // keys 13 are pits; that leaves 99987, one named and 99986 counted.
    EXPECT_TRUE(host_.console().contains("MineData error: pit 100 is out of range, ignored, with 99986 more keys that are no pit"));
}

TEST_F(MineDataTest, TheEndOfAnOccupationAndClearingIt) {
    login(R"({"occupying": {"id": 4, "level": 20, "pos": 3}})");
    // Null means that no end of an occupation has been reported yet, which differs from the false
    // that clearMyData() leaves.
    EXPECT_TRUE(M::getIncome().lost.is_null());
    player().level = 31;
    // Until a reply brings an owner_level, the player's current level stands in for it.
    EXPECT_EQ(M::getOccupyPlayerLv(), 31);
    reply(R"({"gold": 900, "lost": 1, "owner_level": 28, "leave": "Raider"})");
    MineIncome income = M::getIncome();
    EXPECT_EQ(income.lost, 1);
    EXPECT_EQ(income.income, 900);
    EXPECT_EQ(income.despoilName, "Raider");
    EXPECT_EQ(M::getOccupyPlayerLv(), 28);
    M::clearMyData();
    income = M::getIncome();
    EXPECT_EQ(income.lost, false);
    EXPECT_EQ(income.income, 0);
    EXPECT_EQ(income.despoilName, "");
    EXPECT_EQ(M::getQuality(), -1);
    EXPECT_EQ(M::getPos(), -1);
}

TEST_F(MineDataTest, OccupationsLeftFollowTheVipLevelAndMayGoBelowZero) {
    // Columns are the VIP level, the free occupations and the paid ones. At level 0 with 3 free
    // ones used, 2 - 3 = -1 are left, and the getter passes the negative number on.
    table("vip.dat", "Level\tOccupyMineFree\tOccupyMineCash", "0\t2\t1\n1\t3\t2\n");
    login(R"({"occupied": 3, "cash_occ": 1})");
    EXPECT_EQ(M::getLeftTimes(), -1);
    EXPECT_EQ(M::getCashTimes(), 0);
    player().vip = 1;
    EXPECT_EQ(M::getLeftTimes(), 0);
    EXPECT_EQ(M::getCashTimes(), 1);
    // The used count is held at zero: 3 - 5 would be -2, but 0 is kept. A reply then sets the
    // counts outright instead of adding to them.
    M::addLeftTimes(-5);
    M::addCashTimes(2);
    EXPECT_EQ(M::getMyData().freeOccTimes, 0);
    EXPECT_EQ(M::getUseCashTimes(), 3);
    reply(R"({"occupied": 2, "cash_occ": 0})");
    EXPECT_EQ(M::getLeftTimes(), 1);
}

TEST_F(MineDataTest, IncomeAndCostReadRowsByPositionWithTheLastRowPastTheEnd) {
    std::string levels;
    // The factor is 1 for levels 1 to 69 and 3.5 in the last row, so a result shows which row was
    // read.
    for (int i = 1; i <= 70; ++i) levels += std::to_string(i) + "\t" + (i == 70 ? "3.5" : "1") + "\n";
    table("level.dat", "Id\tMineOutputFactor", levels);
    table("mine.dat", "Id\tOutputPerHour\tCost", "1\t100\t10\n2\t200\t20\n3\t300\t30\n");
    // Level 80 lies past the table and takes row 70: 300 * 3.5 = 1050. Likewise quality 9 takes
    // the third mine row, 300 * 1.
    EXPECT_DOUBLE_EQ(M::getMaxIncome(80, 3), 1050);
    EXPECT_DOUBLE_EQ(M::getMaxIncome(12, 9), 300);
    EXPECT_DOUBLE_EQ(M::getMaxIncome(std::nullopt, 3), 0);
    EXPECT_DOUBLE_EQ(M::getMaxIncome(12, std::nullopt), 0);
    EXPECT_DOUBLE_EQ(M::getCost(2), 20);
    EXPECT_DOUBLE_EQ(M::getCost(7), 30);
}

}  // namespace
}  // namespace vestrano
