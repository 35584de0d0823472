/*
 * Checks the patrol's rules as plain functions, without opening a screen. Server JSON first goes
 * through tolerant readers, which drop or zero what they cannot use. The records they give are
 * then combined with the sample tables, the time and the player's level into city views, log
 * lines, award sums and the picker's order. The fixture's login and catalogue have to be in place,
 * because the tables come from the shared store and the candidates from the player's heroes and
 * cards.
 */
#include "vestrano/features/challenges/patrol_rules.h"

#include <gtest/gtest.h>

#include "vestrano/features/challenges/patrol_fixture.h"

namespace vestrano {
namespace patrol_rules_test {

using namespace patrol;

class PatrolRules : public testing::PatrolTest {
protected:
    const Tables& tables() { return patrolState().tables(); }
    // The result of readRecord is used without a check, so pass only cities it can read.
    static Record record(const Json& cities, std::int64_t count = 0) {
        return *readRecord(Json{{"city", cities}, {"count", count}});
    }
};

TEST_F(PatrolRules, TheCitiesOfTheOwnAreaByTheirEntries) {
    constexpr std::int64_t now = 1767243600;
    const Record own = record({{"1", {{"state", 1}, {"rid", 1}, {"time", now - 3600}, {"type", 1}}},       // 2 h: running
                               {"2", {{"state", 1}, {"rid", 2}, {"time", now - 7200}, {"type", 1}}},       // finished just now
                               {"3", {{"state", 0}}},                                                   // idle
                               {"4", {{"state", -1}}},                                                  // closed
                               {"6", {{"state", 1}, {"rid", 3}, {"time", now - 60}, {"type", 9}}}});    // a type of no hours
    // Cities 3 and 5 are in riot and the player is level 12.
    const auto views = ownArea(own, {3, 5}, 12, now, tables());
    struct Case {
        int city;
        std::int64_t status;
        bool next, war, open;
        Mark mark;
        std::int64_t left;
    };
    // City 1 has 7200 - 3600 = 3600 s left, while city 2 ends exactly now and already counts as
    // finished. City 5 is the lowest without an entry, hence next; city 4 has one and is not,
    // though both have status -1. City 6 has a type without hours, so its awards wait at once.
    // Only city 7 is closed by level.
    const Case cases[] = {
        {1, 1, false, false, true, Mark::Countdown, 3600}, {2, 1, false, false, true, Mark::Award, 0},
        {3, 0, false, true, true, Mark::Add, 0},           {4, -1, false, false, true, Mark::None, 0},
        {5, -1, true, true, true, Mark::None, 0},          {6, 1, false, false, true, Mark::Award, 0},
        {7, -1, false, false, false, Mark::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        // The views lie in city order from index 0, so city n is at n - 1.
        const CityView& v = views[static_cast<std::size_t>(c.city - 1)];
        EXPECT_EQ(v.status, c.status);
        EXPECT_EQ(v.next, c.next);
        EXPECT_EQ(v.war, c.war);
        EXPECT_EQ(v.open, c.open);
        EXPECT_EQ(v.mark, c.mark);
        EXPECT_EQ(v.left, c.left);
    }
    // Every city with an entry: no next city; the level never changes what a tap does.
    Json all = Json::object();
    for (int i = 1; i <= 7; ++i) all[std::to_string(i)] = {{"state", 0}};
    // Level 1 is the hardest case: even then each entry with state 0 gives an idle tap.
    for (const CityView& v : ownArea(record(all), {}, 1, now, tables())) {
        EXPECT_FALSE(v.next) << v.city;
        EXPECT_EQ(tapOf(v.status), CityTap::Idle);
    }
    EXPECT_EQ(tapOf(-1), CityTap::FlashBubble);
    EXPECT_EQ(tapOf(1), CityTap::Patrol);
    // A state outside the known ones must do nothing.
    EXPECT_EQ(tapOf(2), CityTap::Nothing);
}

TEST_F(PatrolRules, RecordsAndRiotListsReadWhatTheyCanAndLeaveTheRestOut) {
    const std::optional<Record> r = readRecord(Json::parse(R"({"count": "2", "city": {
        "1": {"state": "1", "rid": 3, "award_ids": [101, "102", "x", null]},
        "2": {"state": 0, "time": "soon"}, "8": {"state": 0}, "x": {"state": 0}, "3": 7}})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->count, 2);
    ASSERT_EQ(r->cities.size(), 2u) << "cities 8 and x, and an entry that is no record, are left out";
    // Numbers written as strings are read as numbers, missing fields become 0, and the award ids
    // "x" and null are dropped without losing the others.
    EXPECT_EQ(r->cities.at(1), (CityEntry{1, 3, 0, 0, {101, 102}}));
    EXPECT_EQ(r->cities.at(2).time, 0) << "a time that is no number counts 0";
    EXPECT_EQ(finishTime(r->cities.at(2)), 0) << "without a type the entry has no patrol";
    EXPECT_FALSE(readRecord(Json("none")));
    EXPECT_EQ(readRiots(Json::parse(R"([2, "5", "x", 9, 3.5])")), (std::vector<int>{2, 5, 3})) << "a fraction is cut off";
    // A missing list means no riots, while a value of the wrong kind gives no result at all. The
    // two must stay apart.
    EXPECT_EQ(readRiots(Json()), std::vector<int>{});
    EXPECT_FALSE(readRiots(Json(4)));
    EXPECT_EQ(suppressionsLeft(1), 2);
    EXPECT_EQ(suppressionsLeft(3), 0);
    EXPECT_EQ(suppressionsLeft(4), 0) << "never below 0";
}

TEST_F(PatrolRules, DurationsAndTheFragmentOfADuration) {
    EXPECT_EQ(durationHours(1), 2);
    EXPECT_EQ(durationHours(3), 8);
    EXPECT_EQ(durationHours(0), 0);
    // Type 2 lasts 4 h, so the end is 1000 + 14400 = 15400.
    EXPECT_EQ(finishTime(1000, 2), 1000 + 4 * 3600);
    // The product has to reach 1: 2 x 0.4 = 0.8 shows no fragment, 4 x 0.4 = 1.6 does.
    EXPECT_FALSE(showsFragment(1)) << "2 h x 0.4 is below 1";
    EXPECT_TRUE(showsFragment(2)) << "4 h x 0.4";
    EXPECT_FALSE(showsFragment(0));
}

TEST_F(PatrolRules, TheLogInTimeOrderWithProducedAwardsBeforeEventsOfTheSameTime) {
    // A start at 10:00:00 local (UTC on the test host) and an award every 1800 s.
    const std::int64_t start = 1767261600;
    CityReply reply;
    // The ids carry no times of their own. The first award falls on the start and each later one
    // 1800 s after the last: start, start + 1800 and start + 3600.
    reply.awardIds = {101, 102, 101};
    // The events are given out of order, and 902 falls on the same second as the second award, so
    // both the sorting and the tie are tested.
    reply.events = {{902, start + 1800, "Gale"}, {901, start + 900, "Bob</font><br/>"}, {999, start, "nobody"}};
    const std::vector<LogLine> log = buildLog(reply, start, 1800, "Ash", "#00BFFF", tables());
    ASSERT_EQ(log.size(), 5u) << "the event without a patrol.dat row adds no line";
    EXPECT_EQ(log[0].time, start);
    // Only the opening bracket is escaped, which is enough to keep the name from forming a tag;
    // the closing one stays as it is.
    EXPECT_EQ(log[1].text, "<font color=\"#00BFFF\">Bob&lt;/font>&lt;br/></font> drove bandits off the road and took 50 gold.")
        << "an event between two awards, its name escaped";
    EXPECT_EQ(log[2].time, start + 1800);
    EXPECT_EQ(log[2].text, "<font color=\"#00BFFF\">Ash</font> collected 100 gold from the market.");
    EXPECT_EQ(log[3].text, "Rioters fled from <font color=\"#00BFFF\">Gale</font>.") << "after the award of its time";
    EXPECT_EQ(log[4].time, start + 3600);
}

TEST_F(PatrolRules, TheAwardSumAddsEachKindAndId) {
    CityReply reply;
    // 101 and 102 both give gold and must merge into one sum. 999 has no row and adds nothing.
    reply.awardIds = {102, 202, 101, 999};
    reply.events = {{901, 0, "x"}};
    std::vector<AwardSum> sums = sumAwards(reply, tables());
    ASSERT_EQ(sums.size(), 2u);
    const auto find = [&](const std::string& key) {
        for (const AwardSum& s : sums)
            if (s.key == key) return s.count;
        // A key that is absent gives -1, which no expected sum can match. Looking up by key also
        // keeps the test free of the order of the sums.
        return std::int64_t{-1};
    };
    EXPECT_EQ(find("user.gold"), 250) << "two rows of 100 gold and an event of 50";
    EXPECT_EQ(find("material.1001"), 1);
}

TEST_F(PatrolRules, TheCityPreviewSplitsHeroPiecesFromTheRestInTableOrder) {
    const Preview p = previewOf(1, tables());
    // Each string is kind, id and count. Both lists can hold a material: 1001 is a hero piece and
    // 28 is not, so the kind alone does not decide.
    EXPECT_EQ(p.fragments, std::vector<std::string>{"material.1001:1"});
    EXPECT_EQ(p.awards, (std::vector<std::string>{"user.gold:100", "material.28:1"})) << "the row without IfShow is left out";
    EXPECT_TRUE(previewOf(9, tables()).awards.empty());
}

TEST_F(PatrolRules, ThePickerOrdersByQualityPiecesAndIdAndMarksTheHeroesOnPatrol) {
    const std::vector<std::int64_t> ids = candidateIds();
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 1, 3, 4, 18})) << "owned strongest first, then cards, each once";
    // Heroes 2 and 4 are on patrol and land at places 3 and 0 of the order: being busy marks a
    // hero but does not move it.
    const Record own = record({{"1", {{"state", 1}, {"rid", 2}}}, {"5", {{"state", 1}, {"rid", 4}}}});
    const std::vector<Candidate> order = pickerOrder({1, 2, 3, 4, 18, 201, 7777}, own);
    std::vector<std::int64_t> got;
    for (const Candidate& c : order) got.push_back(c.id);
    EXPECT_EQ(got, (std::vector<std::int64_t>{4, 18, 3, 2, 1})) << "201 has no piece, 7777 no row";
    EXPECT_TRUE(order[0].busy);
    EXPECT_TRUE(order[3].busy);
    EXPECT_FALSE(order[4].busy);
    EXPECT_EQ(order[4].pieces, 12);
    // Equal quality: more pieces first, then the lower id.
    std::vector<Candidate> same{{9, 2, 1, 1, false}, {7, 2, 5, 1, false}, {8, 2, 1, 1, false}};
    sortCandidates(same);
    EXPECT_EQ(same[0].id, 7);
    EXPECT_EQ(same[1].id, 8);
    EXPECT_EQ(same[2].id, 9);
}

