// The playback half of the battlefield: set-up from the report, rounds, turns, the dialogue,
// appearance and attack steps, the join of the units an attack step set moving, and the end.
#include <algorithm>

#include "host/actions.h"
#include "host/audio.h"
#include "host/director.h"
#include "host/host.h"
#include "host/objects.h"
#include "host/player.h"
#include "vestrano/features/battle/battle_config.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/features/tutorial/tutorial.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

namespace {

// A side's head picture by hero id: the player's card of that hero, else the monster's icon.
std::string headById(double id) {
    if (auto card = PlayerCoreData::getRoleCardById(std::int64_t(id)))
        return card->GetRoleIcon(host::E_RESOURCE_TYPE_ICON);
    return BattleConfig::getMonsterRes(id, 0);
}

// The attacker's head: the player's own battle icon when the report names none.
std::string attackerHead(const std::string& pic) {
    if (!pic.empty()) return headById(toNumber(pic).value_or(0));
    const host::SelfObject* me = host::player().getSelfObject();
    return me != nullptr ? me->GetBattleRoleIco() : "";
}

bool hasUnshownLine(const SSingleAtkInfo& turn) {
    return std::any_of(turn.talks.begin(), turn.talks.end(), [](const STalks& t) { return !t.bPlayed; });
}

}  // namespace

void SlayFieldPanel::showHeads() {
    leftHead_.loadTexture(attackerHead(report->strAtkHeadPic));
    rightHead_.loadTexture(headById(report->defHeadPic));
    leftName_.setText(report->strAtkName);
    // The report's reader has already turned the defender's name key into its text.
    rightName_.setText(report->strDefName);
    leftBar_.stopAllActions();
    rightBar_.stopAllActions();
    leftBar_.setPercent(100);
    rightBar_.setPercent(100);
}

void SlayFieldPanel::playBattle(std::shared_ptr<BattleReport> battle) {
    report = std::move(battle);
    playAgain();
}

void SlayFieldPanel::playAgain() {
    if (!report) return;
    for (auto& round : report->rounds)
        for (auto& turn : round)
            for (auto& talk : turn.talks) talk.bPlayed = false;
    showHeads();
    homeHealth = report->atkTeamHealth;
    awayHealth = report->defTeamHealth;
    homeNow = std::max(homeHealth, 1.0);
    awayNow = std::max(awayHealth, 1.0);
    double bossTotal = 0;
    if (fromPlace == int(BATTLE_TYPE::WORLDBOSS)) bossTotal = report->bossTotalHealth;
    if (fromPlace == int(BATTLE_TYPE::LEGIONDUPLICATE)) bossTotal = report->defTotalBlood;
    if (bossTotal > 0) {
        awayHealth = bossTotal;
        rightBar_.setPercent(barPercent(awayNow, awayHealth));
    }
    activeCount = 0;
    if (std::string picture = backgroundFor(fromPlace, report->battleId); !picture.empty()) {
        bg_.setAnchorPoint({0, 0});
        bg_.loadTexture(picture);
    }
    clearField();
    initiateField(report->atkTeamMap, true);
    initiateField(report->defTeamMap, false);
    currentTurn = {};
    currentRound.clear();
    talkOnShow.reset();
    if (playerState != PLAYER_STATE::PLAYING) playerState = PLAYER_STATE::ABOUTTOPLAY;
    runLater(kStartDelay, &SlayFieldPanel::startOrOverBattle);
    updateRoundNum(true);
}

void SlayFieldPanel::startOrOverBattle() {
    if (playerState == PLAYER_STATE::ABOUTTOPLAY) {
        playerState = PLAYER_STATE::PLAYING;
        nextRound = 1;
        if (report && report->rounds.empty()) {
            playerState = PLAYER_STATE::OVER;
            runLater(kEndDelay, &SlayFieldPanel::startOrOverBattle);
            return;
        }
        playNextRound();
        if (!roundTookTurn) continueNextTurn();
    } else if (playerState == PLAYER_STATE::OVER) {
        endStep();
    }
}

void SlayFieldPanel::endStep() {
    if (fromPlace == int(BATTLE_TYPE::PLAYERGUIDE)) {
        PlayerGuideData::setUnrealBattleEnd();
        host::sound().PlayGameBGM(host::Bgm::E_CITY_BGM);
        BattleManager::hideSlayField();
        return;
    }
    BattleManager::showResult(report && report->isAtkSuccess, report && report->overRounds);
}

bool SlayFieldPanel::playNextRound() {
    if (!report || nextRound > int(report->rounds.size())) return false;
    int round = nextRound++;
    playRound(round);
    return true;
}

void SlayFieldPanel::playRound(int round) {
    currentRoundDebug = round;
    currentRound = report->rounds[round - 1];
    updateRoundNum(false);
    nextTurn = 1;
    roundTookTurn = playNextTurn();
}

bool SlayFieldPanel::playNextTurn() {
    // Records that play nothing (no acting unit or status) are passed over here in a loop, so a
    // run of them needs no deeper stack. A record's splash comes before its attack, after its
    // dialogue lines.
    while (nextTurn >= 1 && nextTurn <= int(currentRound.size())) {
        if (!hasUnshownLine(currentRound[nextTurn - 1]) && playScreenEffect(currentRound[nextTurn - 1])) return true;
        if (playAtPointer() != Played::PassedOver) return true;
    }
    return false;
}

SlayFieldPanel::Played SlayFieldPanel::playAtPointer() {
    int at = nextTurn;
    Played played = playRecord(currentRound[at - 1]);
    // Not playing: nothing starts and the pointer stays; a record holding more stays too.
    if (played != Played::No && played != Played::Holding && nextTurn == at) ++nextTurn;
    return played;
}

