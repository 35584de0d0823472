/*
 * Checks the farm screen and the older food screen against a fixed server time: the countdowns,
 * the one-second timer's life, and the harvest. Both screens work on the player's food value and
 * share one pending harvest, so a request from either blocks the other. A harvest's food is
 * credited when the reply arrives, whether or not the screen is still there, while the grain
 * shower and the labels need the screen. Tests set food, farm time and replies before they open a
 * screen or tap.
 */
#include "vestrano/features/events/farm_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/events/farm_harvest_screen.h"
#include "vestrano/features/events/farm_rules.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/features/purchases/purchase_fixture.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/user_data.h"

namespace vestrano {
namespace farm_screen_test {

constexpr const char* kFarm = FarmPanel::kScreenName;
constexpr const char* kOld = GetFoodPanel::kScreenName;
const std::string kRoot = "get_food_img/";
// 05:00 UTC on 1 January 2026. Farm times are given as seconds before it, so the expected
// countdowns can be worked out exactly.
constexpr std::int64_t kNow = 1767243600;

// The sample player is at level 12: a cap of 120 food.
class FarmPanelScreen : public testing::PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        host_.userDataHost().setServerTime(kNow);
        host_.device().setUtcOffset(0);
    }
    // With available at 0 the button harvests; with 1 it leads to the food purchase. The wait
    // stays well under a second, so the screen's timer has not ticked when the clocks are read.
    void openFarm(std::int64_t available) {
        FarmPanel::show({{"available", available}});
        host_.advance(0.05);
        ASSERT_TRUE(present(kFarm));
    }
    // The label the screen added inside a layout label.
    std::string clock(const char* line) { return widget(kFarm, kRoot + line).getChildren().at(0).getText(); }
    std::size_t farmTimers() {
        std::size_t n = 0;
        // Counts every live timer with a one-second interval, whoever started it, so tests compare
        // the number with one taken before the farm opens.
        for (const auto& t : host_.loop().liveTimers()) n += t.interval == 1 ? 1 : 0;
        return n;
    }
    // The shower's sprites are children of the main picture, so its child count tells whether a
    // shower was drawn.
    int grains(const char* screen) { return widget(screen, kRoot + "main_img").getChildrenCount(); }
    void replyHarvest(std::int64_t available, std::int64_t food) {
        host_.server().reply("activity", "harvest_grain", {{"code", 0}, {"data", {{"available", available}, {"food", food}}}});
    }
};

