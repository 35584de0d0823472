#include "vestrano/features/campaign/sweep_result_screen.h"

#include <gtest/gtest.h>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/campaign/challenge_fixture.h"

namespace vestrano {
namespace mopup_panel_test {

using duplicate::SweepRecord;
using testing::kMopup;

// Stage 10, a passed boss; the pack's player holds materials 6 and 38 and the equipment 502.
class MopupPanelScreen : public testing::ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        requireModule(MopupPanel::kModulePath);
        roomInBag();
        DuplicateData::setBossChallengeTimes(Json(0));
    }
    void open(const SweepRecord& record) {
        MopupPanel::open(10, record);
        host_.advance(0.5);
        ASSERT_TRUE(present(kMopup));
    }
    std::string slot(int n) { return "award_" + std::to_string(n) + "_img"; }
    std::vector<double> shownAt() {
        std::vector<double> xs;
        for (int n = 1; n <= 4; ++n)
            if (visible(kMopup, slot(n))) xs.push_back(widget(kMopup, slot(n)).getPosition().x);
        return xs;
    }
    static Json round(const Json& awards) { return {{"awards", awards}, {"xp", 10}}; }
};

TEST_F(MopupPanelScreen, ItemsStandCentredInOneRowAndFadeInLeftToRight) {
    open({12, 80, 300, {{"material", 6, 2}, {"material", 38, 1}, {"equip", 502, 1}}});
    EXPECT_EQ(text(kMopup, "lv_label"), "12");
    EXPECT_EQ(text(kMopup, "exp_label"), "80");
    EXPECT_EQ(text(kMopup, "gold_label"), "300");
    EXPECT_EQ(shownAt(), (std::vector<double>{-120, 0, 120}));
    EXPECT_EQ(text(kMopup, slot(1) + "/corner_label"), "2");
    EXPECT_EQ(text(kMopup, slot(3) + "/corner_label"), "") << "equipment shows no count";
    EXPECT_EQ(widget(kMopup, slot(1)).getPosition().y, -30);
    // Slot i waits 0.3 (i - 1) s, then fades in over 0.3 s (half a second has passed).
    EXPECT_EQ(widget(kMopup, slot(1)).getOpacity(), 255);
    EXPECT_LT(widget(kMopup, slot(3)).getOpacity(), 255);
    host_.advance(0.5);
    EXPECT_EQ(widget(kMopup, slot(3)).getOpacity(), 255);

    // Sweep again with one item: slots 2 and 3 go, slot 1 stands at the centre.
    replySweep({{"rounds_award", {round({{"material", 6, 1}})}}});
    ASSERT_EQ(tap(kMopup, "mopup_again_btn"), "");
    answerBag(true);
    host_.advance(0.5);
    EXPECT_EQ(shownAt(), (std::vector<double>{0}));
    EXPECT_EQ(text(kMopup, "exp_label"), "10");
    EXPECT_EQ(text(kMopup, "lv_label"), "12") << "a reply without a level shows the player's";
    EXPECT_EQ(DuplicateData::getBossUseTimes(), 1);
}

TEST_F(MopupPanelScreen, OnlyTheFirstFourItemsShowAndNoneLeavesTheLabels) {
    open({12, 0, 0, {{"material", 6, 1}, {"material", 6, 2}, {"material", 6, 3}, {"material", 6, 4}, {"material", 6, 5}}});
    EXPECT_EQ(shownAt(), (std::vector<double>{-160, -54, 54, 160}));
    EXPECT_EQ(text(kMopup, slot(4) + "/corner_label"), "4");
    MopupPanel::close();
    host_.advance(0.5);
    open({12, 5, 7, {}});
    EXPECT_TRUE(shownAt().empty());
    EXPECT_EQ(text(kMopup, "gold_label"), "7");
}

TEST_F(MopupPanelScreen, SweepAgainRefusedForFoodOrByTheServerKeepsTheResult) {
    open({12, 40, 200, {{"material", 6, 1}}});
    // The next sweep's price (today's second: 20 food) is above the food held.
    DuplicateData::setBossChallengeTimes(Json(1));
    values().food = 15;
    ASSERT_EQ(tap(kMopup, "mopup_again_btn"), "");
    ASSERT_NE(host_.messageBoxes().top(), nullptr);
    EXPECT_EQ(host_.messageBoxes().top()->text, "Not enough food. Buy some?");
    host_.messageBoxes().press(host::headless::BoxButton::Cancel);
    EXPECT_EQ(sent("battle", "sweep_duplicate"), 0u);

    // Enough food, but the count is used up: the request goes and its refusal is only logged.
    values().food = 100;
    host_.server().fail("battle", "sweep_duplicate", 7, "no sweeps left");
    ASSERT_EQ(tap(kMopup, "mopup_again_btn"), "");
    answerBag(true);
    host_.advance(0.5);
    EXPECT_EQ(sent("battle", "sweep_duplicate"), 1u);
    EXPECT_EQ(text(kMopup, "gold_label"), "200");
    EXPECT_EQ(shownAt(), (std::vector<double>{0}));
    EXPECT_EQ(DuplicateData::getBossUseTimes(), 1);
}

}  // namespace mopup_panel_test
}  // namespace vestrano
