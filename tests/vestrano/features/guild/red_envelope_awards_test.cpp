/*
 * Checks the two windows that show awards: one for a single award with a caption for its source,
 * and one that lays a list of awards into numbered cells. Each helper loads the panel's module,
 * opens the window and waits until it is present; the tests then read counts and pictures from the
 * cells. Awards that cannot be shown are left out or logged, never written past the layout.
 */
#include "vestrano/features/guild/red_envelope_awards.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"

namespace vestrano {
namespace red_envelope_awards_test {

constexpr const char* kOne = RedBagAwardPanel::kScreenName;
constexpr const char* kMore = RedBagMoreAwardPanel::kScreenName;
constexpr const char* kTip = "material-tips-vst";
// Both windows use the same path down to their cells; only the cell names differ.
const std::string kCells = "red_bag_award_img/main_bg_img/award_bg_img/";

class RedBagAwardPanelScreen : public testing::GuildTest {
protected:
    // The module is required before the call that opens the window. A failed ASSERT here ends the
    // helper, not the test.
    void show(const std::string& award, RED_AWARD_OPEN_TYPE where) {
        requireModule(RedBagAwardPanel::kModulePath);
        redbagAwardPanel(award, where);
        host_.advance(0.5);
        ASSERT_TRUE(present(kOne));
    }
};

TEST_F(RedBagAwardPanelScreen, TheCaptionNamesWhereTheAwardWasWon) {
    const std::pair<RED_AWARD_OPEN_TYPE, const char*> cases[] = {
        {RED_AWARD_OPEN_TYPE::REDBAG, "From your red envelope"},
        {RED_AWARD_OPEN_TYPE::SHILIAN, "Trial star award"},
    };
    for (const auto& [where, caption] : cases) {
        // The number after the colon is the count, so this award reads x2 under either caption.
        show("material.6:2", where);
        EXPECT_EQ(text(kOne, kCells + "name_tx"), caption);
        EXPECT_EQ(text(kOne, kCells + "photo_ico/number_tx"), "x2");
        ASSERT_EQ(tap(kOne, kCells + "photo_ico"), "");
        host_.advance(0.5);
        EXPECT_TRUE(present(kTip)) << "the award's tip";
        // The tip is hidden first, so that the tap on the button below meets the award window
        // alone.
        UiMan::hide(host_.windows().findShown(kTip));
        host_.advance(0.5);
        ASSERT_EQ(tap(kOne, "red_bag_award_img/main_bg_img/ok_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kOne));
    }
}

TEST_F(RedBagAwardPanelScreen, AnEmptyAwardShowsCountZeroOnTheOrangeFrameAndOpensNoTip) {
    show("", RED_AWARD_OPEN_TYPE::REDBAG);
    EXPECT_EQ(text(kOne, kCells + "photo_ico/number_tx"), "x0");
    EXPECT_EQ(widget(kOne, kCells + "photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_orange.png");
    // The cell still takes the tap, but with no award behind it there is no tip to open.
    ASSERT_EQ(tap(kOne, kCells + "photo_ico"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kTip));
}

class RedBagMoreAwardPanelScreen : public testing::GuildTest {
protected:
    void show(const AwardList& awards) {
        requireModule(RedBagMoreAwardPanel::kModulePath);
        redbagMoreAwardPanel(awards);
        host_.advance(0.5);
        ASSERT_TRUE(present(kMore));
    }
    std::string cell(int n) { return kCells + "photo_" + std::to_string(n) + "_ico"; }
};

TEST_F(RedBagMoreAwardPanelScreen, PositiveAwardsFillTheCellsInOrderWithoutGaps) {
    AwardList awards;
    // Eleven awards with the fourth at -5, which leaves ten to show.
    for (int i = 1; i <= 11; ++i) awards.push_back({"user", "gold", i == 4 ? -5 : i * 100});
    show(awards);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(visible(kMore, cell(n)));
        // Cells 1 to 3 match their awards and later ones are shifted by one: cell 4 shows x500 and
        // cell 10 shows x1100.
        const int from = n < 4 ? n : n + 1;  // the fourth, negative, is left out
        EXPECT_EQ(text(kMore, cell(n) + "/number_tx"), "x" + std::to_string(from * 100));
    }
    EXPECT_FALSE(visible(kMore, cell(11))) << "cells beyond stay as the layout has them";
    EXPECT_EQ(linesHolding("have no cell"), 0);
}

TEST_F(RedBagMoreAwardPanelScreen, AwardsBeyondTheLayoutsCellsAreLoggedNotIndexed) {
    // The layout has 20 cells, so of 25 awards the first 20 are shown and the other 5 are reported
    // together in one log line.
    AwardList awards(25, AwardRecord{"user", "cash", 3});
    show(awards);
    EXPECT_TRUE(visible(kMore, cell(20)));
    EXPECT_EQ(text(kMore, cell(20) + "/number_tx"), "x3");
    EXPECT_EQ(linesHolding("5 of 25 awards have no cell"), 1);
    ASSERT_EQ(tap(kMore, "red_bag_award_img/main_bg_img/ok_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMore));
}

}  // namespace red_envelope_awards_test
}  // namespace vestrano
