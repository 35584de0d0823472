/*
 * Checks the icon picker, which is opened for a use type and lays out the matching rows of
 * icon.dat in a grid. A tap on a picture broadcasts ICON_SELECT with the id and the use type and
 * then closes the panel, so the picker need not know who asked. The fixture listens to that
 * message itself and collects the payloads in chosen_.
 */
#include "vestrano/features/guild/badge_picker.h"

#include <gtest/gtest.h>

#include "vestrano/features/guild/guild_fixture.h"
#include "vestrano/runtime/lifetime.h"

namespace vestrano {
namespace badge_picker_test {

using testing::kPicker;

class IconSelectPanelScreen : public testing::GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        requireModule(IconSelectPanel::kModulePath);
        UiMan::registerMessage(UiMan::MSG::ICON_SELECT, spy_, [this](const std::string&, const Json& p) { chosen_.push_back(p); });
    }
    void openPicker(const Json& useType) {
        IconSelectPanel::open(useType);
        host_.advance(0.5);
        ASSERT_TRUE(present(kPicker));
    }
    std::size_t cells() { return widget(kPicker, "select_sv").getChildren().size(); }
    host::Widget cell(int n) { return widget(kPicker, "select_sv/#" + std::to_string(n)); }
    Lifetime spy_;
    std::vector<Json> chosen_;
};

TEST_F(IconSelectPanelScreen, APicturesCellIsItsRowsPlaceAmongAllRows) {
    // Rows 4 to 6 have use type 1, so the first three places stay hidden but still take up room,
    // and row 7 adds no cell.
    overlay("icon.dat", "icons\nId\tUrl\tUseType\n1\thead/a.png\t2\n2\thead/b.png\t2\n3\thead/c.png\t2\n"
                        "4\tlegion/d.png\t1\n5\tlegion/e.png\t1\n6\tlegion/f.png\t1\n7\thead/g.png\t2\n");
    openPicker(1);
    ASSERT_EQ(cells(), 6u) << "up to the last row of the use type";
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(cell(n).isVisible()) << n;
    // Cells stand 110 apart, five to a line: x is 50 + (n - 1) % 5 * 110. Cell 6 therefore wraps
    // to x 50, one step down at 168.
    EXPECT_EQ(cell(4).getPosition(), (host::Point{50 + 3 * 110, 278}));
    EXPECT_EQ(cell(5).getPosition(), (host::Point{50 + 4 * 110, 278}));
    EXPECT_EQ(cell(6).getPosition(), (host::Point{50, 278 - 110}));
    EXPECT_EQ(widget(kPicker, "select_sv/#6/icon_img").getTexture(), "uires/ui_3rd/icon/legion/f.png");
    // The tap helper returns an empty string on success, so any other text means that the tap was
    // not taken.
    EXPECT_NE(host_.touch().tap(cell(2)), "") << "an empty place takes no taps";
    EXPECT_TRUE(widget(kPicker, "select_sv").isClippingEnabled());
}

TEST_F(IconSelectPanelScreen, AChoiceIsAnnouncedOnceAndClosesThePicker) {
    // The use type is passed as text here and must come back as text in the payload, not turned
    // into a number.
    openPicker("1");
    ASSERT_EQ(cells(), 16u);
    ASSERT_EQ(host_.touch().tap(cell(5)), "");
    host_.advance(0.5);
    ASSERT_EQ(chosen_.size(), 1u);
    EXPECT_EQ(chosen_[0], (Json{{"id", 5}, {"useType", "1"}}));
    EXPECT_FALSE(present(kPicker));
}

TEST_F(IconSelectPanelScreen, TheBackgroundClosesWithoutAChoiceAndAUseTypeWithoutRowsShowsNone) {
    openPicker(9);
    EXPECT_EQ(cells(), 0u);
    ASSERT_EQ(tap(kPicker, "icon_select_bg_img"), "");
    host_.advance(0.5);
    EXPECT_FALSE(present(kPicker));
    EXPECT_TRUE(chosen_.empty());
}

TEST_F(IconSelectPanelScreen, BothScreensThatListenHearTheChoice) {
    openNoGuild();
    // The create page holds the logo that is checked below, so it is brought up before the picker.
    ASSERT_EQ(tap(testing::kNoGuild, "page_create_btn"), "");
    openPicker(1);
    ASSERT_EQ(host_.touch().tap(cell(2)), "");
    host_.advance(0.5);
    EXPECT_EQ(chosen_.size(), 1u);
    EXPECT_EQ(widget(testing::kNoGuild, "card_bg_img/create_pl/logo_ico").getTexture(), "uires/ui_3rd/icon/legion/badge_2.png");
}

}  // namespace badge_picker_test
}  // namespace vestrano
