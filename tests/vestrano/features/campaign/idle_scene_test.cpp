/*
 * Covers the walking scene on the campaign map, first two helper functions on their own and then
 * the scene running inside the opened map. The screen tests move the host's clock by hand and look
 * widgets up by path to see what has moved, appeared or gone. Times count from open(), which
 * itself lets half a second pass. Guide data and replacement files are set up before open().
 */
#include "vestrano/features/campaign/idle_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace idle_scene_test {

constexpr const char* kMap = DuplicateScene::kScreenName;
const std::string kScene = "chapter_select_root/paper_img/idle_scene_pl";

// With tiles 520 wide, a step takes one pixel off the first tile's x, and from -519 it still
// reaches -520. At -520 or beyond, the step starts one tile further right: -600 becomes -80 and
// then -81, so an overshoot is carried along and the strip shows no gap.
TEST(IdleSceneStrip, MovesOnePixelAndJumpsBackOneTileOnceTheFirstHasGone) {
    struct Case {
        double first, second, next;
    };
    const Case cases[] = {{0, 520, -1}, {-519, 1, -520}, {-520, 0, -1}, {-600, -80, -81}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(idle_scene::nextStripX(c.first, c.second, 520), c.next) << c.first;
}

// A line ending of either kind after the number is accepted. Zero, words, an empty text and a
// missing file all give no count, so a caller has one failure case to handle.
TEST(IdleSceneWalk, TheFrameCountIsTheWholeNumberOfWalkTxt) {
    EXPECT_EQ(idle_scene::walkFrameCount(std::string("8\n")), 8);
    EXPECT_EQ(idle_scene::walkFrameCount(std::string("12\r\n")), 12);
    EXPECT_EQ(idle_scene::walkFrameCount(std::string("eight")), std::nullopt);
    EXPECT_EQ(idle_scene::walkFrameCount(std::string("0")), std::nullopt);
    EXPECT_EQ(idle_scene::walkFrameCount(std::string("")), std::nullopt);
    EXPECT_EQ(idle_scene::walkFrameCount(std::nullopt), std::nullopt);
}

class IdleSceneScreen : public testing::ScreenTest {
protected:
    IdleSceneScreen() : ScreenTest(DuplicateScene::kModulePath) {}
    // Progress is set before the map is shown, and the half second lets the screen finish opening
    // before widgets are looked up.
    void open() {
        DuplicateData::setDuplicateData(R"({"process": 0})");
        DuplicateScene::showDuplicateScene();
        host_.advance(0.5);
    }
    // Counts children of the scene whose name begins with the prefix; rfind with position 0
    // matches at the start alone. Passing "figure_" therefore counts heroes and enemies together.
    int figures(const std::string& prefix) {
        int n = 0;
        for (const host::Widget& w : widget(kMap, kScene).getInnerContainer().getChildren()) n += w.getName().rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Figures 3 and 4 are the heroes, so the enemies are recognised by the other three numbers.
    bool enemyShown() { return figures("figure_1") + figures("figure_2") + figures("figure_5") > 0; }
};

TEST_F(IdleSceneScreen, TheStripScrollsTheHeroesWalkAndAnEnemyComesEveryFourSeconds) {
    open();
    const host::Widget scene = widget(kMap, kScene);
    EXPECT_TRUE(scene.isClippingEnabled());
    EXPECT_DOUBLE_EQ(scene.getSize().width, 786);
    EXPECT_DOUBLE_EQ(scene.getSize().height, 130);
    EXPECT_EQ(figures("figure_3") + figures("figure_4"), 2);
    EXPECT_GT(widget(kMap, kScene + "/figure_3/body").getNumberOfRunningActions(), 0);
    const double x0 = widget(kMap, kScene + "/ground_0").getPosition().x;
    // The clock now stands at 1.5 s, before the first enemy is due; the later step of 3 s takes it
    // to 4.5 s, just past the four seconds.
    host_.advance(1.0);
    const double x1 = widget(kMap, kScene + "/ground_0").getPosition().x;
    EXPECT_LT(x1, x0);
    // The second ground tile stays exactly one tile width behind the first, whatever the scroll
    // position.
    EXPECT_DOUBLE_EQ(widget(kMap, kScene + "/ground_1").getPosition().x, x1 + 520);
    EXPECT_FALSE(enemyShown());
    host_.advance(3.0);
    EXPECT_TRUE(enemyShown());
    host_.advance(4.6);  // the first enemy struck at 8 s; the icons show 0.3 s later
    EXPECT_EQ(widget(kMap, "chapter_select_root/frame_bg_img/gold_ico").getOpacity(), 255);
    EXPECT_EQ(widget(kMap, "chapter_select_root/frame_bg_img/gold_ico").getPosition(), (host::Point{-32, 53}));
    host_.advance(20.0);
    // After about 29 s the first tile must have been moved back instead of running on to the left.
    // By then several enemies have come, so a limit of four figures, two of them heroes, shows
    // that struck ones are removed.
    EXPECT_GE(widget(kMap, kScene + "/ground_0").getPosition().x, -521);
    EXPECT_LE(figures("figure_"), 4);  // struck enemies go
}

// The wait of 9 s covers two enemy intervals, so a missing enemy is no matter of timing.
TEST_F(IdleSceneScreen, WithTheIdleHiddenNoEnemyComesWhileTheStripStillMoves) {
    testing::useGuide("1\t\tHideHook,1\t\tPoint,3\t2\t\t\t0\n", 1);
    open();
    const double x0 = widget(kMap, kScene + "/ground_0").getPosition().x;
    host_.advance(9.0);
    EXPECT_FALSE(enemyShown());
    EXPECT_LT(widget(kMap, kScene + "/ground_0").getPosition().x, x0);
}

TEST_F(IdleSceneScreen, AFigureWithoutAFrameCountStandsStillAndSaysSoOnce) {
    // The process id keeps test runs at the same time out of each other's directory. The test uses
    // EXPECT throughout, so a failed check does not skip the removal at the end.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vestrano-idle-walk-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "animation/npc/3");
    std::ofstream(dir / "animation/npc/3/walk.txt") << "many";
    host_.files().setUpdateDir(dir.string());
    open();
    // Figure 4 has no replacement file and must go on walking: a bad count stops its own figure
    // and not the scene.
    EXPECT_EQ(widget(kMap, kScene + "/figure_3/body").getNumberOfRunningActions(), 0);
    EXPECT_GT(widget(kMap, kScene + "/figure_4/body").getNumberOfRunningActions(), 0);
    int lines = 0;
    for (const auto& line : host_.console().lines())
        lines += line.text.find("animation/npc/3/walk.txt holds no frame count") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    std::filesystem::remove_all(dir);
}

// The map closes at 5 s, with an enemy already out but not yet struck. The next 10 s run past the
// strike and further arrivals, so a timer left behind would fire on a scene that is gone.
TEST_F(IdleSceneScreen, TheSceneEndsWithItsMapAndALateTickDrawsNothing) {
    open();
    host_.advance(4.5);
    DuplicateScene::closeDuplicateScene();
    host_.advance(10.0);
    EXPECT_FALSE(present(kMap));
    EXPECT_FALSE(DuplicateScene::actObj());
}

}  // namespace
}  // namespace vestrano