void SlayFieldPanel::playAfterSplash() {
    if (nextTurn < 1 || nextTurn > int(currentRound.size())) return;
    if (playAtPointer() == Played::PassedOver) continueNextTurn();
}

bool SlayFieldPanel::playTurn(SSingleAtkInfo& turn) { return playRecord(turn) != Played::No; }

BattleLegion* SlayFieldPanel::actingUnit(const SSingleAtkInfo& turn) const {
    BattleLegion* unit = getLegionByPos(turn.isAtk, turn.atkPos);
    if (unit == nullptr || !turn.atkStatus.count(std::to_string(turn.atkPos))) return nullptr;
    return unit;
}

SlayFieldPanel::Played SlayFieldPanel::playRecord(SSingleAtkInfo& turn) {
    if (playerState != PLAYER_STATE::PLAYING) return Played::No;
    currentTurn = turn;
    BattleLegion* unit = actingUnit(turn);
    auto unshown = std::find_if(turn.talks.begin(), turn.talks.end(), [](const STalks& t) { return !t.bPlayed; });
    if (unshown != turn.talks.end()) {
        unshown->bPlayed = true;
        showTalk(*unshown);
        // A record with more lines, or with an attack after its lines, is visited again after the
        // tap: its lines show one per tap and then its attack plays.
        return hasUnshownLine(turn) || unit != nullptr ? Played::Holding : Played::Started;
    }
    if (unit == nullptr) return Played::PassedOver;
    host::Widget node = unit->rootNode();
    if (!node.isVisible() && turn.visible == 1) {
        showLegion(*unit);
        return Played::Started;
    }
    if (node.isVisible() && turn.visible == 0) {
        hideLegion(*unit);
        return Played::Started;
    }
    playAttack();
    return Played::Started;
}

void SlayFieldPanel::playAttack() {
    double homeSum = 0, awaySum = 0;
    for (auto* units : {&home, &away})
        for (auto& [cell, u] : *units) {
            u->setHitInfo(0, 0);
            u->setCurrentTurn(currentTurn);
            (units == &home ? homeSum : awaySum) += u->getCurrentHealthPoint();
        }
    StartList list;
    AttackLead lead = activateBattleAttackers(currentTurn, list);
    activateDefenders(currentTurn, lead.leadTime, lead.soldierType, list, lead.startDelay);
    homeNow = homeSum;
    awayNow = awaySum;
    startUnits(list);
}

void SlayFieldPanel::startUnits(const StartList& list) {
    // A unit whose queue ends at once reports done inside its start; the step is joined only
    // once every unit of the list has been started.
    startingUnits = true;
    std::shared_ptr<SlayFieldPanel> field = self();
    for (const auto& unit : list) unit->startPump(field);
    startingUnits = false;
    if (activeCount <= 0) {
        activeCount = 0;
        continueNextTurn();
    }
}

void SlayFieldPanel::onElementDone() {
    --activeCount;
    if (startingUnits || activeCount > 0) return;
    activeCount = 0;
    continueNextTurn();
}

void SlayFieldPanel::continueNextTurn() {
    // A unit of a field already closed may still end its queue: nothing more plays there.
    if (playerState != PLAYER_STATE::PLAYING || !alive()) return;
    if (playNextTurn()) return;
    // Rounds whose records all play nothing are passed over.
    while (playNextRound())
        if (roundTookTurn || playerState != PLAYER_STATE::PLAYING) return;
    if (playerState != PLAYER_STATE::PLAYING) return;
    playerState = PLAYER_STATE::OVER;
    runLater(kEndDelay, &SlayFieldPanel::startOrOverBattle);
}

void SlayFieldPanel::showTalk(STalks& talk) {
    talkOnShow = talk;
    const host::Size win = host::director().getWinSize();
    const bool speakerLeft = talk.direction == 1;
    dialog_.setVisible(true);
    // A line without a speaker picture shows its words alone.
    dialogRole_.setVisible(!talk.roleImg.empty());
    if (talk.roleImg.empty()) cclog("battlefield: a dialogue line of '%s' has no speaker picture", talk.name);
    dialogRole_.loadTexture(talk.roleImg);
    talkName_.setText(talk.name);
    dialogLabel_.setText(talk.content);
    dialogRole_.setPosition(speakerLeft ? 224 : win.width - 224, 174);
    dialogLabel_.setPosition(speakerLeft ? 420 : 100, 110);
    arrow_.setPosition(speakerLeft ? win.width - 42 : 42, 62);
    arrow_.stopAllActions();
    arrow_.runAction(host::actions::RepeatForever(
        host::actions::Sequence({host::actions::MoveBy(0.2, {0, -20}), host::actions::MoveBy(0.2, {0, 20})})));
}

void SlayFieldPanel::onDialogTap() {
    if (!talkOnShow) return;
    arrow_.stopAllActions();
    dialog_.setVisible(false);
    talkOnShow.reset();
    continueNextTurn();
}

void SlayFieldPanel::showLegion(BattleLegion& unit) {
    host::Widget node = unit.rootNode();
    node.setOpacity(0);
    node.setVisible(true);
    node.runAction(host::actions::Sequence(
        {host::actions::FadeIn(kFadeSeconds), host::actions::CallFunc(later(&SlayFieldPanel::continueNextTurn))}));
}

void SlayFieldPanel::hideLegion(BattleLegion& unit) {
    host::Widget node = unit.rootNode();
    node.setOpacity(255);
    node.runAction(host::actions::Sequence({host::actions::FadeOut(kFadeSeconds), host::actions::Hide(),
                                            host::actions::CallFunc(later(&SlayFieldPanel::continueNextTurn))}));
}

}  // namespace vestrano
