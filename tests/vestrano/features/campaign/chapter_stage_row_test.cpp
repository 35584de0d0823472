/*
 * Checks the row of stage buttons that the campaign map shows for one chapter. Pure functions for
 * state, position and icon are tested first; the screen tests then open the map on a stored record
 * and read the buttons out of the row's scroll view. Taps on a stage lead to the challenge panel,
 * and a finished fight is imitated by closing that panel, storing the new progress and sending the
 * map its update message, in that order. Index 0 in the tests is a page's first stage, so on
 * chapter 2 it means stage 11.
 */
#include "vestrano/features/campaign/chapter_stage_row.h"

#include <gtest/gtest.h>

#include "vestrano/state/campaign_data.h"
#include "vestrano/features/tutorial/guide_table.h"
#include "vestrano/features/campaign/stage_challenge_screen.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/features/campaign/idle_screen.h"
#include "vestrano/ui/pointer_screen.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano {
namespace chapter_select_panel_test {

constexpr const char* kMap = DuplicateScene::kScreenName;
const std::string kRow = "chapter_select_root/";

TEST(DuplicateStageRow, StatesPlacesIconsAndTheGuideBand) {
    using duplicate::StageState;
    // The second argument is the last stage passed, and the current stage is the one right after
    // it: with 0 passed, stage 1 is current and stage 2 locked.
    EXPECT_EQ(duplicate::stageState(1, 0), StageState::Current);
    EXPECT_EQ(duplicate::stageState(2, 0), StageState::Locked);
    EXPECT_EQ(duplicate::stageState(12, 12), StageState::Passed);
    EXPECT_EQ(duplicate::stageState(26, 26), StageState::Passed);  // all passed: none current
    // Stages stand 90 apart with the first at 135, so the third is at 135 + 2 * 90 = 315. The path
    // piece for stage 2 lies at 180, halfway between stage 1 at 135 and stage 2 at 225.
    EXPECT_DOUBLE_EQ(duplicate::stageX(1), 135);
    EXPECT_DOUBLE_EQ(duplicate::stageX(3), 315);
    EXPECT_DOUBLE_EQ(duplicate::pathX(2), 180);
    // Both icons keep just the last part of the path, without "_big" and the extension, and then
    // gain "_icon.png". The second name has neither ending and repeats its folder, and still comes
    // out in the same form.
    EXPECT_EQ(duplicate::stageIcon("hero/bandit_big.png"), "uires/ui_3rd/icon/hero/bandit_icon.png");
    EXPECT_EQ(duplicate::stageIcon("hero/hero/wolf"), "uires/ui_3rd/icon/hero/wolf_icon.png");
    EXPECT_TRUE(duplicate::insideGuideBand(135, 80));
    EXPECT_FALSE(duplicate::insideGuideBand(30, 80));
    EXPECT_FALSE(duplicate::insideGuideBand(720, 80));
}

// Opens the map, reads the stage buttons of the visible page and plays the end of a fight. Helpers
// take a stage's widget, not its number, so they work on whichever chapter is shown.
class StageRowScreen : public testing::ScreenTest {
protected:
    StageRowScreen() : ScreenTest(DuplicateScene::kModulePath) {}
    void open(const char* record) {
        DuplicateData::setDuplicateData(record);
        DuplicateScene::showDuplicateScene();
        host_.advance(0.5);
    }
    // The stage buttons of the page shown, in row order.
    std::vector<host::Widget> stages() {
        std::vector<host::Widget> out;
        host::Widget sv = widget(kMap, kRow + "point_sv");
        // The container holds more than the stage buttons, so they are picked by name. Tests call
        // this again after a page turn or a kill, because the list describes the page at the time
        // of the call.
        for (const host::Widget& w : sv.getInnerContainer().getChildren())
            if (w.getName() == "point_btn") out.push_back(w);
        return out;
    }
    host::Widget part(const host::Widget& stage, const char* name) { return stage.getChildByName(name); }
    std::string starPictures(const host::Widget& stage) {
        std::string out;
        // Gives one character per star from left to right, going by the picture: one star won
        // reads "*--" and three read "***".
        for (const char* s : {"star_1_img", "star_2_img", "star_3_img"})
            out += part(stage, s).getTexture().find("star_1") != std::string::npos ? "*" : "-";
        return out;
    }
    void send(UiMan::Msg msg, const Json& param = Json::object()) {
        UiMan::sendMessage(msg, param);
        host_.advance(0.1);
    }
    // The fight closed the stage challenge the tap opened; the battle's return tells the map.
    void firstKill(std::int64_t newProgress, bool first = true) {
        ChallengePanel::close();
        host_.advance(0.5);
        // Stored before the message goes out, since the row works out its new current stage from
        // the shared progress and the message does not carry it. The id sent is 0, and as stages
        // count from 1 it names none of them.
        DuplicateData::setProgress(newProgress);
        send(UiMan::MSG::UPDATE_DUPLICATESCENE, {{"first_kill", first}, {"first_kill_bid", 0}});
    }
    bool rowShown() { return widget(kMap, "chapter_select_root").isVisible(); }
};

TEST_F(StageRowScreen, ANewPlayerSeesChapterOneWithStageOneCurrentAndTheRestLocked) {
    open(R"({"process": 0})");
    ASSERT_TRUE(rowShown());
    const auto row = stages();
    ASSERT_EQ(row.size(), 10u);
    EXPECT_TRUE(row[0].isTouchEnabled());
    // The bobbing has no property to read, so a running action on the portrait stands for it here
    // and in the tests below.
    EXPECT_GT(part(row[0], "grid_img").getNumberOfRunningActions(), 0);  // the current stage bobs
    EXPECT_EQ(part(row[0], "name_label").getText(), "Village Road");
    // A locked stage takes no touch, wears the grey texture and hides its portrait, so the player
    // cannot see who waits there.
    EXPECT_FALSE(row[1].isTouchEnabled());
    EXPECT_NE(row[1].getTextureNormal().find("grey_16"), std::string::npos);
    EXPECT_FALSE(part(row[1], "grid_img").isVisible());
    EXPECT_FALSE(part(row[4], "star_1_img").isVisible());  // a locked boss hides its stars
    EXPECT_TRUE(part(row[6], "ball_img").isVisible());     // stage 7 drops a dragon ball
    EXPECT_FALSE(part(row[5], "ball_img").isVisible());
    // Chapter 1 is both the first chapter and the last one open, so neither arrow has a page to go
    // to.
    EXPECT_FALSE(widget(kMap, kRow + "left_arrow_btn").isEnabled());
    EXPECT_FALSE(widget(kMap, kRow + "right_arrow_btn").isEnabled());
}

TEST_F(StageRowScreen, PagingShowsPassedStagesWithTheirStarsAndTapsReachTheChallenge) {
    open(R"({"process": 12, "star": {"5": 3, "10": 1}})");
    auto row = stages();
    ASSERT_EQ(row.size(), 10u);  // chapter 2, stage 13 current
    EXPECT_FALSE(row[0].isEnabled());  // stage 11, a passed plain stage
    EXPECT_TRUE(part(row[0], "grid_img").isGrey());
    // Index 2 is stage 13, the one after the twelve passed, and so the only plain stage checked
    // here that can still be fought.
    EXPECT_TRUE(row[2].isTouchEnabled());
    EXPECT_TRUE(widget(kMap, kRow + "left_arrow_btn").isEnabled());
    EXPECT_FALSE(widget(kMap, kRow + "right_arrow_btn").isEnabled());

    tap(kMap, kRow + "left_arrow_btn");
    row = stages();
    EXPECT_EQ(part(row[0], "name_label").getText(), "Village Road");
    // Index 4 is stage 5 and index 9 is stage 10, the two bosses, with the 3 and 1 stars given in
    // the record.
    EXPECT_EQ(starPictures(row[4]), "***");
    EXPECT_EQ(starPictures(row[9]), "*--");
    EXPECT_NE(widget(kMap, kRow + "frame_bg_img/title_img").getTexture().find("chapter_title_1"), std::string::npos);
    EXPECT_TRUE(widget(kMap, kRow + "right_arrow_btn").isEnabled());

    EXPECT_NE(host_.touch().tap(row[0]), "");  // a passed plain stage takes no tap
    EXPECT_EQ(host_.touch().tap(row[4]), "");  // a passed boss can be fought again
    host_.advance(0.5);
    ASSERT_TRUE(present(ChallengePanel::kScreenName));
    EXPECT_EQ(text(ChallengePanel::kScreenName, "title_name_label"), "Bandit Fort");
    // The challenge panel lies over the map and has to go before the row's arrow is tapped.
    ChallengePanel::close();
    host_.advance(0.5);

    tap(kMap, kRow + "right_arrow_btn");
    EXPECT_EQ(part(stages()[0], "name_label").getText(), "Marsh Path");
}

TEST_F(StageRowScreen, AFirstKillMovesTheCurrentStageAndTheLastChaptersKillTurnsThePage) {
    open(R"({"process": 2})");
    host_.touch().tap(stages()[2]);  // stage 3 fought
    firstKill(3);
    auto row = stages();
    // The stage just won turns into a passed plain one: its button is disabled and its portrait
    // stops moving, while the next stage takes over both.
    EXPECT_FALSE(row[2].isEnabled());
    EXPECT_EQ(part(row[2], "grid_img").getNumberOfRunningActions(), 0);
    EXPECT_TRUE(row[3].isTouchEnabled());
    EXPECT_TRUE(part(row[3], "name_label").isVisible());
    EXPECT_GT(part(row[3], "grid_img").getNumberOfRunningActions(), 0);

    host_.touch().tap(stages()[9]);  // locked: refused, the row's last stage stays the one fought
    // Progress 10 completes chapter 1, so the row turns to chapter 2 by itself, with stage 11
    // current and the left arrow leading back.
    firstKill(10);
    row = stages();
    EXPECT_EQ(part(row[0], "name_label").getText(), "Marsh Path");
    EXPECT_TRUE(row[0].isTouchEnabled());
    EXPECT_TRUE(widget(kMap, kRow + "left_arrow_btn").isEnabled());
}

TEST_F(StageRowScreen, TheCampaignsLastKillLeavesNoStageCurrentAndABossWinShowsItsNewStars) {
    // The sample campaign ends with stage 200, the tenth of chapter 20.
    open(R"({"process": 199, "star": {"195": 1}})");
    // The row opens on chapter 20, so index 9 is stage 200 and index 4 is stage 195.
    auto row = stages();
    ASSERT_EQ(row.size(), 10u);
    host_.touch().tap(row[9]);
    firstKill(200);
    row = stages();
    EXPECT_EQ(part(row[9], "grid_img").getNumberOfRunningActions(), 0);
    // No stage follows 200, so none may be left bobbing, neither the one just won nor an earlier
    // one.
    for (const auto& stage : row) EXPECT_EQ(part(stage, "grid_img").getNumberOfRunningActions(), 0);

    host_.touch().tap(row[4]);  // the boss of stage 195, won again with three stars
    DuplicateData::setBossStar(195, 3);
    // Progress stays at 200 and the kill is not a first one, so the new stars are the only change
    // the row has to pick up.
    firstKill(200, false);
    EXPECT_EQ(starPictures(stages()[4]), "***");
}

TEST_F(StageRowScreen, TheBannerNamesTheStageIdledOnWithItsFiguresAndDots) {
    open(R"({"process": 12})");
    const std::string banner = kRow + "hook_name_bg_img/hook_name_label";
    // The label stays blank until its first one-second tick, which has not come yet after the half
    // second spent on opening.
    EXPECT_EQ(text(kMap, banner), "");
    host_.advance(1.0);
    EXPECT_EQ(text(kMap, banner), "<Fog Lake>Idling.");
    host_.advance(1.0);
    EXPECT_EQ(text(kMap, banner), "<Fog Lake>Idling..");
    // One dot, two dots, and two seconds later one dot again: the dots go round every three ticks.
    host_.advance(2.0);
    EXPECT_EQ(text(kMap, banner), "<Fog Lake>Idling.");
    EXPECT_EQ(text(kMap, kRow + "frame_bg_img/gold_info_img/num_label"), "230");
    EXPECT_EQ(text(kMap, kRow + "frame_bg_img/exp_info_img/num_label"), "46");
    // The claim button opens the idle screen over the map; entered from the campaign, its
    // battle button only closes it.
    host_.server().reply("battle", "get_tribute", {{"code", 0}, {"data", {{"have", 1}}}});
    // The idle screen waits for the server's answer, so the reply is scripted before this tap.
    tap(kMap, kRow + "get_reward_btn");
    host_.advance(0.5);
    ASSERT_TRUE(present(HookMainPanel::kScreenName));
    tap(HookMainPanel::kScreenName, "battle_btn");
    host_.advance(0.5);
    EXPECT_FALSE(present(HookMainPanel::kScreenName));
    EXPECT_TRUE(present(kMap));
}

TEST_F(StageRowScreen, ATutorialStepThatHidesTheIdleHidesTheBannerAndTheClaim) {
    // The guide has to be in place before the map opens, because the row decides what to hide as
    // it is shown.
    testing::useGuide("1\t\tHideHook,1\t\tPoint,3\t2\t\t\t0\n", 1);
    open(R"({"process": 0})");
    EXPECT_FALSE(visible(kMap, kRow + "hook_name_bg_img"));
    EXPECT_FALSE(visible(kMap, kRow + "get_reward_btn"));
}

TEST_F(StageRowScreen, ClosingHidesTheRowAndStopsItsSceneAndAChapterTapShowsItAgain) {
    open(R"({"process": 12})");
    // Makes sure a scene is there to begin with; otherwise the count of 0 after closing would
    // prove nothing.
    ASSERT_GT(widget(kMap, kRow + "paper_img").getChildrenCount(), 0);
    tap(kMap, kRow + "close_btn");
    host_.advance(0.1);
    EXPECT_FALSE(rowShown());
    EXPECT_EQ(widget(kMap, kRow + "paper_img").getChildrenCount(), 0);
    // The banner is emptied on closing, so a row shown again does not start with old text.
    EXPECT_EQ(text(kMap, kRow + "hook_name_bg_img/hook_name_label"), "");

    // The tap decides the page: chapter 1 appears, although a progress of 12 would open the row on
    // chapter 2.
    tap(kMap, "panel_1");
    EXPECT_TRUE(rowShown());
    EXPECT_EQ(part(stages()[0], "name_label").getText(), "Village Road");
    // Exactly one, because a scene added on top of one still running would show up here as two.
    EXPECT_EQ(widget(kMap, kRow + "paper_img").getChildrenCount(), 1);  // one scene again
}

TEST_F(StageRowScreen, TheTutorialsStageMessagesPointAtTheAnchorsThePageHolds) {
    requireModule(PlayerGuidePanel::kModulePath);
    open(R"({"process": 0})");
    const auto pointer = [this] { return present(PlayerGuidePanel::kScreenName); };
    // A message for a stage that the page does not hold is dropped without a pointer, so the
    // tutorial cannot point at a button that is not there.
    send(UiMan::MSG::PLAYERGUIDE_DUPLICATE_NINETEENPOSBTN);  // stage 18 is not on chapter 1's page
    EXPECT_FALSE(pointer());
    send(UiMan::MSG::PLAYERGUIDE_DUPLICATE_FIRSTPOSBTN);
    EXPECT_TRUE(pointer());
    send(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);
    EXPECT_FALSE(pointer());
    send(UiMan::MSG::PLAYERGUIDE_CHAPTERSELECT_CLOSEBTN);
    EXPECT_TRUE(pointer());
    send(UiMan::MSG::PLAYERGUIDE_CLOSE_PANEL);

    // Closing the map takes the row with it; the same message that raised the pointer above must
    // now pass without effect.
    DuplicateScene::closeDuplicateScene();
    host_.advance(0.5);
    send(UiMan::MSG::PLAYERGUIDE_DUPLICATE_FIRSTPOSBTN);  // the row went with its map
    EXPECT_FALSE(pointer());
}

}  // namespace
}  // namespace vestrano
