/*
 * Checks how a reward text becomes display slots. splitList cuts the text at the separator and
 * each piece at its commas, keying non-empty pieces by their position counted from 1;
 * readRewardList keeps gaps as hidden slots, and shownRewards drops them. The parameterised suite
 * runs the slot cases, while the plain tests cover the keys and the picture paths.
 */
#include "vestrano/features/campaign/reward_list.h"

#include <gtest/gtest.h>

namespace vestrano::duplicate {
namespace reward_list_test {

TEST(RewardListTest, SplitKeepsThePositionsOfEmptyPieces) {
    const auto entries = splitList("a,b;;c,d;", ';');
    // Two entries, yet under keys 1 and 3: the empty second piece is left out but still uses up
    // its number, and the final separator adds nothing.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at(1), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(entries.at(3), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(splitList("", ';').empty());
    EXPECT_EQ(splitList(",x", ';').at(1), (std::vector<std::string>{"", "x"}));
}

struct ListCase {
    const char* text;
    std::vector<bool> shown;
    std::vector<std::string> corners;
};

class RewardListCases : public ::testing::TestWithParam<ListCase> {};

TEST_P(RewardListCases, EveryEntryKeepsItsSlotAndEmptyOnesAreHidden) {
    const ListCase& c = GetParam();
    const auto slots = readRewardList(c.text);
    // Must hold before the loop, which indexes both expected lists with i. In "a.png,2;;;" the
    // last separator only closes the third entry, so three slots result, not four.
    ASSERT_EQ(slots.size(), c.shown.size()) << c.text;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i].shown, c.shown[i]) << c.text << " slot " << i;
        EXPECT_EQ(slots[i].corner, c.corners[i]) << c.text << " slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, RewardListCases, ::testing::Values(
    ListCase{"", {}, {}},
    ListCase{"gold.png,3,x100,gold", {true}, {"x100"}},
    ListCase{"a.png,1,x1,n;;b.png,2,x2,m", {true, false, true}, {"x1", "", "x2"}},
    ListCase{"a.png,1,x1,n;", {true}, {"x1"}},
    ListCase{";a.png", {false, true}, {"", ""}},
    ListCase{"a.png,2;;;", {true, false, false}, {"", "", ""}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return "list" + std::to_string(info.index); });

TEST(RewardListTest, FieldsNameTheirPicturesAndMissingOnesNameNone) {
    const auto slots = readRewardList("exp.png,4,x20,exp;hero.png");
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].icon, "uires/ui_3rd/icon/exp.png");
    EXPECT_EQ(slots[0].frame, "uires/ui_3rd/common/bg/frame_4.png");
    EXPECT_EQ(slots[0].typeImage, "uires/ui_3rd/common/font/exp.png");
    EXPECT_EQ(slots[1].icon, "uires/ui_3rd/icon/hero.png");
    EXPECT_EQ(slots[1].frame, "");
    EXPECT_EQ(slots[1].typeImage, "");
    EXPECT_EQ(shownRewards("a.png;;b.png").size(), 2u);
}

}  // namespace
}  // namespace vestrano::duplicate