TEST_F(PatrolRules, MatesAreReadByTheirUidAndAMateThatIsNoRecordIsLeftOut) {
    // The level is a string and still read as 20. "x" is dropped for its key although its record
    // is sound, "20002" because its value is no record.
    const std::vector<Mate> mates = readMates(Json::parse(R"({"members": {
        "20001": {"headpic": 2, "un": "Moss", "level": "20", "city": 4, "mess": 1},
        "x": {"un": "Nobody"}, "20002": "Fern"}})"));
    ASSERT_EQ(mates.size(), 1u);
    EXPECT_EQ(mates[0].uid, 20001);
    EXPECT_EQ(mates[0].name, "Moss");
    EXPECT_EQ(mates[0].level, 20);
    EXPECT_TRUE(readMates(Json::object()).empty());
}

TEST_F(PatrolRules, ImagePathsAreMadeFromWholeNumbers) {
    // The flag picks the last number: true gives 2, false gives 1.
    EXPECT_EQ(cityImage(3, true), "uires/ui_3rd/common/function/patrol/patrol_3_2.png");
    EXPECT_EQ(cityImage(7, false), "uires/ui_3rd/common/function/patrol/patrol_7_1.png");
    EXPECT_EQ(cityTitleImage(5), "uires/ui_3rd/common/font/patrol_city_5.png");
    EXPECT_EQ(roleNameColor("purple"), "#F313EA");
    EXPECT_EQ(roleNameColor("red"), "#24FF00");
}

}  // namespace patrol_rules_test
}  // namespace vestrano
