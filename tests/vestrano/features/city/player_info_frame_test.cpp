#include "vestrano/features/city/player_info_frame.h"

#include <gtest/gtest.h>

#include "vestrano/state/hero_force.h"

#include "host/director.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/role.h"
#include "vestrano/ui/screen_fixture.h"
#include "vestrano/runtime/seams.h"

namespace vestrano {
namespace playerinfoframe_test {

using testing::withForce;

// The sample pack: level 12 spans 1200 experience.
class PlayerInfoFrameTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        objects.hero(1, "Warden", withForce(1500));
        Role::heroesChanged();
        auto& v = host_.player().mutableValues();
        v.name = "Wanderer";
        v.level = 12;
        v.exp = 300;
        v.vip = 3;
        // The city's panel stands in on the top view, so the frame takes taps.
        city = host::Widget::create(host::WidgetKind::Layout, "city_pl");
        host_.windows().getTopView().addChild(host::Widget(city));
        createPlayerInfoFrame(host::Widget(city), "playerinfoframe", true, 1);
    }
    void TearDown() override {
        host::Widget(city).removeFromParent();
        city.reset();
        ScreenTest::TearDown();
    }
    host::Widget find(const char* name) { return host::Widget(city).getChildByName(name); }
    host::WidgetPtr city;
    host::headless::Fixture objects{host_.objectStore()};
};

TEST_F(PlayerInfoFrameTest, TheFirstUpdateShowsThePlayerAndRunsTheFightForceUpFromZero) {
    host::Widget frame = find("user_info_root");
    ASSERT_TRUE(frame.alive());
    // The frame sits flush with the top edge: its y is the window height less its own height.
    EXPECT_EQ(frame.getPosition().y, host::director().getWinSize().height - frame.getSize().height);
    updateState_PlayerInfoFrame("playerinfoframe");
    EXPECT_EQ(find("name_label").getText(), "Wanderer");
    EXPECT_EQ(find("lv_label").getText(), "12");
    // 300 of the 1200 experience that level 12 spans is a quarter, hence 25.
    EXPECT_EQ(find("exp_bar").getPercent(), 25);
    EXPECT_EQ(find("vip_lv_img").getTexture(), "uires/ui_3rd/common/function/vip/3.png");
    host::Widget power = find("power_label");
    EXPECT_GT(power.getNumberOfRunningActions(), 0);
    // The label is still enlarged 0.6 s into the pulse; 1.6 s after the update it must be back at
    // exactly 1.0 with the final number in place.
    host_.advance(0.6);
    EXPECT_GT(power.getScaleX(), 1.3);
    host_.advance(1);
    EXPECT_EQ(power.getScaleX(), 1.0);
    EXPECT_EQ(power.getText(), std::to_string(PlayerCoreData::getPlayerFightForce()));
    // Without a change of fight force neither the number runs nor the label pulses.
    updateState_PlayerInfoFrame("playerinfoframe");
    EXPECT_EQ(power.getNumberOfRunningActions(), 0);
}

TEST_F(PlayerInfoFrameTest, AtTheHighestLevelWithFullExperienceTheBarIsEmptyAndAMissingSpanShowsZero) {
    auto& v = host_.player().mutableValues();
    v.level = 60;
    v.exp = 900;
    v.maxLevel = 60;
    v.maxLevelExp = 900;
    // Level and experience both stand at their maximum here, 60 and 900, and that case gives an
    // empty bar instead of 100 percent.
    updateState_PlayerInfoFrame("playerinfoframe");
    EXPECT_EQ(find("lv_label").getText(), "60");
    EXPECT_EQ(find("exp_bar").getPercent(), 0);
    // Raising the maximum to 200 keeps level 150 out of the highest-level case, so the zero below
    // comes from the missing row.
    v.maxLevel = 200;
    v.level = 150;  // no row in level.dat
    updateState_PlayerInfoFrame("playerinfoframe");
    EXPECT_EQ(find("lv_label").getText(), "150");
    EXPECT_EQ(find("exp_bar").getPercent(), 0);
}

TEST_F(PlayerInfoFrameTest, TapsOpenTheProfileAndTheVipBoard) {
    EXPECT_EQ(host_.touch().tap(find("head_bg_img")), "");
    EXPECT_TRUE(present("player-tips-vst"));
    EXPECT_EQ(host_.touch().tap(find("vip_btn")), "");
    EXPECT_TRUE(present("vipboard-in-vst"));
}

TEST_F(PlayerInfoFrameTest, UnknownNamesAndFramesWhosePanelIsGoneRunNothing) {
    updateState_PlayerInfoFrame("nosuchframe");
    host::Widget(city).removeFromParent();
    city.reset();
    // The panel is gone but its name is still registered; this update notices that and drops the
    // entry, which the count below confirms.
    updateState_PlayerInfoFrame("playerinfoframe");
    EXPECT_EQ(PlayerInfoFrame::instance().frames.count("playerinfoframe"), 0u);
}

}  // namespace
}  // namespace vestrano
