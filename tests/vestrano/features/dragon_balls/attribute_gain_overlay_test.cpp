/*
 * Checks the overlay that lists the attribute totals gained from lit dragon balls. A test sets the
 * lit count, opens the overlay, steps a frame and reads the four rows, where a row without a gain
 * counts as hidden. The overlay is opened directly and also through the button on the ball screen.
 */
#include "vestrano/features/dragon_balls/attribute_gain_overlay.h"

#include <gtest/gtest.h>

#include "vestrano/features/dragon_balls/dragon_fixture.h"

namespace vestrano {
namespace property_add_panel_test {

constexpr const char* kName = PropertyAddPanel::kScreenName;

class PropertyAddPanelScreen : public testing::DragonTest {
protected:
    void SetUp() override {
        DragonTest::SetUp();
        requireModule(PropertyAddPanel::kModulePath);
    }
    // A row's visibility is judged by its name label; the value label is read only when that one
    // is visible.
    std::string shown(const char* key) {
        const std::string name = std::string(key) + "_name_label";
        return visible(kName, name) ? text(kName, std::string(key) + "_label") : "hidden";
    }
};

// The totals are read by position (attack, health, defence, magic defence), whatever their keys say.
TEST_F(PropertyAddPanelScreen, TheRowsShowTheTotalsOfTheLitCountByPosition) {
    struct Case {
        std::int64_t lit;
        std::array<const char*, 4> rows;
    };
    const Case cases[] = {
        {0, {"hidden", "hidden", "hidden", "hidden"}},
        {2, {"+20", "+200", "hidden", "hidden"}},
        {7, {"+50", "+500", "+15", "+15"}},
        {14, {"+140", "+1400", "+40", "+40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lit);
        lit(c.lit);
        PropertyAddPanel::open();
        frames(1);
        EXPECT_EQ(shown("attack"), c.rows[0]);
        EXPECT_EQ(shown("health"), c.rows[1]);
        EXPECT_EQ(shown("defence"), c.rows[2]);
        EXPECT_EQ(shown("mdefence"), c.rows[3]);
        // The odd count, 7, closes with the confirm button and the even ones with the close
        // button, so both ways out are covered.
        ASSERT_EQ(tap(kName, c.lit % 2 ? "confirm_btn" : "close_btn"), "");
        // Closing takes some frames, and the next case opens the same screen name again.
        frames(30);
        EXPECT_FALSE(present(kName));
    }
}

TEST_F(PropertyAddPanelScreen, AZeroTotalHidesItsRowAndKeysAreNotRead) {
    // The keys are misleading on purpose: "health:7" stands first and lands in the attack row,
    // "attack:0" hides the health row, and the unknown "x:3" fills defence. No fourth entry
    // exists, so magic defence stays hidden.
    overlay("dragonball.dat", "balls\nId\tDesc\tOneStat\tAllStat\tNewReward\n1\ta\tattack:1\thealth:7,attack:0,x:3\t\n");
    lit(1);
    PropertyAddPanel::open();
    frames(1);
    EXPECT_EQ(shown("attack"), "+7");
    EXPECT_EQ(shown("health"), "hidden");
    EXPECT_EQ(shown("defence"), "+3");
    EXPECT_EQ(shown("mdefence"), "hidden");
}

TEST_F(PropertyAddPanelScreen, TheBallScreensButtonOpensIt) {
    DragonMainPanel::open(DRAGON_ENTER_TYPE::CITY);
    frames(1);
    ASSERT_EQ(tap(testing::kBallScreen, "property_add_btn"), "");
    EXPECT_TRUE(present(kName));
    EXPECT_EQ(shown("mdefence"), "hidden");
    EXPECT_EQ(shown("defence"), "+15");
}

}  // namespace
}  // namespace vestrano
