/*
 * Covers the two tribute popups and the lookup behind them: the chapter list, which greys what is
 * not yet earned, and the fly-in, which sends copies of the new items across the screen. Both
 * depend on the stored campaign progress, so a test sets it before opening the popup and then
 * advances the host's clock to let windows and animations run.
 */
#include <gtest/gtest.h>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/campaign/chapter_tributes_popup.h"
#include "vestrano/features/campaign/tribute_fly_in.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace tribute_popups_test {

constexpr const char* kBox = ChallengeBoxPanel::kScreenName;
constexpr const char* kFlyIn = UnlockEquipPanel::kScreenName;

class TributePopupsScreen : public testing::ScreenTest {
protected:
    TributePopupsScreen() : ScreenTest() {}
    void SetUp() override {
        ScreenTest::SetUp();
        requireModule(ChallengeBoxPanel::kModulePath);
        requireModule(UnlockEquipPanel::kModulePath);
    }
    // Counts the flying copies by name among all children of the background. A copy is removed on
    // arrival, so the number falls as the animation goes on.
    int copies() {
        int n = 0;
        for (const host::Widget& w : widget(kFlyIn, "grey_bg_img").getChildren()) n += w.getName() == "grid_img" ? 1 : 0;
        return n;
    }
};

TEST_F(TributePopupsScreen, AChaptersTributesAreEveryEntryOfItsStagesInOrderNamedByPlace) {
    // The sample's chapter 2: stage 13, the third of the chapter, has three entries.
    const auto tributes = duplicate::chapterTributes(2);
    ASSERT_EQ(tributes.size(), 3u);
    for (const auto& t : tributes) {
        EXPECT_EQ(t.bid, 13);
        EXPECT_EQ(t.name, "2-3");
    }
    // The colour of an entry selects its frame picture, and its amount text becomes the corner
    // label.
    EXPECT_EQ(tributes[1].reward.frame, "uires/ui_3rd/common/bg/frame_purple.png");
    EXPECT_EQ(tributes[2].reward.corner, "x500");
    EXPECT_TRUE(duplicate::chapterTributes(99).empty());
}

TEST_F(TributePopupsScreen, TheChapterListGreysTheTributesOfStagesNotPassedAndHidesEmptyGrids) {
    // Progress 3 splits the chapter's two tributes: the one of stage 3 is earned, the one of the
    // eighth stage is not.
    DuplicateData::setProgress(3);
    ChallengeBoxPanel::open(1);
    host_.advance(0.5);
    ASSERT_TRUE(present(kBox));
    EXPECT_EQ(text(kBox, "grid_1_bg_img/name_label"), "1-3");
    EXPECT_FALSE(widget(kBox, "grid_1_bg_img/icon_img").isGrey());  // its stage is the progress
    EXPECT_EQ(text(kBox, "grid_2_bg_img/name_label"), "1-8");
    EXPECT_TRUE(widget(kBox, "grid_2_bg_img/icon_img").isGrey());
    // Only the picture turns grey; the amount stays in normal colours.
    EXPECT_FALSE(widget(kBox, "grid_2_bg_img/corner_label").isGrey());
    for (int n = 3; n <= 7; ++n) EXPECT_FALSE(visible(kBox, "grid_" + std::to_string(n) + "_bg_img")) << n;
    tap(kBox, "close_btn");
    host_.advance(0.5);
    EXPECT_FALSE(present(kBox));
}

TEST_F(TributePopupsScreen, TheFlyInSendsTheItemsOneAfterAnotherAndClosesWhenTheLastArrives) {
    DuplicateData::setProgress(13);
    UnlockEquipPanel::open(host::ui::Node(host_.windows().getTopView()));
    host_.advance(0.5);
    ASSERT_TRUE(present(kFlyIn));
    EXPECT_EQ(copies(), 3);
    tap(kFlyIn, "confirm_btn");
    EXPECT_FALSE(visible(kFlyIn, "bg_img"));
    // Copies leave in turn, and the first and third arrive 0.4 s apart. At 1.55 s one has landed
    // and two remain; at 1.85 s the third is still on its way, so the popup must be open; at 2.05
    // s it has landed and the popup is gone.
    host_.advance(1.55);  // the first copy left at 1.0 s and arrived at 1.5 s
    EXPECT_EQ(copies(), 2);
    host_.advance(0.3);
    EXPECT_TRUE(present(kFlyIn));
    host_.advance(0.2);  // the third arrives at 1.9 s
    EXPECT_FALSE(present(kFlyIn));
}

TEST_F(TributePopupsScreen, AFlyInWithNothingToFlyClosesAtTheConfirm) {
    for (std::int64_t progress : {0, 1}) {  // no stage passed; a stage without tributes
        DuplicateData::setProgress(progress);
        UnlockEquipPanel::open(host::ui::Node(host_.windows().getTopView()));
        host_.advance(0.5);
        ASSERT_TRUE(present(kFlyIn));
        EXPECT_EQ(copies(), 0);
        tap(kFlyIn, "confirm_btn");
        // Without copies there is no arrival to trigger the close, so the confirm itself has to do
        // it. Half a second is shorter than the 1.0 s wait before a first copy leaves.
        host_.advance(0.5);
        EXPECT_FALSE(present(kFlyIn)) << progress;
    }
}

}  // namespace
}  // namespace vestrano
