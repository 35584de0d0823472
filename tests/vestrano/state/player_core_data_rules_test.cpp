// The player-state rules over the tables, the owned objects and the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host/headless/user_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/store_fixture.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/json.h"
#include "vestrano/system_fixture.h"

namespace vestrano {
namespace player_core_data_rules_test {

using P = PlayerCoreData;

class PlayerRulesTest : public testing::StoreTest {};

// The count already bought is a zero-based index into the column's numeric cells, with empty and
// non-numeric ones skipped. CashFood holds 10, 20, 50, so 7 bought runs past the third price and
// stays at 50.
TEST_F(PlayerRulesTest, PriceOfTheNextPurchaseRepeatsTheLastAndClosesUpGaps) {
    // CashFood ends at row 3 while the table runs on to row 5, so the repeated price has to come
    // from the last filled cell, not from the last row.
    files.put("buy.dat",
              "prices\nId\tCashFood\tCashTower\tCashRank\n1\t10\t5\t1e30\n2\t20\t\tmany\n3\t50\t9\t7\n4\t\t12\t\n5\t\t\t\n");
    struct Case {
        const char* column;
        std::int64_t bought;
        std::optional<std::int64_t> price;
    };
    // The largest count is here because adding 1 to it before limiting it to the column would
    // overflow. A negative count and an unknown column give no price at all.
    const Case cases[] = {
        {"CashFood", 0, 10}, {"CashFood", 1, 20}, {"CashFood", 2, 50}, {"CashFood", 7, 50},
        {"CashTower", 1, 9},  // row 2's empty cell: row 3 holds the second price
        {"CashTower", 2, 12},
        {"CashRank", 0, std::numeric_limits<std::int64_t>::max()},  // a wild figure stops at the range's end
        {"CashRank", 1, 7},                                           // "many" is no price
        {"CashFood", -1, std::nullopt},
        {"NoSuchColumn", 0, std::nullopt},
        {"CashFood", std::numeric_limits<std::int64_t>::max(), 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::getBuyCostByKeyAndTimes(c.column, c.bought), c.price) << c.column << " " << c.bought;
}

// The keyed price: the row of the purchase's number, no repeat of the last, an empty or
// non-numeric cell ends the purchases there.
TEST_F(PlayerRulesTest, PriceOfAPurchaseByItsNumberEndsWhereTheColumnEnds) {
    // Each id is looked up by itself: 3 and 4 give nothing while 5 still gives 80. Ids 6, 0 and -1
    // have no row.
    files.put("buy.dat", "prices\nId\tCashRoleStory\n1\t20\n2\t40\n3\t\n4\tmany\n5\t80\n");
    const std::pair<std::int64_t, std::optional<std::int64_t>> cases[] = {
        {1, 20}, {2, 40}, {3, std::nullopt}, {4, std::nullopt}, {5, 80}, {6, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [purchase, price] : cases) EXPECT_EQ(P::getBuyCostByKey("CashRoleStory", purchase), price) << purchase;
    EXPECT_EQ(P::getBuyCostByKey("NoSuchColumn", 1), std::nullopt);
}

// The cost is the price times (percent / 100) to the power of the recruits made: 20000 x 2^3 =
// 160000. From 100000 up it is rounded to whole hundred thousands, while 25000 x 2 = 50000 stays
// as it is.
TEST_F(PlayerRulesTest, GoldRecruitCostGrowsPerRecruitAndRoundsLargeCosts) {
    struct Case {
        const char* price;
        std::int64_t recruits;
        std::int64_t cost;
    };
    const Case cases[] = {
        {"20000", 3, 200000},    // 1.6 hundred thousands round up to 2
        {"20000", 4, 300000},    // 3.2 round down to 3
        {"80000.7", 0, 80000},   // small costs are only taken down to a whole number
        {"100000", 0, 100000},
        {"25000", 1, 50000},
        {"1e300", 40, std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        globals(std::string("1\tTempleBuyRolePrice\t") + c.price + "\n2\tGetGodRolePricePercent\t200\n");
        // The globals differ from case to case, so GameData has to forget the rows it read for the
        // previous one.
        GameData::instance().purge();
        host::headless::Self::State state;
        state.tavernGold = c.recruits;
        // The recruit count is read from the self object, so a new one is made for each case.
        host_.player().makeSelf(state);
        EXPECT_EQ(P::getGoldSolicitCost(), c.cost) << c.price << " " << c.recruits;
    }
}

TEST_F(PlayerRulesTest, GoldRecruitCostNeedsTheSelfObject) {
    try {
        P::getGoldSolicitCost();
        // FAIL records the failure and returns from the test, so a call that no longer throws
        // cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "selfObj must be here ");
    }
}

// The answer is the first level whose limit is at least the slot asked for. Slot 1 passes level 1
// (limit 0) and level 2 (no number) and opens at 3; slot 0 is already met at level 1, and 999
// stands for a slot no level reaches.
TEST_F(PlayerRulesTest, HelperSlotOpensAtTheFirstLevelWithEnoughSlots) {
    files.put("level.dat", "levels\nLevel\tHelpPosLimit\n1\t0\n2\tnone\n3\t1\n4\t2\n");
    EXPECT_EQ(P::getFateNumOpenLv(1), 3);
    EXPECT_EQ(P::getFateNumOpenLv(2), 4);
    EXPECT_EQ(P::getFateNumOpenLv(5), 999);
    EXPECT_EQ(P::getFateNumOpenLv(0), 1);
}

TEST_F(PlayerRulesTest, TroopLookupsTakeHeroesUpTo1000AndMonstersAbove) {
    // Ids 1000 and 1001 lie on either side of the boundary and each is in one table only, so a
    // lookup in the wrong table would show up as a default.
    files.put("role.dat", "heroes\nId\tGod\tSoldier\tGodUrl\n1000\t1\t4\tgod/hero.png\n5\tyes\t2\t\n");
    files.put("monsters.dat", "monsters\nId\tGod\tSoldier\tGodUrl\n1001\t2\t5\tgod/monster.png\n");
    EXPECT_EQ(P::getSoldierTypeByID(1000), 4);
    EXPECT_EQ(P::getSoldierGodUrlByID(1000), "god/hero.png");
    EXPECT_EQ(P::getSoldierTypeByID(1001), 5);
    EXPECT_EQ(P::getSoldierGodByID("1001"), 2);  // a numeric text is an id too
    EXPECT_EQ(P::getSoldierGodUrlByID(1001), "god/monster.png");

    // Defaults: no id, no row, a cell that is not a number (logged).
    EXPECT_EQ(P::getSoldierTypeByID(Json()), 1);
    EXPECT_EQ(P::getSoldierGodByID(77), 0);
    EXPECT_EQ(P::getSoldierGodUrlByID(1002), "");
    // A missing row gives 0 as well, so only the console line shows that the cell "yes" was read
    // and refused.
    EXPECT_EQ(P::getSoldierGodByID(5), 0);
    EXPECT_TRUE(host_.console().contains("PlayerCoreData: God of 5 is not a number"));
}

// Rows 2 and 3 share type 2 and level 3, and the earlier one wins. The level must match exactly:
// level 4 does not fall back to the model of level 3.
TEST_F(PlayerRulesTest, SoldierModelIsTheFirstRowOfThatTypeAndLevel) {
    files.put("soldier.dat",
              "soldiers\nId\tSoldier\tLevel\tSoldierModel\n1\t2\t1\tfoot_1\n2\t2\t3\tfoot_3\n3\t2\t3\tlater\n");
    EXPECT_EQ(P::getSoldierModelUrlByID(2, 3), "foot_3");
    EXPECT_EQ(P::getSoldierModelUrlByID(2, 4), "");
}

// With a capacity of 2, counting the worn weapon would make the bag full at the first check; only
// pieces 101 and 103 fill it.
TEST_F(PlayerRulesTest, BagIsFullWhenTheUnwornPiecesReachTheCapacity) {
    host_.player().mutableValues().equipMaxSize = 2;
    objects.hero(3, "Archer");
    objects.equipment(101, 1, "hat");
    objects.equipment(102, 2, "weapon", 0, 3);  // worn: not in the bag
    EXPECT_FALSE(P::isEquipFull());
    objects.equipment(103, 1, "belt");
    EXPECT_TRUE(P::isEquipFull());
}

// A rid may be a number or a numeric text. The bare 5 is not a record and is passed over, and a
// my_role that is not a list hires nobody.
TEST_F(PlayerRulesTest, HiredHeroesAreThoseInTheMercenaryRecord) {
    EXPECT_FALSE(P::isHire(12));  // no mercenary record
    UserData::saveMercenaryData(R"({"my_role": [{"rid": 12}, {"rid": "13"}, 5]})");
    EXPECT_TRUE(P::isHire(12));
    EXPECT_TRUE(P::isHire(13));
    EXPECT_FALSE(P::isHire(5));
    UserData::saveMercenaryData(R"({"my_role": "none"})");
    EXPECT_FALSE(P::isHire(12));
}

// Owned hero 18 has origin 2, so id 2 matches although hero 2 itself is not owned. A call without
// an id is false.
TEST_F(PlayerRulesTest, SameOriginLooksAtTheOwnedHeroesRows) {
    files.put("role.dat", "heroes\nId\tOriginId\n2\t2\n18\t2\n3\t3\n");
    objects.hero(18, "Archer, second version");
    EXPECT_TRUE(P::isSameOriginRoleId(2));
    EXPECT_FALSE(P::isSameOriginRoleId(3));  // hero 3 is in the table, not owned
    EXPECT_FALSE(P::isSameOriginRoleId());
}

TEST_F(PlayerRulesTest, HeadPictureIsTheFirstOfTheStrongestHeroes) {
    files.put("role.dat", "heroes\nId\tUrl\n2\thero/archer_big.png\n3\thero/sage_big.png\n4\thero/monk_big.png\n");
    EXPECT_EQ(P::getPlayerHeadPic().id, 0);
    objects.hero(4, "Monk");
    EXPECT_EQ(P::getPlayerHeadPic().icon, "");  // fight force 0 is never chosen
    host::headless::Attributes strong;
    strong.attack = 225;  // fight force 900
    // Heroes 2 and 3 tie at 900, so a later hero must be strictly stronger to replace the one
    // already chosen.
    objects.hero(2, "Archer", strong);
    objects.hero(3, "Sage", strong);
    const P::HeadPic pic = P::getPlayerHeadPic();
    EXPECT_EQ(pic.id, 2);
    // The icon path is built from the row's Url: hero/archer_big.png goes under the icon folder
    // with _big turned into _icon.
    EXPECT_EQ(pic.icon, "uires/ui_3rd/icon/hero/archer_icon.png");
}

// Ids are compared as numbers even when given as text; in text order "10" would come before "2".
TEST_F(PlayerRulesTest, ServerListIsSortedByItsIds) {
    EXPECT_TRUE(P::getServerMap().empty());
    host_.userDataHost().setServerList(json::decode(
        R"({"a": {"serverID": "10", "serverName": "ten"}, "b": {"serverID": 2, "serverName": "two"},
            "c": {"serverID": 7, "serverName": "seven"}})"));
    std::vector<std::string> names;
    for (const ServerRecord& server : P::getServerMap()) names.push_back(server.name);
    EXPECT_EQ(names, (std::vector<std::string>{"two", "seven", "ten"}));
}

// Line breaks are kept, and a missing file gives no value rather than an empty text.
TEST_F(PlayerRulesTest, FileDataIsTheHostsWholeText) {
    files.put("notes.txt", "two\nlines");
    EXPECT_EQ(P::getFileData("/pack/data/notes.txt"), "two\nlines");
    EXPECT_EQ(P::getFileData("/pack/data/missing.txt"), std::nullopt);
}

constexpr std::int64_t kNewYear2026 = 1767225600;  // 2026-01-01 00:00:00 UTC

// A day is stored as one number, year x 10000 + month x 100 + day, so 31 December 2025 is
// 20251231.
TEST_F(PlayerRulesTest, LoginDayIsOutOfDateOnlyWhenAnotherDayIsStored) {
    EXPECT_EQ(PlayerCoreData_isLoginOutOfDate(), 0);  // nothing stored
    PlayerCoreData_markLoginDateDigital();
    EXPECT_EQ(host_.kvStore().getIntegerForKey("UniqueLoginDateDigitals"), 19700101);
    EXPECT_EQ(PlayerCoreData_isLoginOutOfDate(), 0);

    // The host marks the day again with the first server time: 04:00 is still the last day of 2025.
    host_.userDataHost().setServerTime(kNewYear2026 + 4 * 3600);
    EXPECT_EQ(host_.kvStore().getIntegerForKey("UniqueLoginDateDigitals"), 20251231);
    EXPECT_EQ(host_.callEntry("PlayerCoreData_isLoginOutOfDate"), 0);

    // Only the first server time marks; at 05:00 a new game day begins.
    host_.userDataHost().setServerTime(kNewYear2026 + 5 * 3600);
    EXPECT_EQ(host_.kvStore().getIntegerForKey("UniqueLoginDateDigitals"), 20251231);
    EXPECT_EQ(PlayerCoreData_getCurrentDateDigital(), 20260101);
    // The stored 20251231 now differs from the current 20260101; had the second server time marked
    // the day too, this would be 0.
    EXPECT_EQ(host_.callEntry("PlayerCoreData_isLoginOutOfDate"), 1);
}

}  // namespace
}  // namespace vestrano
