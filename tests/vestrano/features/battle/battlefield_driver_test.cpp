// The battlefield's playback: rounds and turns, dialogue, appearance and attack steps, the join of
// the units of a step, skipping, replay and the end.
#include <gtest/gtest.h>

#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battlefield_fixture.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"

namespace vestrano {
namespace slay_field_driver_test {

class SlayFieldDriverTest : public testing::SlayFieldTest {
protected:
    void SetUp() override {
        SlayFieldTest::SetUp();
        panel->setFromPlace(int(BATTLE_TYPE::RANK));
    }

    // The result screens open now.
    std::vector<std::string> results() {
        std::vector<std::string> out;
        for (const char* name : {BattleVictoryPanel::kScreenName, BattleFailedPanel::kScreenName})
            if (host_.windows().IsPanelPresent(name)) out.push_back(name);
        return out;
    }
    // Runs the clock until the playback is over and its end step has run.
    void playOut(double seconds = 30) { host_.advance(seconds); }
};

TEST_F(SlayFieldDriverTest, AReportPlaysRoundByRoundAndEndsOnTheResultScreenOnce) {
    panel->playBattle(report({{strike(1, 4)}, {strike(1, 4, 200), strike(1, 4, 100)}}));
    EXPECT_EQ(panel->playerState, PLAYER_STATE::ABOUTTOPLAY);
    host_.advance(0.49);
    EXPECT_EQ(panel->playerState, PLAYER_STATE::ABOUTTOPLAY);
    host_.advance(0.02);
    EXPECT_EQ(panel->playerState, PLAYER_STATE::PLAYING);
    EXPECT_EQ(panel->currentRoundDebug, 1);
    EXPECT_EQ(panel->activeCount, 2);  // the attacker and its target
    playOut();
    EXPECT_EQ(panel->playerState, PLAYER_STATE::OVER);
    EXPECT_EQ(panel->currentRoundDebug, 2);
    EXPECT_EQ(panel->activeCount, 0);
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 100);
    EXPECT_EQ(results(), (std::vector<std::string>{"BattleVictoryPanel"}));
}

TEST_F(SlayFieldDriverTest, TheEndStepComesOneSecondAfterTheLastUnitEnds) {
    panel->playBattle(report({{strike(1, 4)}}, false));
    host_.advance(0.5);
    // Run until the last unit reports its queue empty, then time the end step from there.
    for (int i = 0; i < 2000 && panel->playerState == PLAYER_STATE::PLAYING; ++i) host_.advance(0.01);
    ASSERT_EQ(panel->playerState, PLAYER_STATE::OVER);
    host_.advance(0.98);
    EXPECT_TRUE(results().empty());
    host_.advance(0.03);
    EXPECT_EQ(results(), (std::vector<std::string>{"BattleFailedPanel"}));
}

TEST_F(SlayFieldDriverTest, ARecordWithLinesAndAnAttackShowsEachLineOnATapAndThenAttacks) {
    SSingleAtkInfo mixed = strike(1, 4);
    mixed.talks = talkRecord({"first", "second"}).talks;
    panel->playBattle(report({{talkRecord({"story"}), mixed}}));
    host_.advance(0.5);
    ASSERT_TRUE(panel->shownTalk());
    EXPECT_EQ(panel->shownTalk()->content, "story");
    host_.advance(5);
    EXPECT_EQ(panel->shownTalk()->content, "story");  // waits for the tap
    panel->onDialogTap();
    EXPECT_EQ(panel->shownTalk()->content, "first");
    panel->onDialogTap();
    EXPECT_EQ(panel->shownTalk()->content, "second");
    EXPECT_EQ(panel->activeCount, 0);
    panel->onDialogTap();
    EXPECT_FALSE(panel->shownTalk());
    EXPECT_EQ(panel->activeCount, 2);  // the attack plays after the lines
    playOut();
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 500);
    EXPECT_EQ(results(), (std::vector<std::string>{"BattleVictoryPanel"}));
}

