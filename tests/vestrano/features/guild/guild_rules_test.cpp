/*
 * Checks the guild rules as plain functions: the remaining rejoin delay, the id typed into the
 * search box, the texts for a refused join, and the cards built from a guild list. Most cases are
 * tables of inputs and expected results placed on either side of a limit. The fixture adds nothing
 * of its own but supplies the host whose console shows which bad inputs were reported. An empty
 * optional carries meaning throughout: no delay left, no known member limit, or a list that could
 * not be read.
 */
#include "vestrano/features/guild/guild_rules.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace guild_rules_test {

class GuildRules : public testing::GuildTest {};

TEST_F(GuildRules, TheRejoinDelayCountsWholeHoursUp) {
    struct Case {
        std::int64_t leave, limit, now;
        std::optional<std::int64_t> hours;
    };
    // Only the distance between leave and now matters. Leaving 3601 s ago leaves 86400 - 3601 =
    // 82799 s, which rounds up to 23 hours; 3599 s ago leaves 82801 s, which is already 24.
    constexpr std::int64_t day = 86400, t = 1767243600;
    const Case cases[] = {
        {t - 3601, day, t, 23},          // an hour and a second ago: 22 h 59 min 59 s left
        {t - 3600, day, t, 23},          // exactly 23 hours left
        {t - 3599, day, t, 24},          // a second more than 23 hours
        {t - day + 1, day, t, 1},        // a second left
        {t - day, day, t, std::nullopt},  // the delay is over
        {t, day, t, 24},                 // just left
        {0, day, t, std::nullopt},       // never left
        {t, 0, t, std::nullopt},         // no delay set
        {t, -5, t, std::nullopt},
        {INT64_MAX - 10, day, t, (INT64_MAX - t) / 3600 + 1},  // no overflow on a wild stamp
    };
    // For the last case leave + limit would exceed INT64_MAX, and signed overflow is undefined.
    // The expected value therefore ends the delay at INT64_MAX, and its + 1 rounds up the
    // division's remainder.
    for (const Case& c : cases) EXPECT_EQ(rejoinHoursLeft(c.leave, c.limit, c.now), c.hours) << c.leave << " " << c.limit;
    EXPECT_EQ(delayHours(86400), 24);
    EXPECT_EQ(delayHours(86401), 25);
    EXPECT_EQ(delayHours(0), 0);
}

