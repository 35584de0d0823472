/*
 * Runs the two kinds of flying icons on a host whose clock the tests move by hand.
 * playCommonItemFlyAni puts its items straight on the top view, so that view's child count tells
 * how many are still in flight; playCollectFlyAni puts its icons in a container beside the counter
 * they fly to. The timed tests launch a fly, advance to just before and just after a deadline and
 * compare what is left. Advances add up within a test, so changing one shifts the checks after it.
 */
#include "vestrano/ui/fly_animation.h"

#include <gtest/gtest.h>

#include "host/window_manager.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/city/currency_frame.h"
#include "vestrano/features/city/frame_fixture.h"

namespace vestrano {
namespace fly_ani_test {

class FlyAniTest : public testing::FrameTest {
protected:
    int onTop() { return host_.windows().getTopView().getChildrenCount(); }
};

TEST_F(FlyAniTest, StarsLeaveOneAfterAnotherAndTheCallbackRunsWhenTheLastIsGone) {
    int called = 0;
    playCommonItemFlyAni("star", 3, 0.8, {100, 100}, [&] { ++called; });
    ASSERT_EQ(onTop(), 3);
    const std::vector<host::Widget> stars = host_.windows().getTopView().getChildren();
    EXPECT_EQ(stars[0].getTexture(), FlyAni::kStarImage);
    host_.advance(0.15);
    EXPECT_GT(stars[0].getOpacity(), 0);
    EXPECT_EQ(stars[1].getOpacity(), 0) << "the second starts 0.2 s after the first";
    host_.advance(1.2);  // 1.35 s: the last is still on its way out
    EXPECT_EQ(called, 0);
    host_.advance(0.1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(onTop(), 0);
}

TEST_F(FlyAniTest, AnOwnedMaterialFliesShrinkingToItsTarget) {
    // Material 38 has to be in the store first: an id that is not owned, like 777 in the next
    // test, flies nothing.
    host_.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 38, 2);
    playCommonItemFlyAni("material", 1, 0.6, {480, 420}, {}, Json{{"id", 38}, {"needShrink", true}});
    ASSERT_EQ(onTop(), 1);
    host::Widget icon = host_.windows().getTopView().getChildren()[0];
    EXPECT_EQ(icon.getChildrenCount(), 1) << "the material's icon sits on its frame";
    // The icon is measured after landing and before removal: at 0.72 s it is still there, at 0.92
    // s it is gone.
    host_.advance(0.72);
    EXPECT_NEAR(icon.getScaleX(), 0.5, 1e-6);
    EXPECT_EQ(icon.convertToWorldSpace({0, 0}).y, icon.getParent().convertToWorldSpace(icon.getPosition()).y);
    EXPECT_NEAR(icon.getParent().convertToWorldSpace(icon.getPosition()).y, 420, 1e-6);
    host_.advance(0.2);
    EXPECT_EQ(onTop(), 0);
}

TEST_F(FlyAniTest, NothingFliesAndNoCallbackRunsForWhatCannotBeShown) {
    int called = 0;
    auto count = [&] { ++called; };
    playCommonItemFlyAni("material", 2, 0.5, {0, 0}, count, Json{{"id", 777}});  // not owned
    playCommonItemFlyAni("material", 2, 0.5, {0, 0}, count);                      // no args
    playCommonItemFlyAni("gem", 2, 0.5, {0, 0}, count);
    playCommonItemFlyAni("star", 0, 0.5, {0, 0}, count);
    EXPECT_EQ(onTop(), 0);
    // Three seconds outlast these short flies, so a callback that is merely late would be caught
    // too. A caller must not wait for the callback when nothing could fly.
    host_.advance(3);
    EXPECT_EQ(called, 0);
}

TEST_F(FlyAniTest, CollectFlyGathersFiftyIconsIntoTheCounterAndRefreshesTheFrame) {
    openHost("currencyframe");
    host::Widget frame = w(CurrencyFrame::kFrameName);
    host::Widget foodIcon = w("food_ico");
    // The end step refreshes the frame registered under the collect fly's name.
    createCurrencyFrame(w("city_pl"), FlyAni::kCollectFrame);
    // Both frames already exist when the food changes, so 90 can reach a label only through a
    // refresh.
    player().food = 90;
    seams::reset();
    testing::useGuide("1\t\t\t\tCollectFood,1\t2\t\t\t0\n", 1);
    playCollectFlyAni(foodIcon.getParent(), "food", 200, 200);
    host::Widget container = foodIcon.getParent().getChildByName("collect_fly");
    ASSERT_TRUE(container.alive());
    ASSERT_EQ(container.getChildrenCount(), FlyAni::kCollectIcons);
    EXPECT_EQ(host::Widget(container.getChildren()[0]).getTexture(), "uires/ui_3rd/icon/res/food.png");
    // The step moves from 1 to 2 before the clock has advanced: the goal is reported at launch,
    // not on arrival.
    EXPECT_EQ(PlayerGuideData::getCurStepDataId(), std::optional<std::int64_t>(2));  // the tutorial heard of it
    host_.advance(3.05);
    // Icons and counter sit under different parents, so both are turned into world points before
    // they are compared.
    const host::Point target = foodIcon.getParent().convertToWorldSpace(foodIcon.getPosition());
    for (const host::Widget& icon : container.getChildren()) {
        const host::Point at = container.convertToWorldSpace(icon.getPosition());
        EXPECT_NEAR(at.x, target.x, 1e-6);
        EXPECT_NEAR(at.y, target.y, 1e-6);
    }
    host_.advance(0.1);
    EXPECT_FALSE(container.alive());
    EXPECT_GT(linesHolding("collect finish ... "), 0);
    host_.advance(1.3);
    EXPECT_EQ(w("food_num_tx").getText(), "0") << "the city's own frame is not the one refreshed";
    // The frame made by hand was added last, hence the last child; w("food_num_tx") finds the
    // city's own label instead.
    host::Widget second = w("city_pl").getChildren().back();
    EXPECT_NE(second, frame);
    EXPECT_EQ(second.getChildByName("food_num_tx").getText(), "90");
}

TEST_F(FlyAniTest, CollectFlyOfGoldUsesTheMoneySpriteAndWithoutACounterFliesNothing) {
    openHost("currencyframe");
    host::Widget goldFrame = w("gold_frame_img");
    playCollectFlyAni(goldFrame, "gold", 0, 0);
    host::Widget container = goldFrame.getChildByName("collect_fly");
    EXPECT_EQ(host::Widget(container.getChildren()[0]).getTexture(), "uires/ui_3rd/icon/res/money.png");

    // Drops what the gold fly recorded, so that the empty call list below speaks of cash alone.
    seams::reset();
    host::Widget label = w("cash_num_tx");
    playCollectFlyAni(label, "cash", 0, 0);
    EXPECT_GT(linesHolding("playcashCollectFlyAni failed ... "), 0);
    EXPECT_EQ(label.getChildByName("collect_fly").getChildrenCount(), 0) << "the empty container stays";
    EXPECT_TRUE(seams::calls().empty()) << "no tutorial goal, no hook";
}

}  // namespace
}  // namespace vestrano
