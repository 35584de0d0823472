/*
 * Exercises the tutorial's dialogue box both opened directly and through a step's Script actions.
 * Opening picks a row by id, sets speaker and side from it, and slides the box in; a tap after the
 * slide closes it and reports the id it shows, which completes the matching action. There is one
 * box, so a second open changes its row. Time must pass the slide before a tap can close it.
 */
#include "vestrano/features/tutorial/dialogue_screen.h"

#include <gtest/gtest.h>

#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace dialogue_guide_panel_test {

using P = PlayerGuideData;
constexpr const char* kName = DialogueGuidePanel::kScreenName;
// The margin of 0.05 keeps the checks clear of the last frame of the slide.
constexpr double kSlid = DialogueGuidePanel::kSlideSeconds + 0.05;

// Sample dialogue.dat: 1 a speaker on the left, 2 on the right, 3 on the left.
class DialogueGuidePanelScreen : public testing::ScreenTest {
protected:
    DialogueGuidePanelScreen() : ScreenTest(DialogueGuidePanel::kModulePath) {}
    host::Widget at(const std::string& path) { return widget(kName, "talk_panel_img/" + path); }
    bool scriptDone(std::size_t i) { return P::getCurStepData()->actions.at(i).complete; }
};

TEST_F(DialogueGuidePanelScreen, TheSpeakerStandsOnTheSideTheRowNames) {
    struct Case {
        int id;
        double side;  // -1 left, 1 right
    };
    for (const Case& c : {Case{1, -1}, Case{2, 1}}) {
        SCOPED_TRACE(c.id);
        // The second round opens over the box left by the first, so it also covers a change of
        // side from left to right.
        DialogueGuidePanel::open(Json(c.id));
        host_.advance(kSlid);
        const host::Size win = host_.director().getWinSize();
        EXPECT_EQ(widget(kName, "talk_panel_img").getPosition(), (host::Point{win.width / 2 + c.side * 100, win.height / 2 - 200}));
        EXPECT_EQ(at("role_img").getPosition(), (host::Point{c.side * 222, 64}));
        // Side -1 gives scale 1, the picture as drawn, and side 1 gives -1, its mirror image.
        EXPECT_EQ(at("role_img").getScaleX(), -c.side);  // mirrored when on the right
        EXPECT_EQ(at("role_img").getTexture(), "uires/ui_3rd/common/function/playerguide/guide_girl.png");
        EXPECT_FALSE(at("word_label").getText().empty());
    }
}

TEST_F(DialogueGuidePanelScreen, ATapClosesOnlyOnceTheSlideEndedAndCompletesItsScript) {
    testing::useGuide("1\t\tScript,1;Script,2\t\t\t\t\t\t\n", 1);
    P::doActions();
    ASSERT_TRUE(present(kName));
    EXPECT_EQ(text(kName, "talk_panel_img/word_label"), "Commander, welcome to the town!");
    host_.advance(0.2);
    // An empty result means the tap was delivered; the box itself ignores it, as the next check
    // shows.
    EXPECT_EQ(tap(kName, "dialogue_guide_bg_img"), "");
    EXPECT_TRUE(present(kName));  // still sliding in
    DialogueGuidePanel::open(Json("2"));  // a second dialogue while the first shows: one box, row 2
    EXPECT_EQ(text(kName, "talk_panel_img/word_label"), "Every army needs supplies.");
    host_.advance(kSlid);
    EXPECT_EQ(tap(kName, "dialogue_guide_bg_img"), "");
    EXPECT_FALSE(present(kName));
    // The box was showing row 2 when it closed, so Script,2 is completed. Script,1 was replaced
    // before its dialogue ended and stays open.
    EXPECT_FALSE(scriptDone(0));
    EXPECT_TRUE(scriptDone(1));
}

TEST_F(DialogueGuidePanelScreen, NumberAndTextIdsShowOneRow) {
    DialogueGuidePanel::open(Json(3));
    const std::string asNumber = text(kName, "talk_panel_img/word_label");
    DialogueGuidePanel::open(Json("3"));
    EXPECT_EQ(text(kName, "talk_panel_img/word_label"), asNumber);
}

// A box that could not be closed would hold the tutorial for good.
TEST_F(DialogueGuidePanelScreen, AnIdWithoutARowOpensNoBoxAndTheStepGoesOn) {
    testing::useGuide("1\t\tScript,77\t\t\t\t\t\t\n", 1);
    P::doActions();
    EXPECT_FALSE(present(kName));
    // The action counts as done although nothing was shown, and the log names the missing row
    // once.
    EXPECT_TRUE(P::checkActions());
    EXPECT_EQ(linesHolding("dialogue.dat has no row 77"), 1);
}

}  // namespace
}  // namespace vestrano
