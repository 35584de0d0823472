/*
 * Checks the pop-up in which the player picks a portrait, from the list of ids on offer, through
 * the cells laid out for them, to the request that sets the head. Tests fill the object store,
 * tell Role that the heroes changed, and open the panel. The cell order follows the offered ids,
 * so a cell index stands for a known hero.
 */
#include "vestrano/features/profile/head_picker.h"

#include <gtest/gtest.h>

#include "vestrano/state/hero_force.h"

#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace select_head_test {

using testing::withForce;

constexpr const char* kName = "select-head-vst";

class SelectHeadScreen : public testing::ScreenTest {
protected:
    SelectHeadScreen() : ScreenTest(SelectHeadPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // With taps blocked during a wait, a second tap would never reach the panel. Turning that
        // off puts the panel's own guard against double choices to the test.
        host_.messages().setWaitingBlocksTaps(false);
    }
    void open() {
        SelectHeadPanel::open();
        host_.advance(0.1);
    }
    host::Widget grid() { return widget(kName, "main_bg_img/role_sv"); }
    host::Widget cell(int n) { return host::Widget(grid().getInnerContainer()).getChildren().at(n); }
    std::string portrait(int n) { return cell(n).getChildByName("role_ico").getTexture(); }
    std::string tapCell(int n) { return host_.touch().tap(cell(n).getChildByName("photo_ico")); }
    // Built from host_, which belongs to the base class and therefore exists before this member
    // does.
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(SelectHeadScreen, OffersOwnedHeroesByFightForceThenCardsOfHeroesNotOwned) {
    objects.hero(1, "Warden", withForce(100));
    objects.hero(3, "Strategist", withForce(300));
    objects.card(3, 5);   // an owned hero's card adds no second cell
    objects.card(18, 2);
    objects.card(2, 0);   // a card count of 0 adds none
    // Comes after the objects are stored and before the offer is read.
    Role::heroesChanged();
    // Hero 3 leads with force 300 against 100, though hero 1 was added first. Card 18 follows
    // because its hero is not owned.
    EXPECT_EQ(SelectHeadPanel::offeredIds(), (std::vector<std::int64_t>{3, 1, 18}));
    open();
    ASSERT_TRUE(present(kName));
    ASSERT_EQ(grid().getInnerContainer().getChildrenCount(), 3);
    EXPECT_EQ(portrait(0), Role::getResourceByIdAndResType(3, RESOURCE_TYPE::ICON));
    // Every frame has the lead hero's colour (hero 3, purple).
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(cell(n).getChildByName("photo_ico").getTexture(), "uires/ui_3rd/common/bg/frame_purple.png");
}

TEST_F(SelectHeadScreen, SixHeroesFillOneRowAndStartASecond) {
    // The force falls from 600 to 100 as the id rises, so cell n holds hero n + 1.
    for (int id = 1; id <= 6; ++id) objects.hero(id, "h", withForce(100 * (7 - id)));
    Role::heroesChanged();
    open();
    const host::Point first = cell(0).getPosition(), fifth = cell(4).getPosition(), sixth = cell(5).getPosition();
    EXPECT_EQ(first.x, 7);
    EXPECT_EQ(first.y, 370);
    // A row holds five cells, 110 apart from x = 7, so the fifth is at 447. The sixth returns to x
    // = 7, and 100 lower, at 270.
    EXPECT_EQ(fifth.x, 4 * 110 + 7);
    EXPECT_EQ(sixth.x, 7);
    EXPECT_EQ(sixth.y, 270);
}

TEST_F(SelectHeadScreen, MoreRowsThanTheViewGrowTheGridSoTheLastRowStaysAboveTheBottom) {
    // Twenty-six heroes at five a row need six rows, the last holding a single cell.
    for (int id = 1; id <= 26; ++id) objects.hero(id, "h", withForce(1000 - id));
    Role::heroesChanged();
    open();
    const double extra = 2 * SelectHeadPanel::kRowHeight;  // six rows, four fit
    EXPECT_EQ(grid().getInnerContainerSize().height, grid().getSize().height + extra);
    // Positions count upward from the bottom, so the first row has to rise by as much as the grid
    // grows. At 100 a row that is 370 + 200 = 570, and the sixth row, 500 lower, lands at 70.
    // Without the growth it would be at -130, out of reach.
    EXPECT_EQ(cell(0).getPosition().y, 370 + extra);
    EXPECT_EQ(cell(25).getPosition().y, 370 + extra - 500);
    EXPECT_GE(cell(25).getPosition().y, 0);
}

TEST_F(SelectHeadScreen, ASuccessfulChoiceSetsTheHeadAndClosesOnceEvenWhenTappedTwice) {
    objects.hero(1, "Warden", withForce(100));
    objects.card(18, 2);
    Role::heroesChanged();
    host_.server().reply("user", "set_headpic", {{"code", 0}, {"data", Json::object()}});
    open();
    // Cell 1 is card 18, behind the owned hero. Both taps fall before the reply, and one request
    // must result.
    EXPECT_EQ(tapCell(1), "");
    EXPECT_EQ(tapCell(1), "");
    host_.advance(1);
    EXPECT_EQ(host_.messages().find("user", "set_headpic").size(), 1u);
    EXPECT_EQ(host_.messages().last("user", "set_headpic")->args, Json({{"id", 18}}));
    // The reply's data is empty, so the new head comes from the id that was chosen, not from the
    // server.
    EXPECT_EQ(PlayerCoreData::getPlayerHead(), Role::getResourceByIdAndResType(18, RESOURCE_TYPE::ICON));
    EXPECT_FALSE(present(kName));
}

TEST_F(SelectHeadScreen, AFailedChoiceLeavesTheHeadAndThePopUp) {
    objects.card(18, 2);
    host_.server().fail("user", "set_headpic", 3, "no such hero");
    open();
    const auto before = PlayerCoreData::getPlayerHead();
    tapCell(0);
    host_.advance(1);
    EXPECT_EQ(PlayerCoreData::getPlayerHead(), before);
    EXPECT_TRUE(present(kName));
    // The key is free again after the failure.
    host_.server().reply("user", "set_headpic", {{"code", 0}});
    tapCell(0);
    host_.advance(1);
    EXPECT_FALSE(present(kName));
}

TEST_F(SelectHeadScreen, ATapOnTheBackgroundClosesItAndCloseClosesTheOneOpen) {
    open();
    EXPECT_EQ(tap(kName, "select_head_bg_img"), "");
    host_.advance(1);
    EXPECT_FALSE(present(kName));
    SelectHeadPanel::close();  // none open: nothing to do
    open();
    ASSERT_TRUE(present(kName));
    SelectHeadPanel::close();
    // No time passes after close(): the pop-up is gone at once.
    EXPECT_FALSE(present(kName));
}

}  // namespace
}  // namespace vestrano
