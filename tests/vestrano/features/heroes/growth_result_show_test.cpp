/*
 * Plays the result shows of hero growth on a stepped clock and reads back their widgets. The tests
 * open a show with an old and a new attribute record, advance by whole frames, and check which
 * rows, texts and pictures are up and from which step a tap on the background counts. One fixture
 * fixes the frame length and loads the screens, so a number of steps maps directly to a point on a
 * timeline. The shows share the host's timers and the player's heroes, so a test that needs a
 * fresh screen closes the previous show first.
 */
#include "vestrano/features/heroes/growth_result_show.h"

#include <gtest/gtest.h>

#include "host/director.h"
#include "host/host.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/advance_result_display.h"
#include "vestrano/features/heroes/advance_result_popup.h"
#include "vestrano/features/heroes/quality_result_popup.h"
#include "vestrano/features/heroes/strengthen_result_popup.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace role_result_show_test {

constexpr const char* kQuality = RoleQualityResultPanel::kScreenName;
constexpr const char* kStrength = RoleStrengthResultPanel::kScreenName;
constexpr const char* kAdvance = RoleAdvanceResultPanel::kScreenName;
constexpr const char* kDisplay = RoleAdvanceResultDisplayPanel::kScreenName;

// Defence, magic defence and health are the same in every record, so only attack, quality, godLv
// and soldierLv tell two snapshots apart. Leaving out godLv drops the key altogether, which is not
// the same as passing 0: then the key is present and holds 0.
Json record(int attack, const char* quality, std::optional<int> godLv = std::nullopt, int soldierLv = 1) {
    Json r = {{"attack", attack}, {"defence", 110}, {"mdefence", 80}, {"health", 1300}, {"quality", quality},
              {"soldierLv", soldierLv}};
    if (godLv) r["godLv"] = *godLv;
    return r;
}

// The sample player logged in, one timer call per display frame so that tests count steps.
class RoleResultShowScreen : public testing::ScreenTest {
protected:
    // The animation interval has to equal the length that steps() advances by. With another
    // interval one step could hold several timer calls or none, and the step numbers in the tests
    // would no longer match the timelines.
    void SetUp() override {
        ScreenTest::SetUp();
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        host_.director().setAnimationInterval(ScreenBase::kFrameSeconds);
        for (const char* m : {RoleQualityResultPanel::kModulePath, RoleStrengthResultPanel::kModulePath,
                              RoleAdvanceResultPanel::kModulePath, RoleAdvanceResultDisplayPanel::kModulePath})
            requireModule(m);
    }
    void steps(int n) { host_.advance(n * ScreenBase::kFrameSeconds); }
    std::string bg(const char* screen) { return tap(screen, "backround_bg"); }
    // The timers still running under a show's name.
    std::size_t timelines(const char* screen) {
        // Adds one for each live timer whose owner contains the screen name anywhere, so the owner
        // string may hold more than the name.
        std::size_t n = 0;
        for (const auto& t : host_.loop().liveTimers()) n += t.owner.find(screen) != std::string::npos;
        return n;
    }
    void closeScreen(const char* name) {
        // Hiding alone is not the end of a close; the 30 steps let it finish before the caller
        // looks at screens or timers again.
        UiMan::hide(host_.windows().findShown(name));
        steps(30);
    }
};

// Each kind reveals its rows and its notice on its own steps and takes the tap only from the
// step after the notice.
TEST_F(RoleResultShowScreen, EachShowRevealsOnItsStepsAndTakesTheTapOnlyAfterTheNotice) {
    // firstReveal is the step that shows the attack rows and closing the step that shows the
    // notice, both counted from 0. They lie 35 steps apart in all three cases, for example 120 and
    // 155.
    struct Case {
        const char* screen;
        std::function<void()> open;
        int firstReveal, closing;
    };
    const Case cases[] = {
        {kQuality, [] { RoleQualityResultPanel::show(record(180, "green"), record(260, "blue"), 2, 1); }, 120, 155},
        {kStrength, [] { RoleStrengthResultPanel::show(record(180, "blue", 0), record(192, "blue", 1), 2); }, 130, 165},
        {kAdvance, [] { RoleAdvanceResultPanel::show(record(180, "", {}, 1), record(192, "", {}, 2), 1); }, 110, 145},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        // The timer's first call, a step after the opening, is step 0: n steps run 0 to n - 1.
        steps(c.firstReveal);
        EXPECT_FALSE(visible(c.screen, "cur_attr_pl/attack_bg"));
        steps(1);
        EXPECT_TRUE(visible(c.screen, "cur_attr_pl/attack_bg"));
        EXPECT_TRUE(visible(c.screen, "next_attr_pl/attack_bg"));
        EXPECT_FALSE(visible(c.screen, "next_attr_pl/defence_bg"));
        // For the quality show, steps 0 to 120 have run by now, and 155 - 120 - 1 = 34 more end on
        // step 154, the last one before the notice.
        steps(c.closing - c.firstReveal - 1);
        EXPECT_FALSE(visible(c.screen, "notice_tx"));
        ASSERT_EQ(bg(c.screen), "");
        steps(1);
        EXPECT_TRUE(visible(c.screen, "notice_tx"));
        EXPECT_TRUE(visible(c.screen, "next_attr_pl/health_bg"));
        ASSERT_EQ(bg(c.screen), "");
        // This is step closing + 1, the first after which a tap counts. That the show is still
        // present proves the two earlier taps were dropped and not merely delayed.
        steps(1);
        EXPECT_TRUE(present(c.screen)) << "taps up to the notice's step do nothing";
        ASSERT_EQ(bg(c.screen), "");
        steps(30);
        EXPECT_FALSE(present(c.screen));
        EXPECT_EQ(timelines(c.screen), 0u) << "the timeline stopped at its end";
        // The tap that ends the advance show opens the stage popup, so that is dismissed as well.
        // The check lets one loop body serve all three kinds.
        if (present(kDisplay)) {
            ASSERT_EQ(bg(kDisplay), "");
            steps(30);
        }
    }
}

