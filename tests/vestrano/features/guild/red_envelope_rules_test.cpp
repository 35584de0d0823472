/*
 * Checks the two small rules behind the guild's red envelopes with tables of inputs: which texts
 * read as an award, and which cells a chase may stop at.
 */
#include "vestrano/features/guild/red_envelope_rules.h"

#include <gtest/gtest.h>

namespace vestrano {
namespace red_envelope_rules_test {

TEST(RedEnvelopePrizeText, OnlyAKindAnIdAndAWholeCountReadAsAnAward) {
    const std::pair<const char*, bool> cases[] = {
        {"user.cash:10", true},   {"material.6:2", true}, {"user.gold:-5", true}, {"", false},
        {"user.cash", false},     {"usercash:10", false}, {".cash:10", false},    {"user.:10", false},
        {"user.cash:ten", false}, {"user.cash:", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(isAwardText(text), ok) << text;
}

TEST(RedEnvelopeChase, OnlyCellsOneToSixStopTheLight) {
    for (std::int64_t pos : {1, 6}) EXPECT_TRUE(isStopCell(pos)) << pos;
    // An optional lets the list hold the case of no cell at all, which must be refused like 0, 7
    // and -1.
    for (std::optional<std::int64_t> pos : {std::optional<std::int64_t>(0), std::optional<std::int64_t>(7),
                                             std::optional<std::int64_t>(-1), std::optional<std::int64_t>()})
        EXPECT_FALSE(isStopCell(pos));
}

}  // namespace red_envelope_rules_test
}  // namespace vestrano
