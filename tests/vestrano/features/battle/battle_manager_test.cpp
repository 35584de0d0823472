/*
 * Drives BattleManager as the game and the host do: a JSON report goes in through
 * loadBattleFromJson, a battlefield screen opens and plays it, and skipping leads to the victory
 * or defeat panel. The manager keeps a weak handle to the battlefield and, apart from it, the
 * origin of the battle. Questions about the battle go through the handle and get a default answer
 * when it is empty. Replacing, hiding and purging treat the screen, the handle and the origin
 * differently, which is what many of the checks tell apart.
 */
#include "vestrano/features/battle/battle_manager.h"

#include <gtest/gtest.h>

#include "vestrano/features/battle/battlefield_fixture.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/module.h"
#include "vestrano/features/battle/defeat_screen.h"
#include "vestrano/features/battle/victory_screen.h"

namespace vestrano {
namespace battle_manager_test {

constexpr int kRank = static_cast<int>(BATTLE_TYPE::RANK);
constexpr int kTower = static_cast<int>(BATTLE_TYPE::TOWER);

// A win with one round of one turn: cell 0 attacks cell 4, where monster 1001 stands.
const char* kWin = R"({"success": 1, "atk_team": {"0": {"id": 1}}, "def_team": {"4": {"id": 1001}},
                       "rounds": [[{"atk_pos": 0, "def_pos": [4]}]]})";
// Has no rounds at all, which the reader accepts because a team is given.
const char* kLoss = R"({"success": 0, "over_rounds": 1, "atk_team": {"0": {"id": 1}}, "def_team": {}})";

class BattleManagerTest : public testing::SlayFieldTest {
protected:
    BattleManagerTest() : SlayFieldTest(false) {}
    std::vector<std::string> battleCalls() { return callsOf("Battle"); }
    // The battlefield in play, as the field it is.
    static SlayFieldPanel* field() { return dynamic_cast<SlayFieldPanel*>(BattleManager::slayField()); }
    bool fieldShown() {
        host_.advance(0);
        return host_.windows().IsPanelPresent(SlayFieldPanel::kScreen.name);
    }
};

TEST_F(BattleManagerTest, CellsDrawByTheirRow) {
    // The row is the cell modulo 3, so cells 1, 4 and 7 share 200 while 2, 5 and 8 get 300.
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(BattleManager::calcZOrderByPosIndex(cell), (cell % 3 + 1) * 100);
}

TEST_F(BattleManagerTest, ABattleStartPreparesShowsAndPlaysANewBattlefield) {
    loadBattleFromJson(kWin, 4, kRank);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(host_.windows().stack(1).size(), 1u);  // shown on layer 1
    EXPECT_TRUE(fieldShown());
    // The second argument of the start lands in skipType, the third in both fromPlace and from().
    EXPECT_EQ(field()->skipType, 4);
    EXPECT_EQ(field()->fromPlace, kRank);
    EXPECT_EQ(field()->playerState, PLAYER_STATE::ABOUTTOPLAY);
    EXPECT_EQ(BattleManager::from(), kRank);
    // Teams are keyed by cell, so 4 is the place on the field and not the unit id 1001.
    EXPECT_EQ(BattleManager::slayField()->battleReport()->defTeamMap.count(4), 1u);
    EXPECT_EQ(isBattleSuccess(), 1);
    EXPECT_EQ(host_.callEntry("isBattleSuccess"), 1);
    // The host starts one by name too.
    host_.callEntry("loadBattleFromJson", Json::array({kLoss, 0, kTower}));
    EXPECT_EQ(isBattleSuccess(), 0);
    EXPECT_EQ(BattleManager::from(), kTower);
}

