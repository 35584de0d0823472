/*
 * Exercises the rules of a nine-slot battle team: decoding a record and writing it back, counting
 * and dropping hired heroes, looking up the enemy of a battle kind, and placing slots on screen.
 * Most cases pass literal teams to free functions, while the login in the fixture supplies the
 * stored team that sameAsStored compares with and SaveTeam replaces. Slots run down columns of
 * three, so slot % 3 is the row and slot / 3 the column; the leader, draw-order and nearest-slot
 * cases all depend on that layout.
 */
#include "vestrano/features/formation/formation.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/json.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::embattle {
namespace embattle_formation_test {

// The sample pack's player: level 12 (five heroes allowed), heroes 1 and 2 in slots 0 and 1.
class EmbattleFormationTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        logInSamplePlayer();
    }
};

TEST_F(EmbattleFormationTest, EveryKindIsNamedByItsTextAndTheEmptyTextIsTheCampaign) {
    for (const BattleKind& kind : battleKinds()) {
        EXPECT_EQ(fromTypeOf(kind.text), kind.type) << kind.text;
        // Wrapping the text in std::string makes this a comparison of characters, even if both
        // sides are C strings at different addresses.
        EXPECT_EQ(battleKind(kind.type).text, std::string(kind.text));
    }
    // Empty text is a valid name for the campaign, whereas an unknown one gives nullopt, so a
    // caller can tell a default from a mistake.
    EXPECT_EQ(fromTypeOf(""), FromType::Duplicate);
    EXPECT_EQ(fromTypeOf("arena"), std::nullopt);
}

TEST_F(EmbattleFormationTest, ABrokenSlotIsEmptyWithOneLogLineAndARecordAlwaysHasNineNumericKeys) {
    // Slot 2 holds the text "5" and still reads as 5, so numeric strings are accepted. Slot 1 is
    // not numeric, slot 3 is absent and slot 5 is null: these three become 0 and share one log
    // line. The explicit zeros in slots 6 and 7 are valid and are not reported.
    const Slots team = readFormation(json::decode(R"({"0": 3, "1": "x", "2": "5", "4": 1004, "5": null,
                                                          "6": 0, "7": 0, "8": 2})"));
    EXPECT_EQ(team, (Slots{3, 0, 5, 0, 1004, 0, 0, 0, 2}));
    EXPECT_EQ(linesHolding("formation record: slots 1,3,5 missing or not a number"), 1);

    // A record that is not an object reads as nine empty slots.
    EXPECT_EQ(readFormation(Json::array()), Slots{});
    const Json record = formationRecord(team);
    ASSERT_EQ(record.size(), 9u);
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_TRUE(record[std::to_string(slot)].is_number()) << slot;
    EXPECT_EQ(readFormation(record), team);
}

TEST_F(EmbattleFormationTest, HiredHeroesAreDroppedFromWhatIsKeptAndCountedWhereTheyStand) {
    // 1000 sits on the boundary: withoutHired empties its slot, yet isHired denies it and
    // heroKeyOf returns it unchanged, while 1005 maps to hero 5. The count of 4 comes from 1000,
    // 999, 1005 and 2; the -1 survives withoutHired but is not counted as a hero.
    const Slots team{1000, 999, 1005, 0, 2, -1, 0, 0, 0};
    EXPECT_EQ(withoutHired(team), (Slots{0, 999, 0, 0, 2, -1, 0, 0, 0}));
    EXPECT_EQ(assignedCount(team), 4);
    EXPECT_FALSE(isHired(1000));
    EXPECT_EQ(heroKeyOf(1005), 5);
    EXPECT_EQ(heroKeyOf(1000), 1000);
}