TEST_F(FarmPanelScreen, TheClocksCountFromTheFarmTimeToTheNextFoodAndAFullStore) {
    struct Case {
        const char* what;
        std::int64_t food, farmAgo;
        const char* full;
        const char* next;
        const char* foodText;
        bool countdowns;
    };
    // One food grows in 360 seconds. With two missing and 100 seconds gone, the next is due in 260
    // (04:20) and the store is full in 2 x 360 - 100 = 620 (00:10:20). With growth overdue, 360 -
    // 400 is held at 00:00, while the full time still counts it: 60 x 360 - 400 = 21200, or
    // 05:53:20. At or above the cap of 120 the full time is zero and both lines are hidden.
    const Case cases[] = {
        {"two missing, 100 s in", 118, 100, "00:10:20", "04:20", "118/120", true},
        {"growth due, no tick yet", 60, 400, "05:53:20", "00:00", "60/120", true},
        {"empty store", 0, 0, "12:00:00", "06:00", "0/120", true},
        {"full", 120, 10, "00:00:00", "05:50", "120/120", false},
        {"above the cap", 1200, 10, "00:00:00", "05:50", "1200/120", false},
        {"the short form", 150000, 10, "00:00:00", "05:50", "150K/120", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because advancing the host moves the server time on and would
        // shift the countdowns.
        host_.userDataHost().setServerTime(kNow);
        values().food = c.food;
        UserData::setFarmTime(kNow - c.farmAgo);
        openFarm(1);
        EXPECT_EQ(clock("top_info_4_tx"), c.full);
        EXPECT_EQ(clock("top_info_3_tx"), c.next);
        EXPECT_EQ(text(kFarm, kRoot + "food_num_tx"), c.foodText);
        EXPECT_EQ(visible(kFarm, kRoot + "top_info_3_tx"), c.countdowns);
        EXPECT_EQ(visible(kFarm, kRoot + "top_info_4_tx"), c.countdowns);
        closeScreen(kFarm);
        host_.advance(0.1);
    }
    // The device's clock, every second.
    values().food = 118;
    UserData::setFarmTime(kNow - 100);
    host_.userDataHost().setServerTime(kNow);
    openFarm(1);
    const std::string before = clock("top_info_1_tx");
    EXPECT_EQ(before.size(), 8u);
    host_.advance(1);
    EXPECT_NE(clock("top_info_1_tx"), before);
    // One tick after 04:20: the countdown follows the server time as the timer redraws it.
    EXPECT_EQ(clock("top_info_3_tx"), "04:19");
}

TEST_F(FarmPanelScreen, TheTimerEndsWithTheScreenHoweverItGoes) {
    const std::size_t idle = farmTimers();
    openFarm(1);
    EXPECT_EQ(farmTimers(), idle + 1);
    closeScreen(kFarm);
    host_.advance(0.5);
    EXPECT_EQ(farmTimers(), idle);

    openFarm(1);
    // Keeps a handle to the old screen's label across the reload. Afterwards it may be dead or
    // still exist, but its text must not have changed.
    host::Widget label = widget(kFarm, kRoot + "top_info_3_tx").getChildren().at(0);
    const std::string shown = label.getText();
    redo_module(FarmPanel::kModulePath);
    // Time for two ticks, so a timer left over from the old screen would show up in the label.
    host_.advance(2);
    EXPECT_EQ(farmTimers(), idle) << "a module loaded again ends the old screen's timer";
    EXPECT_TRUE(!label.alive() || label.getText() == shown) << "its labels are not drawn again";
    EXPECT_FALSE(present(kFarm));
}

TEST_F(FarmPanelScreen, AHarvestGivesFoodOnceAndTurnsTheButtonIntoThePurchase) {
    values().food = 50;
    UserData::setFarmTime(kNow);
    openFarm(0);
    EXPECT_EQ(text(kFarm, kRoot + "info_tx"), "The grain is ripe: harvest it");
    EXPECT_EQ(widget(kFarm, kRoot + "fn_btn/fn_ico").getTexture(), "uires/ui_3rd/common/font/shouhuo.png");

    host_.server().fail("activity", "harvest_grain", 9, "not ripe");
    // A refused harvest must change neither food nor button, so that the player can try again with
    // the same tap.
    ASSERT_EQ(tap(kFarm, kRoot + "fn_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(lastPrompt(), "The grain is not ripe yet");
    EXPECT_EQ(values().food, 50);
    EXPECT_EQ(grains(kFarm), 0);
    EXPECT_EQ(widget(kFarm, kRoot + "fn_btn/fn_ico").getTexture(), "uires/ui_3rd/common/font/shouhuo.png");

    replyHarvest(1, 30);
    ASSERT_EQ(tap(kFarm, kRoot + "fn_btn"), "");
    (void)tap(kFarm, kRoot + "fn_btn");
    // One request from the refused harvest and one from the two taps just made; the second tap
    // falls while the first is unanswered.
    EXPECT_EQ(sent("activity", "harvest_grain"), 2u) << "one harvest at a time";
    host_.advance(0.1);
    EXPECT_EQ(values().food, 80);
    EXPECT_EQ(lastPrompt(), "Food +30");
    EXPECT_EQ(grains(kFarm), kShowerSprites);
    // 50 food and the 30 harvested. The reply's available of 1 is what changes the text and the
    // button.
    EXPECT_EQ(text(kFarm, kRoot + "food_num_tx"), "80/120");
    EXPECT_EQ(text(kFarm, kRoot + "info_tx"), "Buy food when the harvest is not ready");
    EXPECT_EQ(widget(kFarm, kRoot + "fn_btn/fn_ico").getTexture(), "uires/ui_3rd/common/font/goumai_2.png");

    // Now the button opens the food purchase, which redraws the farm after each purchase.
    ASSERT_EQ(tap(kFarm, kRoot + "fn_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(BuyFoodPanel::kScreenName));
    // Still the two from before: the changed button no longer sends a harvest.
    EXPECT_EQ(sent("activity", "harvest_grain"), 2u);
}

TEST_F(FarmPanelScreen, AHarvestAnsweredAfterTheFarmClosedGivesTheFoodAndDrawsNothing) {
    values().food = 50;
    openFarm(0);
    replyHarvest(1, 30);
    ASSERT_EQ(tap(kFarm, kRoot + "fn_btn"), "");
    // Closed before time moves, so the reply finds no farm screen. The food is still added, but
    // the "Food +30" prompt is left out.
    closeScreen(kFarm);
    host_.advance(0.5);
    EXPECT_EQ(values().food, 80);
    EXPECT_EQ(lastPrompt(), "");
}

TEST_F(FarmPanelScreen, OpenAsksForTheOfferAndTheOlderScreenSharesTheHarvest) {
    host_.server().fail("activity", "get_harvest_grain", 3, "no farm");
    FarmPanel::open();
    host_.advance(0.5);
    EXPECT_FALSE(present(kFarm));
    EXPECT_EQ(linesHolding("request error : no farm"), 1);

    requireModule(GetFoodPanel::kModulePath);
    values().food = 40;
    host_.server().reply("activity", "get_harvest_grain", {{"code", 0}, {"data", {{"available", 0}}}});
    ShowGetFoodPanel();
    host_.advance(0.1);
    ASSERT_TRUE(present(kOld));
    EXPECT_TRUE(visible(kOld, kRoot + "get_food_btn"));
    EXPECT_TRUE(visible(kOld, kRoot + "food_tips_ico"));
    EXPECT_FALSE(visible(kOld, kRoot + "fn_btn"));
    EXPECT_GT(widget(kOld, kRoot + "food_num_tx").getNumberOfRunningActions(), 0) << "counts up from 0 at the first drawing";
    EXPECT_EQ(farmTimers(), 0u) << "the older screen has no timer";

    // One harvest between the two screens: the farm opened over the older one sends none while
    // the older one's is out.
    replyHarvest(0, 20);
    // Holds the reply back so that the older screen's harvest stays pending while the farm is
    // opened over it and tapped.
    host_.messages().holdPair("activity", "harvest_grain");
    ASSERT_EQ(tap(kOld, kRoot + "get_food_btn"), "");
    openFarm(0);
    ASSERT_EQ(tap(kFarm, kRoot + "fn_btn"), "");
    EXPECT_EQ(sent("activity", "harvest_grain"), 1u);
    closeScreen(kFarm);
    host_.messages().releasePair("activity", "harvest_grain");
    host_.advance(0.1);
    EXPECT_EQ(values().food, 60);
    // The shower belongs to the screen whose tap sent the harvest, even though the farm had been
    // opened over it meanwhile.
    EXPECT_EQ(grains(kOld), kShowerSprites);
    // Lets the count-up end before the number is read: 40 and the 20 harvested. This screen shows
    // the food alone, without the farm's "/120".
    host_.advance(1.5);
    EXPECT_EQ(text(kOld, kRoot + "food_num_tx"), "60");
}

}  // namespace farm_screen_test
}  // namespace vestrano