TEST_F(GuildRules, TheSearchBoxReadsAWholeIdOfOneOrMore) {
    // 0 means "no usable id". A fraction is cut off, so 15.9 finds guild 15. The upper bound is
    // 2^53: the next integer has no exact double and would round to its neighbour, so it must be
    // refused instead of finding another guild.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0}, {"abc", 0}, {"0", 0}, {"-4", 0}, {"15", 15}, {"15.9", 15}, {"9007199254740992", 9007199254740992},
        {"9007199254740993", 0}, {"1e300", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(searchIdOf(text), id) << text;
    EXPECT_TRUE(host_.console().contains("the id 1e300 is out of range"));
}

TEST_F(GuildRules, JoinRefusalsShowTheirTexts) {
    using Shown = JoinRefusal::Shown;
    struct Case {
        double code;
        Shown shown;
        const char* text;
    };
    // Code 3 is the one that needs a message box. Codes without a text of their own, here 4 and
    // -2, show nothing and leave the text empty.
    const Case cases[] = {
        {3, Shown::MessageBox, "You left a guild recently: you may join one again in 24 hours."},  // the whole delay
        {5, Shown::RedPrompt, "This guild is full."},
        {6, Shown::RedPrompt, "You have sent as many applications as you may."},
        {100, Shown::RedPrompt, "Your level is below what this guild asks."},
        {4, Shown::Nothing, ""},
        {-2, Shown::Nothing, ""},
    };
    for (const Case& c : cases) {
        const JoinRefusal answer = joinRefusal(c.code);
        EXPECT_EQ(answer.shown, c.shown) << c.code;
        EXPECT_EQ(answer.text, c.text) << c.code;
    }
}

TEST_F(GuildRules, CardsStandInIdOrderWithTheirFullnessFixedFromTheLevelRow) {
    // Four of these eight entries survive. The ids 0 and -3 are not positive, x is no number and
    // 17 holds no record, while the empty object under 9 is still a guild.
    const Json guilds = {
        {"30", {{"icon", "6"}, {"name", "Night Owls"}, {"level", "3"}, {"num", "29"}, {"level_limit", "20"}, {"notice", "Ask"}}},
        {"4", {{"name", "Iron Wolves"}, {"level", 3}, {"num", 30}}},
        {"12", {{"name", "Far Keep"}, {"level", 40}, {"num", 500}}},
        {"0", {{"name", "No id"}}},
        {"-3", {{"name", "Negative"}}},
        {"x", {{"name", "Not an id"}}},
        {"17", "not a record"},
        {"9", Json::object()},
    };
    // Applications may be given as texts or as numbers, and both must match. The "x" matches no
    // guild and must not spoil the rest.
    const auto cards = readGuildCards(guilds, Json::array({"30", 12, "x"}));
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 4u);
    // The order is numeric: 4, 9, 12, 30. Sorted as texts, the keys would give 12, 30, 4, 9.
    EXPECT_EQ((*cards)[0].id, 4);
    // 30 members against the limit of 30 at level 3: reaching the limit is enough to be full.
    EXPECT_TRUE((*cards)[0].full);
    EXPECT_FALSE((*cards)[0].apply);
    EXPECT_EQ((*cards)[1].id, 9);  // every field absent
    EXPECT_EQ((*cards)[1].icon, -1);
    EXPECT_EQ((*cards)[1].lv, 1);
    EXPECT_EQ((*cards)[1].num, 1);
    EXPECT_EQ((*cards)[1].need, -1);
    // The absent level defaults to 1, and the limit of 20 comes from that level's row.
    EXPECT_EQ((*cards)[1].limit, std::optional<std::int64_t>(20));
    EXPECT_EQ((*cards)[2].id, 12);
    EXPECT_EQ((*cards)[2].limit, std::nullopt) << "level 40 has no row";
    EXPECT_FALSE((*cards)[2].full) << "the server decides";
    EXPECT_TRUE((*cards)[2].apply);
    const GuildCard& owls = (*cards)[3];
    EXPECT_EQ(owls.id, 30);
    EXPECT_EQ(owls.icon, 6);
    EXPECT_EQ(owls.name, "Night Owls");
    EXPECT_EQ(owls.num, 29);
    EXPECT_EQ(owls.need, 20);
    EXPECT_EQ(owls.notice, "Ask");
    EXPECT_FALSE(owls.full) << "29 of 30";
    EXPECT_TRUE(owls.apply) << "applied, the id given as a text";
    EXPECT_TRUE(host_.console().contains("the entry of 17 is not a record"));
}

TEST_F(GuildRules, ShowLegionsAsAnEmptyListOrAbsentIsNoGuildsAnythingElseCannotBeRead) {
    EXPECT_EQ(readGuildCards(Json::array(), Json())->size(), 0u);
    EXPECT_EQ(readGuildCards(Json(), Json())->size(), 0u);
    // An empty optional, unlike the empty list above: the caller can tell "no guilds" from
    // "unreadable".
    EXPECT_FALSE(readGuildCards(Json::array({entry("A", 1, 1)}), Json()));
    EXPECT_FALSE(readGuildCards("12", Json()));
    // The text equals the guild's id, yet it does not count as an application because it is not
    // inside a list.
    EXPECT_EQ(readGuildCards({{"5", entry("A", 1, 1)}}, "5")->front().apply, false) << "applicants not a list";
}

}  // namespace guild_rules_test
}  // namespace vestrano