TEST_F(EmbattleFormationTest, TheTeamEqualsTheStoredOneOnlyInAllNineSlots) {
    EXPECT_TRUE(sameAsStored({1, 2, 0, 0, 0, 0, 0, 0, 0}));
    // The same two heroes in swapped slots make a different team, because the comparison goes by
    // position.
    EXPECT_FALSE(sameAsStored({2, 1, 0, 0, 0, 0, 0, 0, 0}));
    // A stored record lacking a slot differs from any team, so saving mends it.
    host::player().setPlayerTeamByJsonStr(R"({"0": 1, "1": 2, "2": 0, "3": 0, "4": 0, "5": 0, "6": 0, "7": 0})");
    EXPECT_FALSE(sameAsStored({1, 2, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(EmbattleFormationTest, TheAllowedCountAndTheNextLevelComeFromTheLevelTable) {
    EXPECT_EQ(maxAssigned(12), 5);
    EXPECT_EQ(maxAssigned(100), 8);
    EXPECT_EQ(maxAssigned(1000), 0);
    // The argument is a number of heroes, not a level: 5, the count allowed at level 12, gives 20
    // as the next step. For 8, which level 100 already allows, the answer is still 100.
    EXPECT_EQ(nextLevelAbove(5), 20);
    EXPECT_EQ(nextLevelAbove(8), 100);
}

TEST_F(EmbattleFormationTest, EachKindReadsItsEnemyFromItsOwnTable) {
    // An empty monsters means that no line-up is expected at all. An empty rowForce means a
    // line-up without a force from its row, which differs from a row that states 0.
    struct Case {
        FromType type;
        std::int64_t battleId;
        const char* args;
        std::optional<Slots> monsters;
        std::optional<std::int64_t> rowForce;
    };
    // The args column matters for OneRide: the same battle 1 gives a line-up with num 3 and none
    // with null args. Rank and LegionWar have no line-up here, and Duplicate 999 covers an id that
    // is not found.
    const Case cases[] = {
        {FromType::Duplicate, 5, "null", Slots{1002, 1005, 0, 1002, 1003, 0, 1004, 0, 0}, std::nullopt},
        {FromType::Protect, 301, "null", Slots{1001, 0, 1001, 1002, 0, 0, 0, 1004, 0}, 0},
        {FromType::Rank, 0, "null", std::nullopt, std::nullopt},
        {FromType::LegionWar, 0, "null", std::nullopt, std::nullopt},
        // Positions 0, 2, 4 and 5 are filled: the first three are revealed.
        {FromType::OneRide, 1, R"({"num": 3})", Slots{1001, 0, 1002, 0, 1004, 0, 0, 0, 0}, std::nullopt},
        {FromType::OneRide, 1, "null", std::nullopt, std::nullopt},
        {FromType::Tower, 2, "null", Slots{1003, 1002, 1001, 1004, 0, 0, 0, 0, 0}, std::nullopt},
        {FromType::ShiLian, 401, "{}", Slots{1003, 1002, 0, 1004, 1005, 0, 0, 0, 0}, 9600},
        {FromType::SecretRoom, 501, "null", Slots{1002, 0, 1005, 0, 1001, 0, 0, 0, 0}, 0},
        {FromType::RoleStory, 2, "null", Slots{1002, 0, 0, 0, 1001, 0, 0, 0, 0}, std::nullopt},
        {FromType::LegionDuplicate, 1, "null", Slots{1001, 0, 0, 1002, 0, 0, 0, 0, 0}, std::nullopt},
        {FromType::Duplicate, 999, "null", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(battleKind(c.type).text) + " " + std::to_string(c.battleId));
        const std::optional<EnemyLineUp> lineUp = enemyLineUp(c.type, c.battleId, json::decode(c.args));
        // This must stop the test on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(lineUp.has_value(), c.monsters.has_value());
        if (!lineUp) continue;
        EXPECT_EQ(lineUp->monsters, *c.monsters);
        EXPECT_EQ(lineUp->rowFightForce, c.rowForce);
    }
    EXPECT_TRUE(host_.console().contains("no find battleData ... duplicate 999"));
}

TEST_F(EmbattleFormationTest, TheCounterTableByTroopTypes) {
    using C = Counter;
    const C N = C::None, M = C::Mutual, O = C::Own, E = C::Enemy;
    // Rows are the own troop type and columns the enemy's, both shifted from 1-based to 0-based.
    // Types 1 to 3 form a ring: 1 against 2, 2 against 3 and 3 against 1 give Own, and the reverse
    // pairs give Enemy. Types 4 and 5 are Mutual with the ring and None with each other.
    const C table[5][5] = {{N, O, E, M, M}, {E, N, O, M, M}, {O, E, N, M, M}, {M, M, M, N, N}, {M, M, M, N, N}};
    for (int own = 1; own <= 5; ++own)
        for (int enemy = 1; enemy <= 5; ++enemy)
            EXPECT_EQ(counterOf(own, enemy), table[own - 1][enemy - 1]) << own << " against " << enemy;
    // A type outside 1 to 5 gives nullopt, which is distinct from None, the answer for two valid
    // types without a counter.
    EXPECT_EQ(counterOf(6, 1), std::nullopt);
    EXPECT_EQ(counterOf(1, 0), std::nullopt);
}

TEST_F(EmbattleFormationTest, ARowIsLedByItsFilledSlotOfTheLowestIndex) {
    // Row 0: slot 0 empty, slot 3 leads; row 1: slot 1; row 2: no one.
    const Slots team{0, 7, 0, 4, 8, 0, 5, 0, 0};
    // The lambda stands in for the hero lookup and takes the last digit as the type. Slot 6 is
    // filled too, but slot 3 comes before it in row 0; slots 2, 5 and 8 are empty, so row 2
    // reports 0.
    EXPECT_EQ(rowLeaderTypes(team, [](std::int64_t id) { return static_cast<int>(id % 10); }),
              (std::array<int, 3>{4, 7, 0}));
}

TEST_F(EmbattleFormationTest, SlotsDrawFrontRowsOverBackRowsAndNumberTheirUnits) {
    // The values follow 100 + slot % 3 - 3 * (slot / 3); slot 5, for example, gets 100 + 2 - 3 =
    // 99.
    const int z[kSlots] = {100, 101, 102, 97, 98, 99, 94, 95, 96};
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ(zOrderOfSlot(slot), z[slot]) << slot;
    EXPECT_EQ(orderNameKey(0), "E_STR_ONE");
    EXPECT_EQ(orderNameKey(8), "E_STR_NINE");
    EXPECT_EQ(orderNameKey(9), "");
    EXPECT_EQ(orderNameKey(-1), "");
}

TEST_F(EmbattleFormationTest, TheNearestSlotTakesTheLowerIndexOnATie) {
    std::array<host::Point, kSlots> slots{};
    // The slots stand on a grid 100 apart, with x from the column and y from the row, so slot 8
    // lies at (200, 200).
    for (int slot = 0; slot < kSlots; ++slot) slots[slot] = {100.0 * (slot / 3), 100.0 * (slot % 3)};
    EXPECT_EQ(nearestSlot({50, 0}, slots), 0);   // half-way between 0 and 3
    EXPECT_EQ(nearestSlot({51, 0}, slots), 3);
    EXPECT_EQ(nearestSlot({190, 180}, slots), 8);
    // Distance has no upper limit: a point far off the grid still resolves to a slot, here the one
    // with the smallest x and largest y.
    EXPECT_EQ(nearestSlot({-5000, 9000}, slots), 2);
}

TEST_F(EmbattleFormationTest, SavingSendsAllNineSlotsAndStoresOnlyOnSuccess) {
    PlayerCoreData::saveShiLianTeamData(vestrano::Formation::read(json::decode(R"({"0": 1, "2": 1401})")));
    const Slots sent{1, 0, 1401, 2, 0, 0, 1406, 0, 0};
    // The team to send and the team to keep are separate arguments: the request carries hired
    // heroes 1401 and 1406, while the player's stored team must not.
    const SaveTeam trial(sent, withoutHired(sent), true);
    EXPECT_EQ(json::decode(trial.argsText()), Json({{"team", formationRecord(sent)}}));

    // A refusal code and an unparsable reply are both reported as not applied, and each must leave
    // the player's team and the trial team as they were.
    EXPECT_FALSE(trial.settle(R"({"code": 3, "desc": "busy", "data": {}})").applied());
    EXPECT_EQ(readFormation(PlayerCoreData::getTeamData().record()), (Slots{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(trial.settle("not a reply").applied());
    EXPECT_EQ(readFormation(PlayerCoreData::getShiLianTeamData().record()), (Slots{1, 0, 1401, 0, 0, 0, 0, 0, 0}));

    ASSERT_TRUE(trial.settle(R"({"code": 0, "data": {}})").applied());
    EXPECT_EQ(PlayerCoreData::getTeamData().record(), formationRecord({1, 0, 0, 2, 0, 0, 0, 0, 0}));
    // The trial formation is gone: it falls back to the player's.
    EXPECT_EQ(readFormation(PlayerCoreData::getShiLianTeamData().record()), (Slots{1, 0, 0, 2, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vestrano::embattle
