#include "vestrano/features/city/right_bottom_frame.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/city/frame_fixture.h"
#include "vestrano/features/campaign/campaign_map.h"

namespace vestrano {
namespace rightbottomframe_test {

class RightBottomFrameTest : public testing::FrameTest {};

TEST_F(RightBottomFrameTest, TheHintArrowBobsUpToTheGuideLevelOnly) {
    // BattleGuide is 5 in the sample pack.
    for (const auto& [level, bobs] : {std::pair{5, true}, std::pair{6, false}}) {
        SCOPED_TRACE(level);
        player().level = level;
        openHost("rightbottomframe");
        host_.advance(0.1);
        EXPECT_EQ(w("zhandou_btn/arrow_ico").getNumberOfRunningActions() > 0, bobs);
        closeHost();
    }
}

TEST_F(RightBottomFrameTest, EachPassMovesFadesWaitsAndPausesTwoToFiveSeconds) {
    player().level = 1;
    openHost("rightbottomframe");
    host::Widget arrow = w("zhandou_btn/arrow_ico");
    // The first pass: up by 100 while fading in, a second in place, gone and back down.
    host_.advance(0.35);
    EXPECT_EQ(arrow.getOpacity(), 255);
    EXPECT_NEAR(arrow.getPositionY(), 116, 1e-6);
    host_.advance(1.05);
    EXPECT_EQ(arrow.getOpacity(), 0);
    EXPECT_NEAR(arrow.getPositionY(), 16, 1e-6);
    // Passes keep coming, each 1.32 s of motion plus a pause of 2 to 5 s: over 63 s there are
    // between 63 / 6.32 and 63 / 3.32 of them. Count the fade-ins.
    int passes = 0;
    bool up = false;
    for (int i = 0; i < 63 * 40; ++i) {
        host_.advance(0.025);
        const bool nowUp = arrow.getOpacity() > 0;
        if (nowUp && !up) ++passes;
        up = nowUp;
    }
    EXPECT_GE(passes, 63 / 6.32 - 1);
    EXPECT_LE(passes, 63 / 3.32 + 1);
    // The loop is the arrow's own: it ends with the frame.
    closeHost();
    EXPECT_FALSE(arrow.alive());
    EXPECT_FALSE(getRightBottomDuplicateBtn().alive());
}

TEST_F(RightBottomFrameTest, ATapReportsToTheTutorialAndOpensTheCampaignMap) {
    openHost("rightbottomframe");
    EXPECT_EQ(getRightBottomDuplicateBtn(), w("zhandou_btn"));
    host::Widget frame = w(RightBottomFrame::kFrameName);
    EXPECT_EQ(frame.getPosition(), (host::Point{0, 0}));
    seams::reset();
    testing::useGuide("1\t\t\t\tPoint,3\t2\t\t\t0\n", 1);
    EXPECT_EQ(tap(screen_, "zhandou_btn"), "");
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));
    host_.advance(0.5);
    EXPECT_TRUE(host_.windows().IsPanelPresent(DuplicateScene::kScreenName));
}

}  // namespace
}  // namespace vestrano