TEST_F(BattleManagerTest, NoBattlefieldMeansNoAnswerAndTheDefaults) {
    // The answer has three states: 1 for a win, 0 for a loss and no value without a battlefield,
    // which the host sees as null.
    EXPECT_EQ(isBattleSuccess(), std::nullopt);
    EXPECT_TRUE(host_.callEntry("isBattleSuccess").is_null());
    // Without a battlefield a unit counts as dead, so true alone is no proof that it fell.
    EXPECT_TRUE(BattleManager::isRoleDeadByRid(true, 1));
    EXPECT_EQ(BattleManager::getLegionByPos(true, 0), nullptr);
    EXPECT_EQ(BattleManager::getLegionByRid(false, 1), nullptr);
    EXPECT_EQ(BattleManager::getCurTurnDefPos(), std::nullopt);
    EXPECT_EQ(BattleManager::getPositionByPos(true, 3), (host::Point{0, 0}));
    // With no battlefield these four calls do nothing: none of them throws or makes a Battle call
    // to the host.
    BattleManager::skipPlay();
    BattleManager::replayBattle();
    BattleManager::hideSlayField();
    BattleManager::continueNextTurn();
    EXPECT_TRUE(battleCalls().empty());

    loadBattleFromJson(kWin, 1, kRank);
    EXPECT_EQ(BattleManager::getLegionByPos(true, 0)->getRoleId(), 1);
    BattleManager::hideSlayField();
    EXPECT_FALSE(fieldShown());
    // Hiding also empties the handle, so later questions get the answers for no battlefield.
    EXPECT_EQ(isBattleSuccess(), std::nullopt);
    EXPECT_EQ(BattleManager::from(), kRank);  // kept after the close
}

TEST_F(BattleManagerTest, SkippingPausesThePlaybackAndOpensTheResultOfTheReport) {
    const auto present = [this](const char* screen) { return host_.windows().IsPanelPresent(screen); };
    loadBattleFromJson(kWin, 1, kTower);
    seams::reset();
    BattleManager::skipPlay();
    // The field is paused but still reachable through the handle, which lets replayBattle below
    // set it going again.
    EXPECT_EQ(field()->playerState, PLAYER_STATE::PAUSED);
    EXPECT_TRUE(present(BattleVictoryPanel::kScreenName));
    EXPECT_FALSE(present(BattleFailedPanel::kScreenName));
    BattleManager::replayBattle();
    EXPECT_EQ(field()->playerState, PLAYER_STATE::ABOUTTOPLAY);

    loadBattleFromJson(kLoss, 1, kTower);
    BattleManager::skipPlay();
    EXPECT_TRUE(present(BattleFailedPanel::kScreenName));
    // The over-rounds flag chooses nothing: a second defeat screen does not open over the first.
    BattleManager::showResult(false, true);
    BattleManager::showResult(false, false);
    // Two skips and two showResult calls leave only two sounds, one victory and one failure, since
    // the defeat screen was already open.
    EXPECT_EQ(host_.sound().played("sound"), (std::vector<std::string>{"E_BATTLE_VICTORY_EFFECT", "E_BATTLE_FAILURE"}));
}

TEST_F(BattleManagerTest, ASecondStartHidesTheFirstBattlefieldAndAddressesTheNewOne) {
    loadBattleFromJson(kWin, 1, kTower);
    // Kept alive here so that the new screen cannot take its place in memory.
    const std::shared_ptr<SlayFieldScreen> first = ModuleState<BattleManager::State>::instance().slayField.lock();
    loadBattleFromJson(kLoss, 0, kRank);
    EXPECT_NE(BattleManager::slayField(), first.get());
    // The old field is paused as well as hidden; otherwise it could play on for as long as
    // something holds it.
    EXPECT_EQ(dynamic_cast<SlayFieldPanel&>(*first).playerState, PLAYER_STATE::PAUSED);
    // The old field keeps its own report, while isBattleSuccess already answers from the new one.
    EXPECT_EQ(first->battleReport()->isAtkSuccess, true);
    EXPECT_EQ(isBattleSuccess(), 0);
    EXPECT_EQ(host_.windows().stack(1).size(), 1u);  // the first one is hidden
}

TEST_F(BattleManagerTest, AReportThatCannotBeReadStartsNothingAndKeepsTheBattleInPlay) {
    loadBattleFromJson(kWin, 1, kTower);
    const SlayFieldScreen* inPlay = BattleManager::slayField();
    // In turn: broken text, a list in place of a record, and a record with no team.
    for (const char* bad : {"not json", "[]", "{\"success\": 1}"}) {
        EXPECT_THROW(loadBattleFromJson(bad, 0, kRank), Error) << bad;
    }
    // A refused report must leave the handle, the shown screen, the origin and the result as they
    // were, so it has to be read before any of them changes.
    EXPECT_EQ(BattleManager::slayField(), inPlay);
    EXPECT_TRUE(fieldShown());
    EXPECT_EQ(BattleManager::from(), kTower);
    EXPECT_EQ(isBattleSuccess(), 1);
    // From the host the error goes to its trap.
    expectTrappedErrors(1);
    // Called by name from the host, the refusal gives null and no exception, and kRank is not
    // taken over as the origin.
    EXPECT_TRUE(host_.callEntry("loadBattleFromJson", Json::array({"{", 0, kRank})).is_null());
    EXPECT_EQ(BattleManager::from(), kTower);
}