TEST_F(SlayFieldDriverTest, AReplayShowsTheLinesAgainAndRestartsAtRoundOne) {
    panel->playBattle(report({{talkRecord({"story"})}, {strike(1, 4, 0)}}));
    host_.advance(0.5);
    panel->onDialogTap();
    playOut();
    ASSERT_EQ(panel->playerState, PLAYER_STATE::OVER);
    seams::reset();
    panel->playAgain();
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 800);  // the field from the report again
    EXPECT_EQ(panel->playerState, PLAYER_STATE::ABOUTTOPLAY);
    host_.advance(0.5);
    EXPECT_EQ(panel->currentRoundDebug, 1);
    ASSERT_TRUE(panel->shownTalk());
    EXPECT_EQ(panel->shownTalk()->content, "story");
}

TEST_F(SlayFieldDriverTest, RecordsAndRoundsThatPlayNothingArePassedOver) {
    SSingleAtkInfo noUnit = strike(5, 4);  // nobody stands on the left cell 5
    SSingleAtkInfo noStatus = strike(1, 4);
    noStatus.atkStatus.clear();
    panel->playBattle(report({{}, {noUnit, noStatus}, {}, {strike(1, 4, 300)}}));
    host_.advance(0.5);
    EXPECT_EQ(panel->currentRoundDebug, 4);
    EXPECT_EQ(panel->activeCount, 2);
    playOut();
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 300);
    EXPECT_EQ(results(), (std::vector<std::string>{"BattleVictoryPanel"}));
}

TEST_F(SlayFieldDriverTest, AReportWithoutRoundsEndsOneSecondAfterTheStart) {
    panel->playBattle(report({}));
    host_.advance(0.5);
    EXPECT_EQ(panel->playerState, PLAYER_STATE::OVER);
    host_.advance(0.99);
    EXPECT_TRUE(results().empty());
    host_.advance(0.02);
    EXPECT_EQ(results(), (std::vector<std::string>{"BattleVictoryPanel"}));
}

TEST_F(SlayFieldDriverTest, AfterASkipNothingFurtherStarts) {
    // In the first half second: the playback never starts.
    panel->playBattle(report({{strike(1, 4)}}));
    panel->endPlay();
    playOut();
    EXPECT_EQ(panel->playerState, PLAYER_STATE::PAUSED);
    EXPECT_EQ(panel->activeCount, 0);
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 800);
    EXPECT_TRUE(results().empty());

    // During the last turn: the units finish, no end step follows.
    panel->playAgain();
    host_.advance(0.5);
    ASSERT_EQ(panel->activeCount, 2);
    panel->endPlay();
    playOut();
    EXPECT_EQ(panel->activeCount, 0);
    EXPECT_EQ(panel->playerState, PLAYER_STATE::PAUSED);
    EXPECT_TRUE(results().empty());
}

TEST_F(SlayFieldDriverTest, AUnitLeavesAndComesBackThroughFades) {
    SSingleAtkInfo leave = strike(1, 4), back = strike(1, 4);
    leave.visible = 0;
    back.visible = 1;
    panel->playBattle(report({{leave, talkRecord({"where did he go"}), back, strike(1, 4, 300)}}));
    host::Widget unit = panel->getLegionByPos(true, 1)->rootNode();
    host_.advance(0.5);
    host_.advance(0.59);
    EXPECT_TRUE(unit.isVisible());
    host_.advance(0.02);
    EXPECT_FALSE(unit.isVisible());
    ASSERT_TRUE(panel->shownTalk());
    EXPECT_EQ(panel->activeCount, 0);  // nothing of the leaving record but the fade played
    // Hidden, the record with visible 1 brings it back; nothing else of that record plays.
    panel->onDialogTap();
    EXPECT_TRUE(unit.isVisible());
    EXPECT_EQ(unit.getOpacity(), 0);
    host_.advance(0.61);
    EXPECT_EQ(unit.getOpacity(), 255);
    EXPECT_EQ(panel->activeCount, 2);
    playOut();
    EXPECT_EQ(panel->getLegionByPos(false, 4)->getCurrentHealthPoint(), 300);
}

TEST_F(SlayFieldDriverTest, TheTutorialBattleEndsBackInTheTutorial) {
    panel->setFromPlace(int(BATTLE_TYPE::PLAYERGUIDE));
    panel->playBattle(report({{strike(1, 4)}}));
    playOut();
    EXPECT_TRUE(results().empty()) << "the tutorial's battle opens no result screen";
    EXPECT_EQ(host_.sound().currentBgm(), host::Bgm::E_CITY_BGM);
}

