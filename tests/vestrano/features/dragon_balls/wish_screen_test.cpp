/*
 * Plays the wish screen through from a prepared wish record: gold, hero change, weapon, box and
 * rewards, each started by a tap and finished by moving the clock. The record is shared state, so
 * it has to be set before the screen opens. Its gold reaches the player on the first wish and
 * stays marked as paid across openings. The other cases leave out parts of the record or count the
 * falling coins.
 */
#include "vestrano/features/dragon_balls/wish_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/dragon_balls/dragon_fixture.h"
#include "vestrano/features/heroes/quality_result_popup.h"

namespace vestrano {
namespace dragon_wish_panel_test {

using testing::kWishScreen;

constexpr const char* kFont = "uires/ui_3rd/common/font/";

class DragonWishPanelScreen : public testing::DragonTest {
protected:
    // Replaces the shared record as a whole. Passing nullopt means a summon without gold, and hero
    // = false leaves both snapshots empty, which makes the second wish skip the result screen.
    void record(std::optional<std::int64_t> gold, bool hero = true) {
        WishRecord r;
        r.gold = gold;
        if (hero) {
            r.battr = AttrSnapshot{100, 80, 60, 900, 2, "blue"};
            r.aattr = AttrSnapshot{200, 160, 120, 1800, 2, "orange"};
            r.roleId = 1;  // a hero the sample player owns
            r.oldroldId = 77;
        }
        DragonWishData::setData(r);
    }
    void openWishes() {
        DragonWishPanel::open();
        frames(1);
    }
    std::string caption() { return widget(kWishScreen, "wish_name_img").getTexture(); }
    std::string button() { return widget(kWishScreen, "wish_btn/btn_name_img").getTexture(); }
    // Taps the button, then lets the sequence run on.
    void wish(double seconds = 2) {
        // The tap is accepted only while the button is shown and not resting, so the step before
        // must have been given enough time. Two seconds are enough for the first wish.
        ASSERT_EQ(tap(kWishScreen, "wish_btn"), "");
        host_.advance(seconds);
    }
    // Looked up anew at each call, so a test always sees the box as it is at that moment.
    host::Widget box() { return widget(kWishScreen, "grey_bg_img/box_img"); }
};

TEST_F(DragonWishPanelScreen, ThreeWishesTheBoxAndTheRewardsThenTheFifthTapCloses) {
    record(150000);
    const std::int64_t gold = values().gold;
    openWishes();
    EXPECT_EQ(values().gold, gold) << "not before the first wish";
    ASSERT_EQ(tap(kWishScreen, "wish_btn"), "");
    EXPECT_EQ(values().gold, gold + 150000);
    EXPECT_EQ(lastPrompt(), "You gain 150000 gold");
    EXPECT_EQ(widget(kWishScreen, "gold_num_labelatlas").getStringValue(), "150000");
    EXPECT_EQ(caption(), std::string(kFont) + "dragon_dowish_1.png");
    EXPECT_NE(tap(kWishScreen, "wish_btn"), "") << "the button rests";
    // The first wish ends within 1.6 seconds: the caption and the button move on to the second and
    // the gold number is hidden.
    host_.advance(1.6);
    EXPECT_EQ(caption(), std::string(kFont) + "nianqingren_2.png");
    EXPECT_EQ(button(), std::string(kFont) + "dragon_wish_2.png");
    EXPECT_FALSE(visible(kWishScreen, "gold_num_labelatlas"));
    wish();
    EXPECT_TRUE(present(RoleQualityResultPanel::kScreenName));
    // The player taps the hero's result away once it has played, and the wishes go on.
    frames(160);
    // The wish sequence waits under the result screen, so the third wish cannot be reached until
    // this tap has closed it.
    ASSERT_EQ(tap(RoleQualityResultPanel::kScreenName, "backround_bg"), "");
    host_.advance(0.5);
    EXPECT_EQ(button(), std::string(kFont) + "dragon_wish_3.png");
    // Only a tenth of a second, to catch the button while it is hidden; 0.2 seconds later it is
    // back with the fourth caption.
    wish(0.1);
    EXPECT_FALSE(visible(kWishScreen, "wish_btn")) << "hidden until the weapon's spark has moved";
    host_.advance(0.2);
    EXPECT_TRUE(visible(kWishScreen, "wish_btn"));
    EXPECT_EQ(button(), std::string(kFont) + "dragon_wish_4.png");
    wish(1);
    EXPECT_FALSE(visible(kWishScreen, "wish_btn"));
    ASSERT_TRUE(box().alive());
    EXPECT_EQ(caption(), std::string(kFont) + "nianqingren_4.png");
    ASSERT_EQ(host_.touch().tap(box()), "");
    EXPECT_EQ(box().getTexture(), "uires/ui_3rd/common/image/box_open.png");
    // An opened box still takes taps. The gold check further down shows that the repeated tap pays
    // nothing more.
    EXPECT_EQ(host_.touch().tap(box()), "") ;
    EXPECT_EQ(text(kWishScreen, "grid_1_img/corner_label"), "150K") << "ten-thousands";
    EXPECT_EQ(widget(kWishScreen, "grid_2_img").getTexture(), "uires/ui_3rd/common/bg/frame_hero.png")
        << "no hero card under the new id: the layout's picture";
    // Lets the reward frames finish fading in; the third is fully opaque at 255.
    host_.advance(1.5);
    EXPECT_EQ(widget(kWishScreen, "grid_3_img").getOpacity(), 255);
    EXPECT_EQ(button(), std::string(kFont) + "lingqujiangli_2.png");
    EXPECT_EQ(values().gold, gold + 150000) << "nothing else changes the player";
    ASSERT_EQ(tap(kWishScreen, "wish_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kWishScreen));
}

// The record's gold reaches the player once: a second showing of the same record adds nothing.
TEST_F(DragonWishPanelScreen, ASecondOpeningStartsAgainWithoutCreditingTheGoldTwice) {
    record(99999);
    const std::int64_t gold = values().gold;
    openWishes();
    wish();
    closeScreen(kWishScreen);
    // The record is not set again, so this opening meets the one whose gold was already paid.
    openWishes();
    EXPECT_EQ(caption(), std::string(kFont) + "nianqingren_1.png");
    wish();
    // Two first wishes, one payment: the balance rises by 99999 and not by 199998.
    EXPECT_EQ(values().gold, gold + 99999);
    EXPECT_EQ(lastPrompt(), "You gain 99999 gold");
}

TEST_F(DragonWishPanelScreen, WithoutGoldOrAHeroChangeTheWishesGoOn) {
    record(std::nullopt, false);
    const std::int64_t gold = values().gold;
    openWishes();
    wish();
    EXPECT_EQ(values().gold, gold);
    // Missing gold is drawn as "0" and the sequence goes on, so the second wish can still be
    // tapped.
    EXPECT_EQ(widget(kWishScreen, "gold_num_labelatlas").getStringValue(), "0");
    wish();
    EXPECT_FALSE(present(RoleQualityResultPanel::kScreenName));
    EXPECT_EQ(linesHolding("the hero result screen is skipped"), 1);
    EXPECT_EQ(button(), std::string(kFont) + "dragon_wish_3.png");
}

// A gold coin of the rain is a sprite of the screen; a hundred fall and go.
TEST_F(DragonWishPanelScreen, TheGoldRainsAHundredCoinsThatLeaveAgain) {
    record(10);
    openWishes();
    // Counts the coins now among the background's children, so that the same question can be put
    // before and after the fall.
    auto coins = [this] {
        int n = 0;
        for (const host::Widget& c : widget(kWishScreen, "grey_bg_img").getChildren())
            n += c.getTexture() == "uires/ui_3rd/icon/res/gold.png" ? 1 : 0;
        return n;
    };
    ASSERT_EQ(tap(kWishScreen, "wish_btn"), "");
    // No time has passed since the tap, so all hundred coins are created at once and not one after
    // another.
    EXPECT_EQ(coins(), 100);
    // After seven seconds the coins must be gone from the parent's children, not merely out of
    // sight.
    host_.advance(7);
    EXPECT_EQ(coins(), 0);
}

}  // namespace
}  // namespace vestrano