TEST_F(BattleManagerTest, PurgeForgetsTheBattleAndRereadsTheTablesOnTheirNextUse) {
    table(BattleDatabase::kTable, "god\tsoldier\tlevel\tattackName", "0\t1\t1\tfirst\n");
    table(BattleEffectDatabase::kTable, "Soldier\tSkill\tSkillText", "1\t0\tfirst\n");
    table(DebuffDatabase::kTable, "DebffMask\tDebuffresourcePath", "2\tfirst\n");
    const UnitAction unit{0, 1, 1, 1, 0};
    // These questions make the three databases read their first tables; without them the later
    // answers would say nothing about rereading.
    EXPECT_EQ(BattleDatabase::getSkillPathName(unit), "first");
    EXPECT_EQ(BattleEffectDatabase::getText(1, 0), "first");
    EXPECT_EQ(DebuffDatabase::getDebuff(2)->path, "first");
    loadBattleFromJson(kWin, 1, kTower);

    table(BattleDatabase::kTable, "god\tsoldier\tlevel\tattackName", "0\t1\t1\tsecond\n");
    table(BattleEffectDatabase::kTable, "Soldier\tSkill\tSkillText", "1\t0\tsecond\n");
    table(DebuffDatabase::kTable, "DebffMask\tDebuffresourcePath", "2\tsecond\n");
    // The three databases are not purged by name here; these two purges together have to reach
    // them.
    GameData::instance().purge();
    BattleManager::purge();
    EXPECT_TRUE(fieldShown());  // the shown battlefield is not hidden
    EXPECT_EQ(isBattleSuccess(), std::nullopt);
    // Unlike hideSlayField, a purge also resets the origin to 0.
    EXPECT_EQ(BattleManager::from(), 0);
    EXPECT_EQ(BattleDatabase::getSkillPathName(unit), "second");
    EXPECT_EQ(BattleEffectDatabase::getText(1, 0), "second");
    EXPECT_EQ(DebuffDatabase::getDebuff(2)->path, "second");
}

// After a purge the shown battlefield stays up; a battle started then is played on it, and its
// skip opens its result.
TEST_F(BattleManagerTest, ABattleAfterAPurgePlaysOnTheBattlefieldStillShown) {
    loadBattleFromJson(kWin, 1, kTower);
    // Empties the handle while the screen stays on its layer, so the next start has to find that
    // screen again.
    BattleManager::purge();
    loadBattleFromJson(kLoss, 0, kRank);
    EXPECT_FALSE(host_.console().contains("battle: the battlefield could not be opened"));
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(fieldShown());
    EXPECT_EQ(isBattleSuccess(), 0);
    EXPECT_EQ(BattleManager::from(), kRank);
    // Still one screen: the second start did not stack another battlefield on the first.
    EXPECT_EQ(host_.windows().stack(1).size(), 1u);
    BattleManager::skipPlay();
    EXPECT_TRUE(host_.windows().IsPanelPresent(BattleFailedPanel::kScreenName));
}

TEST_F(BattleManagerTest, PlayBattleGoesToThePlayerTheSwitchPicksAndKeepsTheOrigin) {
    EXPECT_EQ(GameController::lastBattleType(), std::nullopt);
    GameController::playBattle(kWin, 1, BATTLE_TYPE::TOWER);
    // With the switch at its loaded value the report goes to the host's player, and no battlefield
    // is made here.
    ASSERT_EQ(host_.battle().calls().size(), 1u);
    EXPECT_EQ(host_.battle().calls()[0].args, Json::array({kWin, 1, kTower}));
    EXPECT_EQ(BattleManager::slayField(), nullptr);
    EXPECT_EQ(GameController::lastBattleType(), kTower);

    BATTLE_MODE::instance().FROM_VST = 1;
    host_.callEntry("playerBattleAPI", Json::array({kLoss, 0}));
    // The host call passed no battle type, so the origin becomes OTHER.
    EXPECT_EQ(GameController::lastBattleType(), static_cast<int>(BATTLE_TYPE::OTHER));
    EXPECT_EQ(BattleManager::from(), static_cast<int>(BATTLE_TYPE::OTHER));
    EXPECT_EQ(isBattleSuccess(), 0);
    // The count stays at 1: with FROM_VST at 1 the host's player is not called.
    EXPECT_EQ(host_.battle().calls().size(), 1u);
}

}  // namespace
}  // namespace vestrano