TEST_F(RoleResultShowScreen, TheQualityUpShowCarriesTheOldNameUntilTheBurstAndRunsItsCallbackOnce) {
    int runs = 0;
    // No card of hero 1 (it became hero 2): the old name comes from role.dat.
    RoleQualityResultPanel::show(record(180, "green"), record(260, "blue", 3), 2, 1, [&] { ++runs; });
    EXPECT_EQ(text(kQuality, "card_bg_img/name_label"), "Warden of the North Gate");
    EXPECT_EQ(widget(kQuality, "card_bg_img/name_label").getColor(), GameController::getCCColor("green"));
    EXPECT_EQ(text(kQuality, "cur_attr_pl/role_name_tx"), GameController::formatString("Warden of the North Gate", "green"));
    EXPECT_EQ(text(kQuality, "next_attr_pl/role_name_tx"),
              GameController::formatString("Crimson Archer", "blue") + GameController::formatString("+3", "red"));
    // The old value is plain text, while the new one carries the arrow image as markup after the
    // number, so the two columns need different expected strings.
    EXPECT_EQ(text(kQuality, "cur_attr_pl/attack_tx"), "180");
    EXPECT_EQ(text(kQuality, "next_attr_pl/attack_tx"), "260<img src=\"uires/ui_3rd/common/image/arrow_up.png\"/>");
    EXPECT_EQ(widget(kQuality, "card_bg_img/frame_img").getTexture(), "uires/ui_3rd/common/bg/tavern_solicit_green.png");
    EXPECT_EQ(linesHolding("no card of hero 1"), 1);
    // Steps 0 to 54 run here. By the end of them the card has changed both its name and its frame
    // from the old hero and quality to the new ones.
    steps(55);
    EXPECT_EQ(text(kQuality, "card_bg_img/name_label"), "Crimson Archer");
    EXPECT_EQ(widget(kQuality, "card_bg_img/frame_img").getTexture(), "uires/ui_3rd/common/bg/tavern_solicit_blue.png");
    // 55 steps have run, and 156 - 54 = 102 more take the timeline through step 156, one past the
    // notice at 155, so the next tap counts.
    steps(156 - 54);  // through step 156
    ASSERT_EQ(bg(kQuality), "");
    // The callback runs within the tap itself: the count is already 1 before the clock moves. The
    // 30 steps of closing further down must not run it again.
    EXPECT_EQ(runs, 1);
    EXPECT_NE(bg(kQuality), "") << "the show is hidden: a second tap reaches nothing";
    steps(30);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(present(kQuality));
}

TEST_F(RoleResultShowScreen, PhysicalAndMagicHeroesAndTheStrengthNamesFollowTheirRecords) {
    // Hero 2 has troop type 2 (force), hero 3 type 4 (strategy).
    RoleStrengthResultPanel::show(record(180, "blue", 0), record(192, "blue", 1), 2);
    // The records hold no troop type, so the icon and the name of the attack row can only follow
    // the hero id that was passed in.
    EXPECT_EQ(widget(kStrength, "cur_attr_pl/attack_ico").getTexture(), "uires/ui_3rd/common/image/icon_attack.png");
    EXPECT_EQ(text(kStrength, "cur_attr_pl/attack_name_tx"), "Force");
    EXPECT_EQ(text(kStrength, "cur_attr_pl/name_tx"), GameController::formatString("Crimson Archer", "blue"))
        << "a godLv of 0 adds no suffix";
    EXPECT_EQ(text(kStrength, "next_attr_pl/name_tx"),
              GameController::formatString("Crimson Archer", "blue") + GameController::formatString("+1", "red"));
    EXPECT_EQ(text(kStrength, "cur_attr_pl/god_attr_tx"), getLocalString("E_STR_ACTIVE_GOD_EQUIP_STAR_DESC") + "0");
    closeScreen(kStrength);
    RoleQualityResultPanel::show(record(180, "purple"), record(260, "purple"), 3, 3);
    EXPECT_EQ(widget(kQuality, "next_attr_pl/attack_ico").getTexture(), "uires/ui_3rd/common/image/icon_mattack.png");
    EXPECT_EQ(text(kQuality, "next_attr_pl/attack_name_tx"), "Strategy");
}