TEST_F(SlayFieldDriverTest, AUnitThatEndsAtOnceDoesNotEndTheStepBeforeTheOthersStart) {
    // The attacker has no figures and no health to bring any back: a queue without waits, which
    // ends inside its start, before its target is started. It strikes from its own square.
    timing("0\t1\t3\t0\t1\t0\t0\t0\t0\t0\tattack\t0\t1\t0\t0\t0\t0\t0\ts1\t0\t0\t0\t0\t0\t0\t0\ts3\t0\t0\t0\t0\t0\t0\t0\ts5\n");
    SSingleAtkInfo t = strike(1, 4);
    t.atkStatus["1"] = st(0, 0);
    auto r = report({{t}, {t}});
    r->atkTeamMap[1].roleHealth = 0;
    panel->playBattle(r);
    panel->getLegionByPos(true, 1)->soldier.clear();
    host_.advance(0.5);
    EXPECT_EQ(panel->currentRoundDebug, 1);
    EXPECT_EQ(panel->activeCount, 1);  // the target still runs; round 2 waits for it
    playOut();
    EXPECT_EQ(panel->currentRoundDebug, 2);
    EXPECT_EQ(panel->playerState, PLAYER_STATE::OVER);
}

TEST_F(SlayFieldDriverTest, SideTotalsComeFromTheReportAndTheBossTotal) {
    auto r = report({});
    r->atkTeamHealth = 0;
    r->bossTotalHealth = 5000;
    panel->setFromPlace(int(BATTLE_TYPE::WORLDBOSS));
    panel->playBattle(r);
    EXPECT_EQ(panel->homeHealth, 0);
    EXPECT_EQ(panel->homeNow, 1);  // at least 1
    EXPECT_EQ(panel->awayHealth, 5000);
    EXPECT_EQ(panel->awayNow, 800);
}

// The background by the battle's origin: the arena's and the tutorial's own pictures, the stage's
// or event battle's "Background" cell, and the layout's picture for other origins, rows without a
// cell and ids without a row.
TEST_F(SlayFieldDriverTest, TheBackgroundIsChosenByTheBattlesOrigin) {
    table("battles.dat", "Id\tStar3\tStar2\tBackground", "7\t3\t6\tbg/stage7.jpg\n8\t3\t6\t");
    table("activitybattle.dat", "Id\tStar3\tStar2\tBackground", "7\t3\t6\tbg/event7.jpg");
    const std::string layout = host_.touch().find(panel->rootNode(), "batlle_bg_img").getTexture();
    struct Case {
        BATTLE_TYPE from;
        double battleId;
        std::string picture;
    };
    const Case cases[] = {
        {BATTLE_TYPE::RANK, 7, SlayFieldPanel::kArenaBackground},
        {BATTLE_TYPE::PLAYERGUIDE, 7, SlayFieldPanel::kTutorialBackground},
        {BATTLE_TYPE::DUPLICATE, 7, "bg/stage7.jpg"},
        {BATTLE_TYPE::DUPLICATE, 8, layout},
        {BATTLE_TYPE::DUPLICATE, 9, layout},
        {BATTLE_TYPE::PROTECT, 7, "bg/event7.jpg"},
        {BATTLE_TYPE::SHILIAN, 7, "bg/event7.jpg"},
        {BATTLE_TYPE::SECRETROOM, 7, "bg/event7.jpg"},
        {BATTLE_TYPE::TOWER, 7, layout},
        {BATTLE_TYPE::OTHER, 7, layout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.from));
        SCOPED_TRACE(c.battleId);
        open(0, int(c.from));
        auto r = report({});
        r->battleId = c.battleId;
        panel->playBattle(r);
        host::Widget bg = host_.touch().find(panel->rootNode(), "batlle_bg_img");
        EXPECT_EQ(bg.getTexture(), c.picture);
        EXPECT_EQ(bg.getAnchorPoint().x, 0);
        EXPECT_EQ(bg.getAnchorPoint().y, 0);
    }
}

}  // namespace
}  // namespace vestrano
