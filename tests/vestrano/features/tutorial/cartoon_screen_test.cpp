/*
 * Plays the opening cartoon frame by frame and taps through its pages. A page refuses taps until
 * its timeline has ended; the next tap then moves on, and the tap after the last half page closes
 * the cartoon and starts the city. The fixture makes one clock step equal one display frame, so
 * frame numbers in the tests can be read directly. Window size is set before opening, because
 * pictures are placed from it when their page starts.
 */
#include "vestrano/features/tutorial/cartoon_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace cartoon_panel_test {

constexpr const char* kName = CartoonPanel::kScreenName;

// One display frame per timer call, so the test counts frames.
class CartoonPanelScreen : public testing::ScreenTest {
protected:
    CartoonPanelScreen() : ScreenTest(CartoonPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        // Without this, the timer interval and kFrameSeconds could differ, and frames(n) would no
        // longer mean n steps of the timeline.
        host_.director().setAnimationInterval(ScreenBase::kFrameSeconds);
    }
    void frames(int n) { host_.advance(n * ScreenBase::kFrameSeconds); }
    std::string page(int n) { return "black_bg_img/chapter_" + std::to_string(n) + "_panel"; }
    host::Widget pic(int n, const std::string& name) { return widget(kName, page(n) + "/" + name); }
    int soundsOf(const std::string& file) {
        const auto all = host_.sound().played("schedule");
        return static_cast<int>(std::count(all.begin(), all.end(), file));
    }
};

TEST_F(CartoonPanelScreen, EachPageWaitsForItsTimelineThenATapMovesOn) {
    struct Case {
        int page;  // the page tapped (5 twice: its two halves)
        int endFrame;
    };
    // Page 5 has two timelines: the first accepted tap there starts the second half, which ends
    // after 40 frames of its own.
    const Case cases[] = {{1, 160}, {2, 80}, {3, 70}, {4, 10}, {5, 60}, {5, 40}};
    CartoonPanel::open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(visible(kName, page(c.page)));
        EXPECT_NE(tap(kName, page(c.page)), "") << "its timeline plays: no taps";
        // Each end frame is bracketed by three frames on both sides. Page 1 still refuses a tap at
        // 157 and takes it at 157 + 6 = 163.
        frames(c.endFrame - 3);
        EXPECT_NE(tap(kName, page(c.page)), "");
        frames(6);
        EXPECT_EQ(tap(kName, page(c.page)), "");
    }
    EXPECT_FALSE(present(kName));
    // The game goes on in the city, with its music, whatever the tutorial's step.
    EXPECT_FALSE(host_.city().functionOpenedTimes().empty());
    EXPECT_EQ(host_.sound().currentBgm(), std::optional(host::Bgm::E_CITY_BGM));
    EXPECT_EQ(soundsOf("Music/majiang_ertiao.mp3"), 1);
    EXPECT_EQ(soundsOf("Music/majiang_peng.mp3"), 1);
    EXPECT_EQ(soundsOf("Music/majiang_hit.mp3"), 2);
    EXPECT_EQ(soundsOf("Music/majiang_hit2.mp3"), 1);
}

TEST_F(CartoonPanelScreen, PicturesFromOutsideStartBeyondAWiderWindowsEdge) {
    host_.director().setWinSize({1136, 640});
    CartoonPanel::open();
    // The page is centred, so it starts at (1136 - 960) / 2 = 88 and the window's left edge is x =
    // -88 inside it. Measured before any frame has run.
    EXPECT_EQ(pic(1, "1_img").getPosition(), (host::Point{-88 - 960, 640}));
    // Walk to page 4.
    for (const auto& [n, end] : {std::pair{1, 160}, {2, 80}, {3, 70}}) {
        frames(end + 3);
        ASSERT_EQ(tap(kName, page(n)), "") << n;
    }
    EXPECT_EQ(pic(4, "8_img").getPosition(), (host::Point{-88 - 395, 320}));
    EXPECT_EQ(pic(4, "9_img").getPosition(), (host::Point{548, 640 + 320}));
    // The window's right edge inside the page is 1136 - 88 = 1048, the same as 568 + 480; the
    // picture starts 351 beyond it.
    EXPECT_EQ(pic(4, "10_img").getPosition(), (host::Point{568 + 480 + 351, 320}));
    frames(13);
    EXPECT_EQ(pic(4, "10_img").getPosition(), (host::Point{960, 320}));
    EXPECT_EQ(widget(kName, page(4)).getPosition(), (host::Point{88, 0}));  // the page stays centred
}

}  // namespace
}  // namespace vestrano
