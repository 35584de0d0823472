/*
 * Drives the tower's sweep from its button to the closed result panel, against a scripted server
 * answer. The sweep helper opens the tower, queues the answer and taps; the tests then step the
 * clock and read rows, opacity and the ok button. Awards reach the player's values as soon as the
 * answer is handled, while the tower's new record is passed on when the panel closes. The clock
 * steps add up within a test, so changing one shifts the checks after it.
 */
#include "vestrano/features/tower/tower_sweep_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace tower_mopup_panel_test {

using testing::kTowerScreen;
constexpr const char* kMopup = "tower-mopup-panel";

Json gold(int n) { return Json::array({"user", "gold", n}); }

class TowerMopupPanelScreen : public testing::TowerTest {
protected:
    // From the tower's sweep button: 40 stars sweep up to floor 12.
    void sweep(const Json& data) {
        // Floors are numbered on from process: with 3 here, awards1 is shown as floor 4 and
        // awards3 as floor 6.
        openTower(record({{"history", 40}, {"process", 3}}));
        host_.server().reply("tower", "auto_tower", {{"code", 0}, {"data", data}});
        ASSERT_EQ(tap(kTowerScreen, "mopup_btn"), "");
        // This tap comes before the clock moves, while the first request is still unanswered. Its
        // result is left unchecked, since what matters is that a single request goes out.
        tap(kTowerScreen, "mopup_btn");
        host_.advance(0.05);
    }
    std::string row(int n, const std::string& path) {
        return "awards_sv/#" + std::to_string(n) + (path.empty() ? "" : "/" + path);
    }
};

TEST_F(TowerMopupPanelScreen, TheAwardsCountAtOnceAndTheRowsAppearOneAfterTheOther) {
    const std::int64_t before = values().gold;
    sweep({{"awards1", Json::array({gold(100)})}, {"awards2", Json::array({gold(200)})},
           {"awards3", Json::array({gold(1), gold(2), gold(3), gold(4)})}, {"tower", record({{"process", 6}, {"history", 40}})}});
    EXPECT_EQ(sent("tower", "auto_tower"), 1u);
    // 100 + 200 + (1 + 2 + 3 + 4) = 310, so the fourth award of the last floor is paid although
    // its row shows three.
    EXPECT_EQ(values().gold, before + 310);
    ASSERT_TRUE(present(kMopup));
    EXPECT_EQ(text(kMopup, "desc_tx"),
              "Best total <img src=\"uires/ui_3rd/common/image/star_1.png\"/>40: the sweep clears up to floor 12.");
    EXPECT_EQ(text(kMopup, row(1, "turn_tx")), "Floor 4");
    EXPECT_EQ(text(kMopup, row(3, "turn_tx")), "Floor 6");
    EXPECT_TRUE(visible(kMopup, row(3, "item_3_img")));
    EXPECT_EQ(text(kMopup, row(3, "item_3_img/num_tx")), "3") << "only the first three awards";
    EXPECT_EQ(widget(kMopup, row(1, "")).getOpacity(), 0);
    EXPECT_FALSE(visible(kMopup, "ok_btn"));
    host_.advance(0.45);  // the first row has faded in and grown; the second waits until 0.6
    EXPECT_EQ(widget(kMopup, row(1, "")).getOpacity(), 255);
    EXPECT_EQ(widget(kMopup, row(2, "")).getOpacity(), 0);
    EXPECT_FALSE(visible(kMopup, "ok_btn"));
    // With the 0.05 spent in sweep, the clock now stands at 0.05 + 0.45 + 0.8 = 1.3, just past the
    // end of the last row.
    host_.advance(0.8);  // the third has grown by 1.2
    EXPECT_TRUE(visible(kMopup, "ok_btn"));
    EXPECT_TRUE(records_.empty()) << "the tower learns of the sweep when the screen closes";
    ASSERT_EQ(tap(kMopup, "ok_btn"), "");
    host_.advance(0.5);
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(text(kTowerScreen, "role_1_img/cur_bid_tx"), "Floor 7");
}

TEST_F(TowerMopupPanelScreen, AFloorWithoutAwardsKeepsItsPlaceAndNoAwardsKeepOkHidden) {
    // The empty awards2 hides row 2 without moving row 3 up. The answer also carries no tower
    // entry, which is why closing the panel leaves records_ empty.
    sweep({{"awards1", Json::array({gold(100)})}, {"awards2", Json::array()}, {"awards3", Json::array({gold(5)})}});
    EXPECT_TRUE(visible(kMopup, row(1, "")));
    EXPECT_FALSE(visible(kMopup, row(2, "")));
    EXPECT_TRUE(visible(kMopup, row(3, "")));
    // The clock reaches 1.05, short of the 1.2 that three filled rows take: the empty floor does
    // not hold the ok button back for a full turn.
    host_.advance(1);
    EXPECT_TRUE(visible(kMopup, "ok_btn"));
    ASSERT_EQ(tap(kMopup, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(records_.empty()) << "no record, no message";

    sweep(Json::object());
    host_.advance(3);
    EXPECT_FALSE(visible(kMopup, "ok_btn"));
    ASSERT_EQ(tap(kMopup, "close_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMopup));
}

TEST_F(TowerMopupPanelScreen, AFailedSweepOpensNothing) {
    openTower(record({{"history", 40}, {"process", 3}}));
    host_.server().fail("tower", "auto_tower", 2, "nothing to sweep");
    ASSERT_EQ(tap(kTowerScreen, "mopup_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kMopup));
    EXPECT_EQ(linesHolding("request error : nothing to sweep"), 1);
}

}  // namespace
}  // namespace vestrano
