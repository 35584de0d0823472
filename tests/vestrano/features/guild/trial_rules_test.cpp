/*
 * Checks the guild trial's rules on plain values, without a screen or a server. Replies are read
 * into a mercenary list, which is merged into a table, and into a record of the day's fights; the
 * two picks are then laid into the free slots of a team. Readers skip a bad mercenary entry but
 * refuse a bad monster record as a whole.
 */
#include "vestrano/features/guild/trial_rules.h"

#include <gtest/gtest.h>

namespace vestrano::trial {
namespace {

using embattle::Slots;

// The trial team the picks make: earlier mercenaries out, pick 1 into the first free slot and
// pick 2 into the next (an empty pick keeps its slot empty).
TEST(TrialTeam, PicksFillTheFreeSlotsInOrder) {
    struct Case {
        const char* what;
        Slots team;
        std::array<std::int64_t, 2> picks;
        Slots made;
    };
    // Small ids are the player's own heroes, five-digit ones hired mercenaries. In the fourth case
    // 20018 and 40003 go out first, which frees slots 0 and 2; pick 1 (30004) takes slot 0, and
    // the empty pick 2 leaves slot 2 at 0. In "site 2 only" slots 1 and 3 are free, so 30004 skips
    // slot 1 and lands in slot 3.
    const Case cases[] = {
        {"two picks", {1, 2, 0, 0, 3, 0, 0, 0, 0}, {20018, 40003}, {1, 2, 20018, 40003, 3, 0, 0, 0, 0}},
        {"site 2 only", {1, 0, 2, 0, 0, 0, 0, 0, 0}, {0, 30004}, {1, 0, 2, 30004, 0, 0, 0, 0, 0}},
        {"no pick: earlier mercenaries out", {1, 50002, 2, 20018, 0, 0, 0, 0, 0}, {0, 0}, {1, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"earlier mercenaries make room", {20018, 1, 40003, 2, 3, 4, 6, 7, 8}, {30004, 0}, {30004, 1, 0, 2, 3, 4, 6, 7, 8}},
        {"a full team takes none", {1, 2, 3, 4, 6, 7, 8, 9, 10}, {20018, 40003}, {1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"a negative slot counts as free", {-1, 2, 0, 0, 0, 0, 0, 0, 0}, {20018, 0}, {20018, 2, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picks picks;
        picks.yid = c.picks;
        EXPECT_EQ(teamWithPicks(c.team, picks), c.made);
    }
}

TEST(TrialPicks, SiteOneBeforeSiteTwoAndThePickedInSiteOrder) {
    Picks picks;
    EXPECT_EQ(picks.freeSite(), 0);
    // Sites count from 0 here and a 0 in yid means empty. Filling site 2 alone does not move it
    // forward, so the first free site is still 0.
    picks.yid = {0, 30004};
    EXPECT_EQ(picks.freeSite(), 0);
    EXPECT_EQ(picks.picked(), (std::vector<std::int64_t>{30004}));
    picks.yid = {20018, 30004};
    EXPECT_EQ(picks.freeSite(), std::nullopt);
    EXPECT_TRUE(picks.holds(30004));
    EXPECT_FALSE(picks.holds(0));
}

TEST(TrialStarAward, TheLastTripleWithACountAnnounces) {
    struct Case {
        AwardList awards;
        const char* text;
    };
    // In the second case gold with count 0 is passed over, and material.6:2 wins over the earlier
    // cash because it comes later. No positive count gives an empty text.
    const Case cases[] = {
        {{{"user", "cash", 20}}, "user.cash:20"},
        {{{"user", "cash", 20}, {"material", "6", 2}, {"user", "gold", 0}}, "material.6:2"},
        {{{"user", "cash", 0}, {"user", "gold", -3}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(starAwardText(c.awards), c.text);
}

TEST(TrialMercenaries, ListEntriesAreReadOneByOne) {
    const Json info = Json::parse(R"({
        "20018": {"fight_force": 6400, "level": 28, "owner": "Moss", "soldier_level": 2},
        "30004": {"fight_force": "5900", "level": "27", "owner": "Fern", "soldier_level": 2},
        "40003": "not a record",
        "50002": {"fight_force": 5200, "level": 26, "soldier_level": 1},
        "77": {"fight_force": 1, "level": 1, "owner": "Low", "soldier_level": 1}})");
    // The used list is read apart from the entries: 50002 stays in it although its own entry lacks
    // an owner and was dropped. Numbers written as texts are accepted in both.
    const MercenaryList list = readMercenaryList(info, Json::parse(R"([50002, "30004", {"x": 1}])"));
    ASSERT_EQ(list.entries.size(), 2u) << "no record, a missing owner and an id of no mercenary are left out";
    EXPECT_EQ(list.entries[0], (Mercenary{20018, 6400, 28, "Moss", 2}));
    EXPECT_EQ(list.entries[1].fightForce, 5900);
    EXPECT_EQ(list.entries[1].heroId(), 4);
    EXPECT_EQ(list.used, (std::vector<std::int64_t>{50002, 30004}));
}

TEST(TrialMercenaries, TheTableOnlyGrowsAndListsTheStrongestFirst) {
    MercenaryTable table;
    // Entries are added or replaced by id, but the used set is replaced whole. The second merge
    // brings an empty set, so 30004 is free again and all three are available, ordered by force:
    // 7000, 6400, 5900.
    table.merge({{{20018, 6400, 28, "Moss", 2}, {30004, 5900, 27, "Fern", 2}, {40003, 4300, 24, "Ash", 1}}, {30004}});
    table.merge({{{40003, 7000, 25, "Ash", 1}}, {}});
    ASSERT_EQ(table.size(), 3u) << "a mercenary the later list lacks stays";
    const auto available = table.available();
    ASSERT_EQ(available.size(), 3u) << "the used set is the last list's";
    EXPECT_EQ(available[0]->yid, 40003) << "replaced by the later entry";
    EXPECT_EQ(available[1]->yid, 20018);
    EXPECT_EQ(table.record()["30004"]["soldier_level"], 2);
    table.merge({{}, {20018}});
    EXPECT_EQ(table.usedOnes().size(), 1u);
    EXPECT_TRUE(table.isUsed(20018));
}

TEST(TrialRecordOf, MonstersByFightNumberAsNumbersOrTexts) {
    EXPECT_EQ(readMonsters(Json::parse(R"({"1": 401, "2": "402"})")), (std::map<std::int64_t, std::int64_t>{{1, 401}, {2, 402}}));
    EXPECT_EQ(readMonsters(Json::parse(R"([401, 402])")), (std::map<std::int64_t, std::int64_t>{{1, 401}, {2, 402}}));
    // A missing record is an empty map, while an unreadable one is nullopt, so callers can tell
    // the two apart. In a list, the first element belongs to fight 1.
    EXPECT_EQ(readMonsters(Json()), (std::map<std::int64_t, std::int64_t>{}));
    EXPECT_EQ(readMonsters(Json::parse(R"({"1": "stage"})")), std::nullopt);
    EXPECT_EQ(readMonsters(Json::parse(R"(7)")), std::nullopt);
    // Four fights are made, so the next is number 5, stage 405, and 5 - 4 = 1 is left.
    TrialRecord record{4, {{5, 405}}};
    EXPECT_EQ(record.nextBattle(), 405);
    EXPECT_EQ(record.fightsLeft(), 1);
    record.count = 5;
    EXPECT_EQ(record.nextBattle(), std::nullopt);
}

}  // namespace
}  // namespace vestrano::trial
