#include "vestrano/features/battle/god_offset.h"

#include <gtest/gtest.h>

#include "vestrano/state/store_fixture.h"

namespace vestrano::testing {
namespace godoffset_test {

class GodOffsetTest : public StoreTest {};

TEST_F(GodOffsetTest, TheChosenColumnOfTheLastGoodRowElseTheDefaults) {
    table("godoffset.dat", "Id\tLeft\tRight",
          "1\t62|70\t74|70\n2\t-1|-1\t-1|-1\n3\t58\t80|66\n4\ta|5\t1|2|3\n5\t10|10\t11|11\n5\t20|21\t22|23\n"
          "6\t1.5|-2\t\n6\tbad\tbad\n");
    struct Case {
        std::int64_t id;
        bool flip;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1, false, "62|70"}, {1, true, "74|70"},   // a row
        {9, false, "60|65"}, {9, true, "70|65"},   // no row
        {2, false, "60|65"}, {2, true, "70|65"},   // -1 and -1
        {3, false, "60|65"}, {3, true, "80|66"},   // one number only
        {4, false, "60|65"}, {4, true, "70|65"},   // not a number, three numbers
        {5, false, "20|21"}, {5, true, "22|23"},   // a later row wins
        {6, false, "1.5|-2"}, {6, true, "70|65"},  // a later bad row changes nothing
    };
    for (const auto& c : cases) EXPECT_EQ(getGodOffset(c.flip, c.id), c.expected) << c.id << " " << c.flip;
}

TEST_F(GodOffsetTest, AMissingTableGivesTheDefaultsAndALogLine) {
    EXPECT_EQ(getGodOffset(true, 1), "70|65");
    EXPECT_TRUE(host_.console().contains("godoffset.dat cannot be read"));
}

}  // namespace
}  // namespace vestrano::testing