// The advance result shows the stage pictures of the old level, then the new; its tap opens
// the stage popup on the level the hero holds now.
TEST_F(RoleResultShowScreen, TheAdvanceShowsItsStagesAndItsTapOpensTheStagePopup) {
    // The stage popup reads its level from the hero, while the show takes levels 1 and 2 from its
    // records. If the hero stayed at level 1, the popup checks at the end would fail.
    Role::findById(1)->setSoldierLevel(2);
    RoleAdvanceResultPanel::show(record(180, "", {}, 1), record(192, "", {}, 2), 1);
    steps(1);  // step 0 sets the old level's pictures
    EXPECT_EQ(widget(kAdvance, "card_bg_img/frame_img").getTexture(), "uires/ui_3rd/common/bg/stage_1.png");
    EXPECT_EQ(widget(kAdvance, "card_bg_img/soldier_img").getTexture(), "uires/ui_3rd/icon/soldier_1_1.png");
    steps(60);
    EXPECT_EQ(widget(kAdvance, "card_bg_img/frame_img").getTexture(), "uires/ui_3rd/common/bg/stage_2.png");
    EXPECT_EQ(widget(kAdvance, "card_bg_img/soldier_img").getTexture(), "uires/ui_3rd/icon/soldier_1_2.png");
    // The floor grid stands under the card, seen through its own tilted camera.
    host::Widget grid;
    // The grid is looked up by kind and texture among the background's children. If two sprites
    // matched, the last one would be kept.
    for (const host::Widget& w : widget(kAdvance, "backround_bg").getChildren())
        if (w.isKind(host::WidgetKind::Sprite) && w.getTexture() == "uires/ui_3rd/common/bg/alpha.png") grid = w;
    const std::optional<host::Vec3> eye = host::director().getNodeCameraEye(grid);
    ASSERT_TRUE(eye);
    // 0.9397 and 0.3420 are the sine and cosine of 70 degrees, so in the y-z plane the eye lies at
    // distance 1, turned 70 degrees from the z axis towards negative y.
    EXPECT_NEAR(eye->y, -0.9397, 1e-4);
    EXPECT_NEAR(eye->z, 0.3420, 1e-4);
    EXPECT_TRUE(grid.isVisible()) << "shown from step 60";
    // Steps 0 to 60 have run; 86 more end on step 146, one after the advance show's notice at 145.
    steps(146 - 60);
    ASSERT_EQ(bg(kAdvance), "");
    steps(30);
    EXPECT_FALSE(present(kAdvance));
    ASSERT_TRUE(present(kDisplay));
    EXPECT_EQ(widget(kDisplay, "stage_img").getTexture(), "uires/ui_3rd/common/bg/stage_2.png");
    EXPECT_EQ(widget(kDisplay, "soldier_photo_img").getTexture(), "uires/ui_3rd/icon/soldier_1_2.png");
    EXPECT_EQ(widget(kDisplay, "desc_1_tx").getNumberOfRunningActions(), 1) << "it blinks";
    ASSERT_EQ(bg(kDisplay), "");
    steps(30);
    EXPECT_FALSE(present(kDisplay));
}

// A show closed before its tap takes its timeline with it.
TEST_F(RoleResultShowScreen, AShowClosedEarlyStopsItsTimeline) {
    RoleQualityResultPanel::show(record(180, "green"), record(260, "blue"), 2, 1);
    // 40 steps are far short of the notice at 155, so the one timer counted here is a timeline in
    // full run, and its later absence is due to the close alone.
    steps(40);
    EXPECT_EQ(timelines(kQuality), 1u);
    closeScreen(kQuality);
    EXPECT_EQ(timelines(kQuality), 0u);
    // Without the hero the show plays its records, nameless.
    RoleQualityResultPanel::show(record(180, "green"), record(260, "blue"), 99, 1);
    // The attribute numbers need only the records, so an unknown hero id costs the names and a log
    // line but not the show.
    EXPECT_TRUE(present(kQuality));
    EXPECT_EQ(linesHolding("the player has no hero 99"), 1);
    EXPECT_EQ(text(kQuality, "next_attr_pl/attack_tx"), "260<img src=\"uires/ui_3rd/common/image/arrow_up.png\"/>");
}

}  // namespace role_result_show_test
}  // namespace vestrano
