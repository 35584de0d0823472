/*
 * Follows the first login intro from its filling bars to the city behind it. The first tap during
 * the filling stops the timeline and fills every bar, and the next one closes the intro; once ten
 * seconds have passed a single tap closes it. Closing opens the city and starts the news poll,
 * while the city music also depends on the tutorial's step. Since the host's records of sounds and
 * openings grow through a test, repeated rounds compare counts or clean up after themselves.
 */
#include "vestrano/features/tutorial/first_login_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace first_login_panel_test {

constexpr const char* kName = FirstLoginPanel::kScreenName;

class FirstLoginPanelScreen : public testing::ScreenTest {
protected:
    FirstLoginPanelScreen() : ScreenTest(FirstLoginPanel::kModulePath) {}
    double bar(int n) { return widget(kName, "black_bg_img/loadingbar_" + std::to_string(n)).getPercent(); }
    std::string tapIntro() { return tap(kName, "black_bg_img"); }
    int cityBgm() {
        int n = 0;
        for (const auto& name : host_.sound().played("bgm")) n += name == "E_CITY_BGM" ? 1 : 0;
        return n;
    }
    bool cityOpened() { return !host_.city().functionOpenedTimes().empty(); }
};

TEST_F(FirstLoginPanelScreen, BarsFillOneAfterAnother) {
    FirstLoginPanel::open();
    host_.advance(0.95);
    EXPECT_DOUBLE_EQ(bar(1), 100);
    EXPECT_DOUBLE_EQ(bar(2), 0);
    // 0.95 + 8.5 = 9.45: the eighth bar is full and the ninth has not begun, so the bars do not
    // overlap.
    host_.advance(8.5);  // 9.45 s
    EXPECT_DOUBLE_EQ(bar(8), 100);
    EXPECT_DOUBLE_EQ(bar(9), 0);
}

TEST_F(FirstLoginPanelScreen, AFirstTapHurriesTheBarsAndTheNextCloses) {
    FirstLoginPanel::open();
    host_.advance(3);
    EXPECT_EQ(tapIntro(), "");
    for (int n = 1; n <= FirstLoginPanel::kBars; ++n) EXPECT_DOUBLE_EQ(bar(n), 100) << n;
    host_.advance(8);  // the stopped timeline fills nothing and closes nothing
    EXPECT_TRUE(present(kName));
    EXPECT_FALSE(cityOpened());
    EXPECT_EQ(tapIntro(), "");
    EXPECT_FALSE(present(kName));
    EXPECT_TRUE(cityOpened());
    EXPECT_FALSE(host_.messages().find("message", "get").empty());  // the news poll started
}

TEST_F(FirstLoginPanelScreen, AfterTenSecondsTheFirstTapCloses) {
    struct Case {
        double wait;
        bool lastBarFull;
    };
    // At 10.2 the last bar is still filling, yet one tap closes: the limit is the ten seconds, not
    // full bars. Waiting longer, to 12, changes nothing but the bar.
    for (const Case& c : {Case{10.2, false}, Case{12, true}}) {
        SCOPED_TRACE(c.wait);
        FirstLoginPanel::open();
        host_.advance(c.wait);
        EXPECT_TRUE(present(kName));  // never by itself
        EXPECT_EQ(bar(9) == 100, c.lastBarFull);
        EXPECT_EQ(tapIntro(), "");
        EXPECT_FALSE(present(kName));
        host_.advance(0.1);  // the city opens; the next intro is shown over none
        UiMan::hide(host_.windows().findShown("CMainScenePanel"));
    }
}

TEST_F(FirstLoginPanelScreen, TheCityMusicWaitsForTheFirstStepToPass) {
    struct Case {
        std::optional<std::int64_t> step;  // none: the host set no step (-1)
        int music;
    };
    // Nothing here reports point 99, so the goal stays open and each round keeps the step it was
    // given.
    const std::string rows = "1\t\t\t\tPoint,99\t2\t\t\t\n2\t\t\t\tPoint,99\t\t\t\t\n";
    for (const Case& c : {Case{std::nullopt, 0}, Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.step.value_or(-1));
        PlayerGuideData::init(testing::guideTable(rows));
        if (c.step) PlayerGuideData::setStepId(Json(*c.step));
        // Plays from earlier rounds stay in the host's list, so the difference is what counts.
        const int before = cityBgm();
        FirstLoginPanel::open();
        // No time passes between these two taps: the first fills the bars, the second closes the
        // intro.
        tapIntro();
        tapIntro();
        EXPECT_EQ(cityBgm() - before, c.music);
    }
}

}  // namespace
}  // namespace vestrano
