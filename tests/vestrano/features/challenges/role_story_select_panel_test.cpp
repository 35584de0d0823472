/*
 * Checks the stage picker, which has one page for each reached chapter, with stage buttons,
 * arrows, a chest button and a pointing hand. It is opened through the map with enter(), after
 * story() has set the record it draws from. Messages drive the later changes: ROLE_STORY_UPDATE
 * redraws stages and adds a newly opened chapter, ROLE_STORY_BOX redraws the chest. The store must
 * be changed before the message is sent, because the picker reads the new state from it.
 */
#include "vestrano/features/challenges/role_story_select_panel.h"

#include <gtest/gtest.h>

#include "role_story_fixture.h"
#include "vestrano/runtime/ui_manager.h"

namespace vestrano {
namespace role_story_picker_test {

using testing::kChallenge;
using testing::kChest;
using testing::kPicker;

class RoleStoryPickerScreen : public testing::RoleStoryTest {
protected:
    int pages() { return int(widget(kPicker, "paper_img/page_view").getPages().size()); }
    bool enabled(const std::string& path) { return widget(kPicker, path).isEnabled(); }
    // The frame of the current stage is the one that moves, so a running action there identifies
    // it.
    bool bobs(int cid, int pos) { return widget(kPicker, stage(cid, pos) + "/grid_img").getNumberOfRunningActions() > 0; }
    // The hand is looked up below the stage's button; where there is none, the widget returned is
    // not alive.
    host::Widget hand(int cid, int pos) { return host_.touch().find(widget(kPicker, stage(cid, pos)), "hand_img"); }
    std::string title() { return text(kPicker, "paper_img/title_label"); }
    // Each stage of a page: P passed, C current (bobbing), L locked (disabled and grey).
    std::string states(int cid, int count) {
        std::string out;
        for (int pos = 1; pos <= count; ++pos) {
            const host::Widget b = widget(kPicker, stage(cid, pos));
            const bool grey = host_.touch().find(b, "grid_img").isGrey();
            // Grey and disabled must agree, or a locked stage would look open or the reverse.
            EXPECT_EQ(grey, !b.isEnabled()) << pos;
            out += !b.isEnabled() ? 'L' : bobs(cid, pos) ? 'C' : 'P';
        }
        return out;
    }
};

TEST_F(RoleStoryPickerScreen, PagesOfTheReachedChaptersWithEachStagesState) {
    struct Case {
        std::int64_t process;
        int pages;
        const char* title;
        bool left, right;
        const char* one;
        const char* two;
        const char* three;
    };
    // Process 7 makes stage 8 current, the third of chapter 2, hence "PPCLL". The picker opens at
    // the last reached chapter, so the right arrow is off in these cases and the left one is on as
    // soon as there are two pages. Process 13 has no current stage and opens at chapter 3.
    const Case cases[] = {
        {0, 1, "The Warden's Oath", false, false, "CLLLL", "", ""},
        {7, 2, "The Archer's Road", true, false, "PPPPP", "PPCLL", ""},
        {13, 3, "The Seer's Storm", true, false, "PPPPP", "PPPPP", "PPP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process);
        story(c.process);
        enter();
        EXPECT_EQ(pages(), c.pages);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(enabled("paper_img/left_arrow_btn"), c.left);
        EXPECT_EQ(enabled("paper_img/right_arrow_btn"), c.right);
        EXPECT_EQ(states(1, 5), c.one);
        // A chapter not yet reached has no page, so its stages can be read only when the page
        // exists.
        if (c.pages > 1) {
            EXPECT_EQ(states(2, 5), c.two);
        }
        if (c.pages > 2) {
            EXPECT_EQ(states(3, 3), c.three);
        }
        RoleStoryMainPanel::closeScene();
        host_.advance(1);
    }
}

TEST_F(RoleStoryPickerScreen, AStageButtonShowsItsStageAndALockedOneTakesNoTap) {
    story(7);
    enter();
    EXPECT_EQ(text(kPicker, stage(2, 5) + "/name_label"), "Archer's Rest");
    // Position 5 of chapter 2 is stage 10, a boss with its own frame and button colour; position 1
    // is stage 6, a minion.
    EXPECT_EQ(widget(kPicker, stage(2, 5) + "/grid_img").getTexture(), "uires/ui_3rd/common/bg/boss_grid.png");
    EXPECT_EQ(widget(kPicker, stage(2, 1) + "/grid_img").getTexture(), "uires/ui_3rd/common/bg/minion_grid.png");
    EXPECT_EQ(widget(kPicker, stage(2, 5)).getTextureNormal(), "uires/ui_3rd/common/button/orange_16_normal.png");
    EXPECT_EQ(widget(kPicker, stage(2, 1)).getTextureNormal(), "uires/ui_3rd/common/button/green_16_normal.png");
    // monsters.dat 2110: "hero/10_big.png".
    EXPECT_EQ(widget(kPicker, stage(2, 5) + "/grid_img/icon_img").getTexture(), "uires/ui_3rd/icon/hero/10_icon.png");
    // A tap that does not land returns a reason, so a non-empty text is what a locked button must
    // give.
    EXPECT_NE(tap(kPicker, stage(2, 4)), "");
    EXPECT_FALSE(present(kChallenge));
    // The bob, begun at the opening half a second ago: up to 99 in a second, back to 84 in the next.
    const host::Widget frame = widget(kPicker, stage(2, 3) + "/grid_img");
    // Half a second from enter() and half a second here make the full second of the upward move.
    host_.advance(0.5);
    EXPECT_NEAR(frame.getPosition().y, 99, 1);
    host_.advance(1);
    EXPECT_NEAR(frame.getPosition().y, 84, 1);
    ASSERT_EQ(tap(kPicker, stage(2, 3)), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kChallenge));
    EXPECT_EQ(text(kChallenge, "title_name_label"), "Archer Tower");
}

TEST_F(RoleStoryPickerScreen, AStageAskedForGetsTheHandUntilAStageIsTapped) {
    story(11);
    // The picker opens at the chapter of the stage asked for, although stage 12 in chapter 3 is
    // the current one.
    enter(2);
    EXPECT_EQ(pages(), 3);
    EXPECT_EQ(title(), "The Warden's Oath");
    // The widget is kept, so the checks below follow this very hand and would notice if it were
    // replaced.
    const host::Widget pointing = hand(1, 2);
    ASSERT_TRUE(pointing.alive());
    EXPECT_EQ(pointing.getNumberOfRunningActions(), 1);
    EXPECT_EQ(pointing.getTexture(), "uires/ui_3rd/common/image/hand.png");
    EXPECT_FALSE(hand(1, 1).alive());
    // Its button redrawn: still one hand there, its move restarted, not doubled.
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", true}, {"first_kill_bid", 2}});
    EXPECT_TRUE(pointing.alive());
    EXPECT_EQ(pointing.getNumberOfRunningActions(), 1);
    EXPECT_FALSE(hand(1, 3).alive());
    // The tap is on stage 4, not on the stage pointed at: any stage's tap removes the hand.
    ASSERT_EQ(tap(kPicker, stage(1, 4)), "");
    host_.advance(0.5);
    EXPECT_FALSE(pointing.alive()) << "the hand goes with the first tap";
    ASSERT_TRUE(present(kChallenge));
    EXPECT_EQ(text(kChallenge, "title_name_label"), "Marsh Ford");
}

TEST_F(RoleStoryPickerScreen, TheArrowsTurnThePagesAndTheChestButtonFollowsThePageInView) {
    // Chest status 2 means claimed. Chapter 2 is complete and has no entry, so its chest is
    // earned; chapter 3 has 1 of 3 stages passed, so its chest is closed and unlit.
    story(11, Json::object(), {{"1", 2}});  // chapter 1 claimed, chapter 2 earned
    enter();
    EXPECT_EQ(title(), "The Seer's Storm");
    const std::string box = "paper_img/get_reward_btn/box_img";
    const std::string light = "paper_img/get_reward_btn/light_img";
    EXPECT_EQ(widget(kPicker, box).getTexture(), "uires/ui_3rd/common/image/box_close_2.png");
    EXPECT_FALSE(visible(kPicker, light));
    ASSERT_EQ(tap(kPicker, "paper_img/left_arrow_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(title(), "The Archer's Road");
    EXPECT_TRUE(visible(kPicker, light));
    EXPECT_EQ(widget(kPicker, light).getNumberOfRunningActions(), 1);
    ASSERT_EQ(tap(kPicker, "paper_img/left_arrow_btn"), "");
    host_.advance(0.5);
    EXPECT_EQ(title(), "The Warden's Oath");
    // Chapter 1 is the first page, so there is nothing further to the left.
    EXPECT_FALSE(enabled("paper_img/left_arrow_btn"));
    EXPECT_EQ(widget(kPicker, box).getTexture(), "uires/ui_3rd/common/image/box_open_2.png");
    EXPECT_FALSE(visible(kPicker, light));
    EXPECT_EQ(widget(kPicker, light).getNumberOfRunningActions(), 0) << "the light's turn ends when it hides";
    // A claimed chest can still be opened to look at; its dialog says that it has been claimed.
    ASSERT_EQ(tap(kPicker, "paper_img/get_reward_btn"), "");
    host_.advance(0.5);
    ASSERT_TRUE(present(kChest));
    EXPECT_EQ(text(kChest, "paper_img/txt_label"), "This chest has been claimed.");
}

TEST_F(RoleStoryPickerScreen, AFirstClearRedrawsTheStagesAndBuildsTheChapterItOpens) {
    story(9);
    enter();
    ASSERT_EQ(pages(), 2);
    // Process 9 leaves stage 10, the fifth of chapter 2, as the current one.
    EXPECT_EQ(states(2, 5), "PPPPC");
    story(10);  // the fight reply's record
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", true}, {"first_kill_bid", 10}});
    EXPECT_EQ(pages(), 3) << "chapter 3's page";
    EXPECT_EQ(title(), "The Archer's Road") << "the page in view stays";
    EXPECT_EQ(states(2, 5), "PPPPP");
    EXPECT_EQ(states(3, 3), "CLL");
    // Chapter 2 was the last page and had no page to its right; the new one turns the arrow on
    // although the view did not move.
    EXPECT_TRUE(enabled("paper_img/right_arrow_btn"));
    EXPECT_TRUE(visible(kPicker, "paper_img/get_reward_btn/light_img")) << "chapter 2's chest is earned";
    // Within a chapter: the next stage becomes current; its bob is not started twice.
    story(11);
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_UPDATE, Json{{"first_kill", 1}, {"first_kill_bid", 11}});
    // Stage 11 is now passed and stage 12 becomes current without a new page. The flag comes as
    // the number 1 here and as true above, and both count as a first clear.
    EXPECT_EQ(states(3, 3), "PCL");
    EXPECT_EQ(widget(kPicker, stage(3, 2) + "/grid_img").getNumberOfRunningActions(), 1);
    // The chest claimed elsewhere: the page in view redraws its chest.
    RoleStoryData::setBoxStatus(2, 2);
    // The message carries only the chapter; the claimed status was written to the store on the
    // line before.
    UiMan::sendMessage(UiMan::MSG::ROLE_STORY_BOX, Json{{"cid", 2}});
    EXPECT_EQ(widget(kPicker, "paper_img/get_reward_btn/box_img").getTexture(), "uires/ui_3rd/common/image/box_open_2.png");
}

}  // namespace role_story_picker_test
}  // namespace vestrano
