/*
 * Plays the sweep results against a controlled clock, checking when the rows appear, when the
 * buttons wake and how the fragment counter climbs. The panel receives the rounds as award lists
 * with the experience already in front, the fragment's id or -1, and the number of pieces held
 * before the sweep. It only displays: in the counter test the awards are given to the player
 * separately, beforehand. Time moves only through host_.advance(), so the small offsets around a
 * deadline matter.
 */
#include "vestrano/features/challenges/role_story_result_panel.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"

namespace vestrano {
namespace role_story_results_test {

using testing::kPiece;
using testing::kResults;

// Builds a round as the panel expects it, with the experience as the first entry and therefore in
// cell 1.
AwardList round(std::int64_t xp, AwardList awards) {
    awards.insert(awards.begin(), AwardRecord{"user", "xp", xp});
    return awards;
}

class RoleStoryResultsScreen : public testing::RoleStoryTest {
protected:
    // Does not advance the clock, because the first row is due at time 0 and the tests measure
    // from there.
    void openResults(std::vector<AwardList> rounds, std::int64_t piece, std::int64_t before) {
        RoleStoryResultPanel::show(std::move(rounds), piece, before);
        ASSERT_TRUE(present(kResults));
    }
    int rows() { return int(widget(kResults, "paper_img/awards_sv").getItems().size()); }
    bool buttonsTouchable() { return widget(kResults, "close_btn").isTouchEnabled() && widget(kResults, "paper_img/confirm_btn").isTouchEnabled(); }
    static std::string cell(int row, int n, const std::string& part = "") {
        return "paper_img/awards_sv/#" + std::to_string(row) + "/award_" + std::to_string(n) + "_img" + (part.empty() ? "" : "/" + part);
    }
};

// Rows at 0, 1 and 2 s, then every 0.8 s; the buttons once the last row has had its pause.
TEST_F(RoleStoryResultsScreen, TheRoundsComeOneAtATimeAndTheButtonsWaitForTheLast) {
    struct Case {
        int rounds;
        double touchable;
    };
    // The last row's time plus its pause: 0 + 1 for one round, 1 + 1 for two, 3.6 + 0.8 = 4.4 for
    // five.
    for (const Case c : {Case{1, 1.0}, Case{2, 2.0}, Case{5, 4.4}}) {
        SCOPED_TRACE(c.rounds);
        std::vector<AwardList> table;
        for (int r = 0; r < c.rounds; ++r) table.push_back(round(10 + r, {{"user", "gold", 100}}));
        openResults(table, -1, 0);
        const double times[] = {0, 1, 2, 2.8, 3.6};
        double now = 0;
        for (int r = 1; r <= c.rounds; ++r) {
            // Steps to 0.01 s past the row's time, counted from where the clock stands: for row 2
            // from 0.01 to 1.01.
            host_.advance(times[r - 1] - now + 0.01);
            now = times[r - 1] + 0.01;
            EXPECT_EQ(rows(), r) << "at " << now;
            EXPECT_FALSE(buttonsTouchable());
        }
        EXPECT_EQ(text(kResults, "paper_img/awards_sv/#1/times_bg_img/times_tx"), "Sweep 1");
        // Stops 0.05 s before the buttons are due and then passes the moment by as much: with five
        // rounds 4.35, then 4.45.
        host_.advance(c.touchable - now - 0.05);
        EXPECT_FALSE(buttonsTouchable());
        EXPECT_FALSE(widget(kResults, "paper_img/awards_sv").isTouchEnabled());
        host_.advance(0.1);
        EXPECT_TRUE(buttonsTouchable());
        EXPECT_TRUE(widget(kResults, "paper_img/awards_sv").isTouchEnabled()) << "the list scrolls at the end";
        ASSERT_EQ(tap(kResults, "paper_img/confirm_btn"), "");
        host_.advance(0.5);
        EXPECT_FALSE(present(kResults));
    }
}

TEST_F(RoleStoryResultsScreen, TheFragmentCounterCountsTheShownFragmentsAndPulses) {
    host_.vxTools().ParseAwardJson(R"([["material", 1002, 2]])");  // what the sweep gave
    const std::int64_t now = held(kPiece);
    // The third round has five entries once the experience is put in front, one more than a row
    // has cells. The count before the sweep is now - 2.
    openResults({round(30, {{"material", "1002", 2}}), round(40, {{"user", "gold", 500}}),
                 round(50, {{"material", "1002", 1}, {"user", "gold", 1}, {"user", "gold", 2}, {"material", "1002", 7}})},
                kPiece, now - 2);
    const std::string counter = "paper_img/sui_num_tx";
    // The counter starts from the given count and adds what the rows show: (now - 2) + 2 = now.
    EXPECT_EQ(text(kResults, counter), "Crimson Archer Piece" + std::to_string(now) + "/20") << "round 1 at once";
    EXPECT_EQ(widget(kResults, counter).getNumberOfRunningActions(), 1);
    host_.advance(0.2);
    EXPECT_NEAR(widget(kResults, counter).getScaleX(), 1.5, 0.05);
    EXPECT_TRUE(visible(kResults, cell(1, 2, "sui_ico")));
    EXPECT_FALSE(visible(kResults, cell(1, 1, "sui_ico")));
    EXPECT_FALSE(visible(kResults, cell(1, 3))) << "an empty cell hides";
    // The clock passes 2 s, so all three rows are in. Round 2 brings no pieces and round 3 shows
    // one, hence now + 1; counting the hidden 7 would give now + 8.
    host_.advance(2);
    // Round 3's fifth entry is neither shown nor counted.
    EXPECT_EQ(text(kResults, cell(3, 4, "num_tx")), "2");
    EXPECT_EQ(text(kResults, counter), "Crimson Archer Piece" + std::to_string(now + 1) + "/20");
    EXPECT_NEAR(widget(kResults, counter).getScaleX(), 1.3, 0.05) << "later rounds pulse less";
}

TEST_F(RoleStoryResultsScreen, WithoutAFragmentTheCounterHides) {
    // The round does hold material 1002, but with -1 as the fragment no cell is marked and nothing
    // is counted.
    openResults({round(30, {{"material", "1002", 2}})}, -1, 0);
    EXPECT_FALSE(visible(kResults, "paper_img/sui_num_tx"));
    EXPECT_FALSE(visible(kResults, cell(1, 2, "sui_ico")));
    EXPECT_EQ(text(kResults, cell(1, 1, "name_tx")), UserData::getAward(AwardRecord{"user", "xp", 30}).name);
}

}  // namespace role_story_results_test
}  // namespace vestrano
