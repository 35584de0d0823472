/*
 * Reaches the top list through the tower's rank button and checks the rows and the player's own
 * line. The rows and the own rank come from the scripted reply, while the own name comes from the
 * player's values and the own stars from the tower's record. Incomplete rows, a missing rank and a
 * failed request are covered too.
 */
#include "vestrano/features/tower/tower_ranking_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace tower_building_top_list_panel_test {

using testing::kTowerScreen;
constexpr const char* kTop = "tower-top-list-panel";

class TowerBuildingTopListPanelScreen : public testing::TowerTest {
protected:
    // The name, the record and the reply are all in place before the tap, because the tap is what
    // sends the request.
    void openRanking(const Json& data) {
        values().name = "Wanderer";
        openTower(record({{"history", 44}}));
        host_.server().reply("tower", "get_tower_top", {{"code", 0}, {"data", data}});
        ASSERT_EQ(tap(kTowerScreen, "rank_btn"), "");
        host_.advance(0.5);
    }
    static Json entry(const char* name, int num) { return {{"name", name}, {"num", num}}; }
};

TEST_F(TowerBuildingTopListPanelScreen, CrownsTheFirstThreeNumbersTheRestAndShowsTheOwnLine) {
    // Four rows put one past the three crowns, and the own rank 7 lies outside the list.
    openRanking({{"tops", Json::array({entry("Ironfist", 120), entry("Lark", 96), entry("Moss", 90), entry("Wren", 60)})},
                 {"rank", 7}});
    ASSERT_TRUE(present(kTop));
    EXPECT_EQ(widget(kTop, "list_sv/#1/rank_img").getTexture(), "uires/ui_3rd/common/function/rank/crown_1.png");
    EXPECT_FALSE(visible(kTop, "list_sv/#1/rank_tx"));
    EXPECT_EQ(text(kTop, "list_sv/#2/name_tx"), "Lark");
    EXPECT_EQ(text(kTop, "list_sv/#2/star_tx"), "96");
    EXPECT_FALSE(visible(kTop, "list_sv/#4/rank_img"));
    EXPECT_EQ(text(kTop, "list_sv/#4/rank_tx"), "4");
    EXPECT_EQ(text(kTop, "my_item_img/rank_tx"), "7");
    EXPECT_FALSE(visible(kTop, "my_item_img/rank_img"));
    EXPECT_EQ(text(kTop, "my_item_img/name_tx"), "Wanderer");
    EXPECT_EQ(text(kTop, "my_item_img/star_tx"), "44") << "the tower's best total, not the reply's";
}

TEST_F(TowerBuildingTopListPanelScreen, AnUnrankedPlayerAndRowsWithoutANameOrNumber) {
    // One row lacks its name, one its number, and the reply has no rank at all.
    openRanking({{"tops", Json::array({entry("Ironfist", 120), Json{{"num", 90}}, Json{{"name", "Lark"}}, entry("Lark", 80)})}});
    EXPECT_EQ(text(kTop, "my_item_img/rank_tx"), "Unranked");
    // Places are counted after the bad rows are dropped: the fourth entry sent becomes row 2 and
    // takes the second crown.
    EXPECT_EQ(text(kTop, "list_sv/#2/name_tx"), "Lark");
    EXPECT_EQ(widget(kTop, "list_sv/#2/rank_img").getTexture(), "uires/ui_3rd/common/function/rank/crown_2.png");
    EXPECT_EQ(linesHolding("a ranking row without a name or a number is left out"), 2);
    closeScreen(kTop);
    host_.server().fail("tower", "get_tower_top", 1, "later");
    ASSERT_EQ(tap(kTowerScreen, "rank_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kTop));
}

}  // namespace
}  // namespace vestrano
