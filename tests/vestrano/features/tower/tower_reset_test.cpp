// The reset's refusals belong to its command: whoever sends it is refused the same way.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace {

// VIP 4: one free reset and two paid (50, then 100 cash).
class TowerResetCheck : public testing::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Comes after the base SetUp, which prepares the player that this changes.
        host_.player().setPlayerVIP(4);
    }
    // Sets just the two fields these cases vary; the rest of the record keeps its defaults.
    static tower::TowerRecord run(std::int64_t resets, bool failed) {
        tower::TowerRecord r;
        r.resets = resets;
        r.failed = failed;
        return r;
    }
    // Turns the optional into one comparable string: no refusal reads as "sent", so the table
    // needs a single expected column.
    static std::string keyOf(const std::optional<Refusal>& no) { return no ? no->textKey : std::string("sent"); }
};

TEST_F(TowerResetCheck, AResetNeedsAResetLeftAnEndedRunAndItsPrice) {
    struct Case {
        std::int64_t resets;
        bool failed;
        std::int64_t cash;
        std::int64_t cost;
        std::string expected;
    };
    // With one reset used the next costs 50: 50 cash passes, 49 is short. With two used, 1000 cash
    // would cover the 100, but the run has not ended, so it is refused.
    for (const Case& c : {Case{0, true, 0, 0, "sent"}, Case{1, true, 50, 50, "sent"}, Case{1, true, 49, 50, tower::TowerReset::kShortOfCash},
                          Case{2, false, 1000, 100, "E_STR_TOWER_RESET_FAILED_DESC"},
                          Case{3, true, 1000, 0, tower::TowerReset::kNoResetsLeft}}) {
        SCOPED_TRACE(c.resets);
        values().cash = c.cash;
        const tower::TowerReset reset(run(c.resets, c.failed));
        EXPECT_EQ(keyOf(reset.check()), c.expected);
        // Once no resets are left there is no next price to compare.
        if (c.expected != tower::TowerReset::kNoResetsLeft) {
            EXPECT_EQ(reset.cost(), c.cost);
        }
    }
    const std::optional<Refusal> spent = tower::TowerReset(run(3, true)).check();
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->text, "You have reset the tower 3 times: no resets are left at your VIP level.");
}

}  // namespace
}  // namespace vestrano
