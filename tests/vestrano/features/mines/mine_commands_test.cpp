// The occupation's refusals belong to its commands: any sender (either mine screen, a recorded
// session) is refused the same way, before anything is sent.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_fixture.h"

namespace vestrano {
namespace {

// District 4 (grade 4: Cost 40, ProtectTime 900): pit 3 held by another player for an hour, pit
// 5 by another for five minutes, the rest free.
class MineOccupyCheck : public testing::MineTest {
protected:
    void SetUp() override {
        MineTest::SetUp();
        store(4, 0, 0, 0);
        MineData::parseGetData(Json{{"page", 4}, {"mines", {{"3", pit(20520, 3600, "Brant")}, {"5", pit(20600, 300, "Moss")}}}});
        values().gold = 1000;
    }
    static std::string keyOf(const std::optional<Refusal>& no) { return no ? no->textKey : std::string("sent"); }
};

TEST_F(MineOccupyCheck, APitIsTakenOnlyWhileNoneIsHeldAndPlunderedOnlyPastItsProtectionWithTheCost) {
    struct Case {
        const char* what;
        std::int64_t pit;
        bool occupy;
        std::int64_t gold;
        const char* expected;
    };
    for (const Case& c : {Case{"a free pit", 7, true, 0, "sent"},
                          Case{"a pit held for an hour", 3, false, 40, "sent"},
                          Case{"a pit held for five minutes", 5, false, 1000, "E_STR_GOLDMINE_NOT_FIGHT"},
                          Case{"a plunder one gold short", 3, false, 39, MineOccupy::kShortOfGold},
                          Case{"a pit the page does not hold", 99, false, 0, "sent"}}) {
        SCOPED_TRACE(c.what);
        values().gold = c.gold;
        EXPECT_EQ(keyOf(MineOccupy(4, c.pit, false, c.occupy).check()), c.expected);
    }
    EXPECT_EQ(keyOf(MineOccupyRand(4, false).check()), "sent");
}

TEST_F(MineOccupyCheck, HoldingAPitRefusesEveryOccupationWithItsPrompt) {
    store(4, 7, 100);
    for (const std::optional<Refusal>& no : {MineOccupy(4, 1, false, true).check(), MineOccupy(4, 3, true, false).check(),
                                             MineOccupyRand(2, false).check()}) {
        ASSERT_TRUE(no.has_value());
        EXPECT_EQ(no->textKey, "E_STR_HAS_OCCUPIED_GOLDMINE");
        EXPECT_FALSE(no->text.empty());
    }
}

}  // namespace
}  // namespace vestrano
