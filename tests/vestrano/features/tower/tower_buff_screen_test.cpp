/*
 * Opens the buff choice on the headless host and checks what it draws, sends and announces. A test
 * feeds a record with three offered ids, either straight to the choice or through the tower,
 * scripts the server's reply, taps, then advances the host's time so the reply can take effect.
 * The inherited records_ shows whether a purchase was announced on the message bus.
 */
#include "vestrano/features/tower/tower_buff_screen.h"

#include <gtest/gtest.h>

#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/tower/tower_fixture.h"

namespace vestrano {
namespace tower_building_buff_panel_test {

using testing::kBuffScreen;
using testing::kTowerScreen;

// The sample buffs: 1 attack +5 % for 3 stars, 2 attack +10 % for 5, 6 critical damage +12.5 % for 8.
class TowerBuildingBuffPanelScreen : public testing::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        requireModule(TowerBuildingBuffPanel::kModulePath);
    }
    // Goes through readTowerRecord, so the fields lie over the fixture's default record and must
    // form a readable one. No tower stands behind the choice here.
    void openChoice(const Json& fields) {
        TowerBuildingBuffPanel::show(*tower::readTowerRecord(record(fields)));
        host_.advance(0.1);
    }
    // Offers count from 1; an empty path names the offer itself, which is the target for a tap.
    std::string item(int i, const std::string& path) {
        return "choose_buff_bg/buff_" + std::to_string(i) + "_item" + (path.empty() ? "" : "/" + path);
    }
};

TEST_F(TowerBuildingBuffPanelScreen, ShowsTheStarsTheTotalsAndTheThreeOffers) {
    openChoice({{"remain", 5}, {"have_buff", Json::array({1, 2, 6})}});
    // The bytes are a full-width colon in UTF-8. The literal is split because the hex escape would
    // otherwise take the 5 as a further digit.
    EXPECT_EQ(text(kBuffScreen, "cur_star_num_tx"), "Stars to spend\xEF\xBC\x9A" "5");
    EXPECT_TRUE(visible(kBuffScreen, "choose_buff_bg/no_buff_tx"));
    EXPECT_FALSE(visible(kBuffScreen, "choose_buff_bg/buff_1_tx"));
    EXPECT_EQ(text(kBuffScreen, item(3, "buff_name_tx")), "Critical");
    EXPECT_EQ(text(kBuffScreen, item(3, "buff_add_tx")), "+12.5%");
    EXPECT_EQ(text(kBuffScreen, item(3, "need_star_num_tx")), "Costs stars: 8");
    EXPECT_EQ(widget(kBuffScreen, item(3, "buff_font_ico")).getTexture(),
              "uires/ui_3rd/common/function/challenge_tower/attr_critdamage.png");
    // The first offer is selected without a tap.
    EXPECT_TRUE(visible(kBuffScreen, item(1, "select_ico")));
    EXPECT_FALSE(visible(kBuffScreen, item(3, "select_ico")));
}

// Five stars buy the first two offers, price equal to the stars included; the third asks eight.
TEST_F(TowerBuildingBuffPanelScreen, TheStarsArePaidForBeforeAnythingIsSent) {
    openChoice({{"remain", 5}, {"have_buff", Json::array({1, 2, 6})}});
    ASSERT_EQ(tap(kBuffScreen, item(3, "")), "");
    EXPECT_TRUE(visible(kBuffScreen, item(3, "select_ico")));
    EXPECT_FALSE(visible(kBuffScreen, item(1, "select_ico")));
    ASSERT_EQ(tap(kBuffScreen, "ok_btn"), "");
    EXPECT_EQ(lastPrompt(), "Not enough stars");
    EXPECT_EQ(sent("tower", "use_buff"), 0u);
    ASSERT_EQ(tap(kBuffScreen, item(2, "")), "");
    host_.server().reply("tower", "use_buff", {{"code", 0}, {"data", {{"buff", {{"attack", 0.1}}}}}});
    ASSERT_EQ(tap(kBuffScreen, "ok_btn"), "");
    // No time is advanced between the two taps, so this one falls while the first request is still
    // out; its own result is left unchecked.
    tap(kBuffScreen, "ok_btn");
    EXPECT_EQ(sent("tower", "use_buff"), 1u);
    EXPECT_EQ(host_.messages().last("tower", "use_buff")->args, (Json{{"id", 2}}));
}

// The bought buff reaches the tower: new totals, the stars lowered, and no choice again.
TEST_F(TowerBuildingBuffPanelScreen, APurchaseRedrawsTheTowerAndTheChoiceDoesNotComeBack) {
    openTower(record({{"remain", 6}, {"have_buff", Json::array({1, 2, 6})}}));
    ASSERT_TRUE(present(kBuffScreen));
    // The reply names only the new totals. The stars are lowered on the client: 6 held less 3 for
    // the preselected first offer leaves the 3 checked below.
    host_.server().reply("tower", "use_buff", {{"code", 0}, {"data", {{"buff", {{"attack", 0.05}}}}}});
    ASSERT_EQ(tap(kBuffScreen, "ok_btn"), "");
    host_.advance(1);
    EXPECT_FALSE(present(kBuffScreen));
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_attr_1_tx"), "Attack<font color=\"#24ff00\">+5%</font>");
    EXPECT_EQ(text(kTowerScreen, "panel_2/cur_add_attr_tx"),
              "Run buffs (stars: 3<img src=\"uires/ui_3rd/common/image/star_1.png\"/>)");
}

TEST_F(TowerBuildingBuffPanelScreen, AFailureKeepsTheChoiceAndAReplyWithoutTotalsChangesNothing) {
    openChoice({{"remain", 6}, {"have_buff", Json::array({1, 2, 6})}});
    host_.server().fail("tower", "use_buff", 4, "no offer");
    ASSERT_EQ(tap(kBuffScreen, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_TRUE(present(kBuffScreen));
    EXPECT_EQ(linesHolding("request error : no offer"), 1);

    // Success without a buff field closes the choice, yet no update is announced, so records_
    // stays empty.
    host_.server().reply("tower", "use_buff", {{"code", 0}, {"data", Json::object()}});
    ASSERT_EQ(tap(kBuffScreen, "ok_btn"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kBuffScreen));
    EXPECT_TRUE(records_.empty());
}

}  // namespace
}  // namespace vestrano
