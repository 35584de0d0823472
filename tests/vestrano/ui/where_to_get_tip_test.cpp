/*
 * Shows the tip for a hero piece and checks the piece, the hero it makes and how the tip closes.
 * Tests pass an award text to showPieceRoadTips and read the widgets under the tip's main panel.
 * The expected names and figures come from the sample tables the fixture works with. When the
 * piece or its hero cannot be found, no window opens and a message is reported instead.
 */
#include "vestrano/ui/where_to_get_tip.h"

#include <gtest/gtest.h>

#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace piece_road_tips_test {

constexpr const char* kName = "piece-road-tips-vst";

// Sample material.dat: 1001 makes hero 1 (force, 10 pieces), 1003 hero 3 (strategy, 30),
// 1099 names a hero without a row.
class PieceRoadTipsScreen : public testing::ScreenTest {
protected:
    // This screen's module path goes to the base fixture, unlike the fixtures that use its default
    // constructor.
    PieceRoadTipsScreen() : ScreenTest(PieceRoadTips::kModulePath) {}
    // Paths given to at and image are relative to the main panel; taps and presence checks use the
    // window name and full paths.
    std::string at(const std::string& path) { return text(kName, "piece_road_img/" + path); }
    std::string image(const std::string& path) { return widget(kName, "piece_road_img/" + path).getTexture(); }
};

TEST_F(PieceRoadTipsScreen, ShowsThePieceAndTheHeroItMakesWithoutACard) {
    // The award text carries the kind, the row and the count: "material.1003:0" is material row
    // 1003 with a count of 0.
    showPieceRoadTips("material.1003:0");
    ASSERT_TRUE(present(kName));
    // The 30 is the number of pieces the row requires, not the count in the award, which is 0 here
    // and appears as "X0" below.
    EXPECT_EQ(at("info_1_tx"), "30 pieces of River Strategist Piece make this hero.");
    EXPECT_EQ(image("photo_ico"), "uires/ui_3rd/common/bg/frame_purple.png");
    EXPECT_EQ(image("photo_ico/award_ico"), "uires/ui_3rd/icon/material/debris_3.png");
    EXPECT_EQ(at("photo_ico/number_tx"), "X0");
    EXPECT_EQ(at("name_bg_ico/card_name_label"), "River Strategist");
    EXPECT_EQ(at("power_bg_ico/power_num_tx"), "2100");
    EXPECT_EQ(at("info_bg_img/attack_num_tx"), "160");
    EXPECT_EQ(at("info_bg_img/mdefence_num_tx"), "90");
    EXPECT_EQ(at("info_bg_img/defence_num_tx"), "60");
    EXPECT_EQ(at("info_bg_img/soldier_num_tx"), "800");
}

// Both the icon and the label must switch together: hero 3 is a strategy hero and gets the mattack
// icon, hero 1 a force hero and gets the plain attack icon.
TEST_F(PieceRoadTipsScreen, TheAttackIconAndNameFollowTheTroopType) {
    struct Case {
        const char* award;
        const char* icon;
        const char* name;
    };
    for (const Case& c : {Case{"material.1003:4", "uires/ui_3rd/common/image/icon_mattack.png", "Strategy"},
                          Case{"material.1001:4", "uires/ui_3rd/common/image/icon_attack.png", "Force"}}) {
        showPieceRoadTips(c.award);
        EXPECT_EQ(image("info_bg_img/attack_ico"), c.icon) << c.award;
        EXPECT_EQ(at("info_bg_img/attack_tx"), c.name);
        // Closing inside the loop lets the second award open from an empty screen.
        tap(kName, "piece_road_img/close_btn");
        host_.advance(0.1);
        EXPECT_FALSE(present(kName));
    }
}

TEST_F(PieceRoadTipsScreen, OnlyTheTwoCloseButtonsCloseIt) {
    showPieceRoadTips("material.1001:12");
    // The results of these two taps are not checked, because what matters is only that the tip is
    // still there afterwards.
    tap(kName, "piece_road_bg_img");
    tap(kName, "piece_road_img");
    host_.advance(0.1);
    EXPECT_TRUE(present(kName));
    EXPECT_EQ(tap(kName, "piece_road_img/green_close_btn"), "");
    host_.advance(0.1);
    EXPECT_FALSE(present(kName));
}

TEST_F(PieceRoadTipsScreen, APieceWithoutARowOrWithoutAHeroOpensNothing) {
    // 5555 has no material row, while 1099 has one whose hero is missing, so the lookup is stopped
    // at two different steps.
    for (const char* award : {"material.5555:1", "material.1099:1", "material.6:1"}) {
        showPieceRoadTips(award);
        EXPECT_FALSE(present(kName)) << award;
        // The refusal must also leave a message, checked by its common beginning so that the
        // different reasons can share one test.
        EXPECT_NE(shown().back().find("piece tip: no"), std::string::npos) << award;
    }
}

}  // namespace
}  // namespace vestrano
