// The battlefield as a screen: its life (unit time, music, stored speed), the controls, the
// names strip and its bars, the round counter, the dialogue screen, the screen effects and the
// hero tip of a held square.
#include <gtest/gtest.h>

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battlefield_fixture.h"
#include "vestrano/state/object_enums.h"

namespace vestrano {
namespace slay_field_screen_test {

// Helpers that read the field through its widgets. part() searches from the panel's root on each
// call, so a check sees the state left by the latest click or clock step.
class SlayFieldPanelScreen : public testing::SlayFieldTest {
protected:
    host::Widget part(const std::string& path) { return host_.touch().find(panel->rootNode(), path); }
    std::string text(const std::string& path) { return part(path).getText(); }
    // The text of the newest prompt, or an empty string when there is no batch or the newest batch
    // has no line. The tests stand in this order because back() must not be called on an empty
    // list.
    std::string lastPrompt() {
        const auto& batches = host_.prompts().batches();
        return batches.empty() || batches.back().lines.empty() ? "" : batches.back().lines.back().text;
    }
    // Counts log lines, not occurrences: a line that holds the text twice adds one.
    int linesHolding(const std::string& part) {
        int n = 0;
        for (const auto& line : shown()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // The tip is a direct child of the root, found by its tag. Without an open tip the result
    // tests false, which is what the tip tests rely on.
    host::Widget tip() { return panel->rootNode().getChildByTag(SlayFieldPanel::kTipTag); }
    host::Widget square(bool left, int cell) {
        return part(std::string("grid_pl/squares_") + (left ? "left_" : "right_") + std::to_string(cell) + "_ico");
    }
};

TEST_F(SlayFieldPanelScreen, OpeningTakesAUnitTimeOfItsOwnAndClosingKeepsTheSpeedForTheNextBattle) {
    // Read with the screen already open, so the level it pushed is counted; closing must leave the
    // top one lower.
    const int top = CoreBattle::unitTimeTop();
    EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_BATTLE_BGM);
    // The squares come from the layout's grid; the units' container draws above the grid.
    EXPECT_EQ(panel->getPositionByPos(false, 4), square(false, 4).getPosition());
    EXPECT_EQ(panel->container().getParent(), part("batlle_bg_img"));
    EXPECT_EQ(panel->container().getZOrder(), 999);
    ASSERT_TRUE(panel->multiplePlaySpeed());
    panel->onClickPlaySpeed();
    EXPECT_EQ(CoreBattle::getUnitTime(), CoreBattle::kFastUnitTime);
    panel->close();
    host_.advance(0.1);
    EXPECT_EQ(CoreBattle::unitTimeTop(), top - 1);
    EXPECT_EQ(CoreBattle::getUnitTime(), CoreBattle::kNormalUnitTime);  // the time before the screen
    // The mode outlives the popped time: the unit time is normal again, yet the key holds 1, and
    // the next opening takes its mode from there.
    EXPECT_EQ(host_.kvStore().getIntegerForKey(SlayFieldPanel::kSpeedModeKey), 1);
    open(0, 0);
    EXPECT_EQ(CoreBattle::getBattlePlaySpeedMode(), 1);
    // The button pictures what a tap would switch to, so in fast mode it shows normal play.
    EXPECT_EQ(part("btn_img/play_btn").getTextureNormal(),
              "uires/ui_3rd/common/function/battle_scene/normal_play.png");
}

TEST_F(SlayFieldPanelScreen, TheSpeedModeAtTheStartByLevelAndStoredMode) {
    struct Case {
        const char* what;
        const char* globals;
        std::int64_t level, stored;
        int mode;
        bool mayFlip;
    };
    // The open level comes first, then the stored value. Level 9 under an open level of 10 gives
    // mode 0 and a locked button although 1 is stored; level 10 is already enough; a stored 7 is
    // read as 0.
    const std::vector<Case> cases = {
        {"the stored fast mode", "1\tSpeedOfBattleOpenLev\t10\n", 10, 1, 1, true},
        {"below the open level: normal, whatever is stored", "1\tSpeedOfBattleOpenLev\t10\n", 9, 1, 0, false},
        {"a stored mode other than 0 or 1 counts as 0", "1\tSpeedOfBattleOpenLev\t10\n", 12, 7, 0, true},
        {"no open level: every level may switch", "", 1, 1, 1, true},
    };
    host_.texts().setText("E_STR_OPEN_SPEED", "Fast play opens at level %d.");
    const int missingBefore = linesHolding("can not find SpeedOfBattleOpenLev in global.dat");
    for (const auto& c : cases) {
        globals(c.globals);
        // Purged after the table text changes, so that the next lookup reads this case's row and
        // not one loaded for the case before.
        GameData::instance().purge();
        host_.player().mutableValues().level = c.level;
        // Closing stores the mode in play under the same key, so the old field must be gone before
        // this case's stored mode is written.
        closeField();
        host_.kvStore().setIntegerForKey(SlayFieldPanel::kSpeedModeKey, c.stored);
        open(0, 0);
        EXPECT_EQ(CoreBattle::getBattlePlaySpeedMode(), c.mode) << c.what;
        EXPECT_EQ(panel->multiplePlaySpeed(), c.mayFlip) << c.what;
        // Emptied so that lastPrompt() can report just what this click raises.
        host_.prompts().clear();
        panel->onClickPlaySpeed();
        EXPECT_EQ(lastPrompt(), c.mayFlip ? "" : "Fast play opens at level 10.") << c.what;
        // 1 - mode swaps 0 and 1 where switching is open; a locked click leaves the mode alone and
        // prompts instead.
        EXPECT_EQ(CoreBattle::getBattlePlaySpeedMode(), c.mayFlip ? 1 - c.mode : c.mode) << c.what;
    }
    // Of the four cases just the last has no such row. Opening, asking and clicking there add a
    // single log line between them.
    EXPECT_EQ(linesHolding("can not find SpeedOfBattleOpenLev in global.dat"), missingBefore + 1);
}

TEST_F(SlayFieldPanelScreen, TheEffectsButtonHidesAndShowsEveryUnitsEffects) {
    auto r = report({});
    r->atkTeamMap[1].power = 400;  // shows its full-morale effect from the start
    panel->playBattle(r);
    // The handle is kept over both clicks, so it is the same effect that is hidden and then shown
    // again, not a new one.
    host::Widget anger(panel->getLegionByPos(true, 1)->powEffect);
    ASSERT_TRUE(anger.isVisible());
    panel->onClickEffectOn();
    EXPECT_FALSE(CoreBattle::isFightEffectOn());
    EXPECT_FALSE(anger.isVisible());
    // Like the speed button, this one pictures the next action: with effects hidden it offers to
    // show them.
    EXPECT_EQ(part("btn_img/display_btn").getTextureNormal(),
              "uires/ui_3rd/common/function/battle_scene/show_effect.png");
    panel->onClickEffectOn();
    EXPECT_TRUE(anger.isVisible());
}

TEST_F(SlayFieldPanelScreen, TheNamesStripShowsBothSidesAndItsBarsFollowTheDamage) {
    auto r = report({{strike(1, 4, 200)}});
    // The damage is set to agree with the strike, which leaves 200 of the target's 800 soldiers:
    // 800 - 600 = 200.
    r->rounds[0][0].defStatus["4"].hurtVal = -600;
    r->rounds[0][0].defStatus["4"].realHurtVal = -600;
    r->strAtkName = "Liu's band";
    r->strDefName = "Bandits";
    r->defHeadPic = 20001;
    r->strAtkHeadPic = "";
    panel->playBattle(r);
    EXPECT_EQ(text("user_name_pl/name_left_tx"), "Liu's band");
    EXPECT_EQ(text("user_name_pl/name_right_tx"), "Bandits");
    EXPECT_EQ(part("user_name_pl/head_right_img").getTexture(), "uires/ui_3rd/icon/hero/_icon.png");
    // Nothing is lost yet: the bar waits for the blow to land and does not read the report's
    // damage ahead of time.
    EXPECT_EQ(part("user_name_pl/haemal_strand_right_bar").getPercent(), 100);
    host_.advance(10);
    // 600 of the right side's 800 lost.
    EXPECT_DOUBLE_EQ(part("user_name_pl/haemal_strand_right_bar").getPercent(), 25);
    // The left side took no damage, so a loss on the right must not move its bar.
    EXPECT_DOUBLE_EQ(part("user_name_pl/haemal_strand_left_bar").getPercent(), 100);
}

TEST_F(SlayFieldPanelScreen, TheRoundCounterByOriginAndBattle) {
    table("battles.dat", "Id\tStar3\tStar2", "30\t3\t6\n");
    struct Case {
        const char* what;
        BATTLE_TYPE from;
        double battleId;
        int round;
        std::string shows;
        int lit;  // -1: the stars as the layout has them
    };
    // Battle 30 has thresholds 3 and 6. Round 3 is within the first, round 4 shows the second as
    // its limit, and round 7 is past both and shows 15. The arena case uses the same id, yet keeps
    // three stars and 15, because the origin decides whether the thresholds count.
    const std::vector<Case> cases = {
        {"campaign, three stars", BATTLE_TYPE::DUPLICATE, 30, 3, "3/3", 3},
        {"campaign, two stars", BATTLE_TYPE::DUPLICATE, 30, 4, "4/6", 2},
        {"campaign, one star", BATTLE_TYPE::DUPLICATE, 30, 7, "7/15", 1},
        {"arena: no star table", BATTLE_TYPE::RANK, 30, 5, "5/15", 3},
        {"no battle id", BATTLE_TYPE::DUPLICATE, 0, 2, "2/15", -1},
    };
    for (const auto& c : cases) {
        // A new field for each case, so that stars lit by one case cannot stay on for the last,
        // which expects them hidden.
        open(0, int(c.from));
        auto r = report({});
        r->battleId = c.battleId;
        // Report and round are set by hand, so the counter can be read at any round without
        // playing up to it.
        panel->report = r;
        panel->currentRoundDebug = c.round;
        panel->updateRoundNum(false);
        EXPECT_EQ(text("rounds_pl/round_tx"), c.shows) << c.what;
        for (int i = 1; i <= 3; ++i) {
            host::Widget star = part("rounds_pl/star_" + std::to_string(i) + "_ico");
            // Without a battle id the stars are left untouched, and the layout has them hidden.
            if (c.lit < 0) {
                EXPECT_FALSE(star.isVisible()) << c.what;
                continue;
            }
            EXPECT_TRUE(star.isVisible()) << c.what;
            EXPECT_EQ(star.getTexture(), i <= c.lit ? "uires/ui_3rd/common/image/star_1.png"
                                                    : "uires/ui_3rd/common/image/star_2.png")
                << c.what << " star " << i;
        }
    }
    // This is still the last case's panel. With true the counter reads 1 although the round was
    // set to 2, and without a battle id the limit stays 15.
    panel->updateRoundNum(true);
    EXPECT_EQ(text("rounds_pl/round_tx"), "1/15");
}

TEST_F(SlayFieldPanelScreen, ADialogueLineWaitsForATapOnTheDialogueScreen) {
    SSingleAtkInfo right = talkRecord({"over here"});
    // Direction 2 puts the speaker on the right: the picture goes to x 960 - 224 = 736, and the
    // text and arrow to the left of it.
    right.talks[0].direction = 2;
    right.talks[0].roleImg = "uires/ui_3rd/icon/hero/guan_big.png";
    // Two talk records in one round, played one after the other: the second has to wait until the
    // first is tapped away.
    panel->playBattle(report({{talkRecord({"at last"}), right}}));
    host_.advance(0.5);
    host::Widget dialog = part("dialog_screen_img");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(text("dialog_screen_img/dialog_label"), "at last");
    EXPECT_EQ(text("dialog_screen_img/talk_name_label"), "Liu");
    EXPECT_FALSE(part("dialog_screen_img/role_img").isVisible());  // no speaker picture
    EXPECT_EQ(linesHolding("has no speaker picture"), 1);
    EXPECT_EQ(host_.touch().tap(dialog), "");
    // No clock step lies between the tap and this check: the tap itself brings up the next line.
    EXPECT_EQ(text("dialog_screen_img/dialog_label"), "over here");
    EXPECT_EQ(part("dialog_screen_img/role_img").getPosition(), (host::Point{960 - 224, 174}));
    EXPECT_EQ(part("dialog_screen_img/dialog_label").getPosition(), (host::Point{100, 110}));
    EXPECT_EQ(part("dialog_screen_img/down_arrow_img").getPosition(), (host::Point{42, 62}));
    // This was the last line, so the tap hides the screen and leaves no shown talk behind.
    host_.touch().tap(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(panel->shownTalk());
}

TEST_F(SlayFieldPanelScreen, ASkillCallsForAFlashAndAShakeThatEndsWhereItBegan) {
    // The delays are in unit times, 0.1 s each at normal speed: the flash is due after 0.2 s and
    // the shake after 0.3 s.
    table("fightEffect.dat", "Soldier\tSkill\tWhiteScreen\tWhiteScreenDelay\tShake\tShakeDelay", "1\t0\t1\t2\t1\t3\n");
    panel->playBattle(report({{strike(1, 4)}}));
    host::Widget white = part("white_img"), bg = part("batlle_bg_img");
    // Taken before the fight starts, as the place the shake has to return the background to.
    const host::Point place = bg.getPosition();
    // The first half second brings the attack to its start. Counted from there, the checks below
    // fall at 0.19, 0.26, 0.32 and 0.52 s.
    host_.advance(0.5);
    host_.advance(0.19);  // the flash waits 2 unit times
    EXPECT_EQ(white.getOpacity(), 0);
    host_.advance(0.07);
    EXPECT_GT(white.getOpacity(), 0);
    host_.advance(0.06);  // the shake moves from 0.3 s
    EXPECT_NE(bg.getPosition(), place);
    host_.advance(0.2);
    EXPECT_EQ(white.getOpacity(), 0);
    EXPECT_EQ(bg.getPosition(), place);
}

TEST_F(SlayFieldPanelScreen, ABigSkillOfThePlayersSideComesWithASplash) {
    // The row matches the strike's skill 2 and has ScreenShow set, which is what asks for the
    // splash and gives its label.
    table("skill.dat", "Soldier\tSkill\tScreenShow\tSkillName", "1\t2\t1\tThunder\n");
    SSingleAtkInfo big = strike(1, 4);
    big.skillID = 2;
    panel->playBattle(report({{big}}));
    host_.advance(0.5);
    host::Widget black = part("black_img");
    EXPECT_TRUE(black.isVisible());
    EXPECT_EQ(text("skill_name_bg_img/skill_name_label"), "Thunder");
    EXPECT_EQ(part("black_img/role_2_img").getTexture(), "uires/ui_3rd/icon/hero/liu_big.png");
    EXPECT_EQ(panel->activeCount, 0);  // the attack waits for the splash
    // The splash is over by now, but the attack is held a little longer, so activeCount must still
    // be 0 here.
    host_.advance(1.11);
    EXPECT_FALSE(black.isVisible());
    // With the splash gone this picture is back out of view, left of the screen's edge, ready for
    // another splash.
    EXPECT_EQ(part("black_img/role_3_img").getPosition(), (host::Point{-320, 0}));
    EXPECT_EQ(panel->activeCount, 0);
    host_.advance(0.15);  // 0.1 s more, and the frame the splash began on
    EXPECT_EQ(panel->nextTurn, 2);
    EXPECT_EQ(panel->activeCount, 2);

    // With effects off the attack plays at once.
    host_.advance(10);
    // The ten seconds above let the first play run out. The switch is flipped before the replay,
    // so the same strike is met with effects already off.
    panel->onClickEffectOn();
    panel->playAgain();
    host_.advance(0.5);
    // Half a second into the first play the splash was up and nothing was active; now the attack
    // is already running.
    EXPECT_FALSE(black.isVisible());
    EXPECT_EQ(panel->activeCount, 2);
}

TEST_F(SlayFieldPanelScreen, AHeldSquareShowsItsUnitsTipUntilTheTouchEnds) {
    // A closing line keeps the field up (and the result screen away) after the blow.
    auto r = report({{strike(1, 4, 300), talkRecord({"done"})}});
    r->defTeamMap[4].roleLev = 12;
    r->defTeamMap[4].roleSkill = 0;
    panel->playBattle(r);
    EXPECT_EQ(host_.touch().press(square(false, 4)), "");
    host::Widget card = tip();
    ASSERT_TRUE(card);
    EXPECT_EQ(card.getZOrder(), SlayFieldPanel::kTipZOrder);
    EXPECT_EQ(host_.touch().find(card, "shibing_pt_tx").getText(), "800/800");
    EXPECT_EQ(host_.touch().find(card, "shiqi_pt_tx").getText(), "0/400");
    ASSERT_TRUE(panel->heroTip()->match(false, 8, 4));
    host_.advance(10);  // the blow lands while the tip is up
    // The open tip is updated in place, without a new press. The strike leaves 300 of 800
    // soldiers, and 300 / 800 gives 37.5 percent.
    EXPECT_EQ(host_.touch().find(card, "shibing_pt_tx").getText(), "300/800");
    EXPECT_DOUBLE_EQ(host_.touch().find(card, "shibing_exp_bar").getPercent(), 37.5);
    host_.touch().release();
    // The end of the touch removes both the widget and the tip object, so a pointer taken from
    // heroTip() is not to be used past this point.
    EXPECT_FALSE(tip());
    EXPECT_EQ(panel->heroTip(), nullptr);

    // An empty square opens none; a press elsewhere closes the open one.
    host_.touch().press(square(true, 1));
    EXPECT_TRUE(tip());
    host_.touch().cancel();
    host_.touch().press(square(true, 2));
    EXPECT_FALSE(tip());
    host_.touch().release();
}

TEST_F(SlayFieldPanelScreen, TheTutorialBattleShowsNoButtonStripAndNoTip) {
    open(1, int(BATTLE_TYPE::PLAYERGUIDE));
    panel->playBattle(report({}));
    EXPECT_FALSE(part("btn_img").isVisible());
    // The same square holds a unit and opens a tip in an ordinary battle, so the missing tip comes
    // from the kind of battle, not from an empty square.
    host_.touch().press(square(true, 1));
    EXPECT_FALSE(tip());
    host_.touch().release();
}

TEST_F(SlayFieldPanelScreen, ATipNearTheLeftEdgeIsPushedRightOrOpensOnTheRightOfItsSquare) {
    auto r = report({});
    // An empty square opens no tip, so units are put on the two squares nearer the edge.
    r->atkTeamMap[4] = member(7);
    r->atkTeamMap[8] = member(7);
    panel->playBattle(r);
    // The tip is 300 wide; the squares' anchors stand at x 410, 300 and 170.
    const std::vector<std::pair<int, host::Point>> cases = {{1, {110, 255}}, {4, {10, 255}}, {8, {170, 175}}};
    // A tip normally ends at its square's anchor: 410 - 300 = 110. For cell 4 that would be 300 -
    // 300 = 0, so it is pushed to 10. For cell 8 it would be 170 - 300 = -130, too far out, so the
    // tip starts at the anchor, 170, instead.
    for (const auto& [cell, at] : cases) {
        host_.touch().press(square(true, cell));
        ASSERT_TRUE(tip()) << cell;
        EXPECT_EQ(tip().getPosition(), at) << cell;
        host_.touch().release();
    }
}

}  // namespace
}  // namespace vestrano
