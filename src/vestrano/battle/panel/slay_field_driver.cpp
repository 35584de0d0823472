// The playback half of the battlefield: set-up from the report, rounds, turns, the dialogue,
// appearance and attack steps, the join of the units an attack step set moving, and the end.
#include <algorithm>

#include "host/actions.h"
#include "host/audio.h"
#include "host/host.h"
#include "vestrano/battle/legion/battle_legion.h"
#include "vestrano/battle/panel/slay_field_panel.h"
#include "vestrano/data/player_guide_data.h"
#include "vestrano/object/enums.h"
#include "vestrano/seams.h"

namespace vestrano {

// Keeps the report in the field, so playAgain can run the same battle again without being handed
// it. With a null report playAgain returns at once and the units on show stay.
void SlayFieldPanel::playBattle(std::shared_ptr<BattleReport> battle) {
    report = std::move(battle);
    playAgain();
}

void SlayFieldPanel::playAgain() {
    if (!report) return;
    // playRecord shows just the lines not yet marked, so a mark left set in the report would hide
    // its line.
    for (auto& round : report->rounds)
        for (auto& turn : round)
            for (auto& talk : turn.talks) talk.bPlayed = false;
    homeHealth = report->atkTeamHealth;
    awayHealth = report->defTeamHealth;
    homeNow = std::max(homeHealth, 1.0);
    awayNow = std::max(awayHealth, 1.0);
    // The totals are swapped after awayNow is taken, so the bar starts part full: a defending team
    // with 300 health out of a boss total of 1000 starts at 30 percent.
    if (fromPlace == int(BATTLE_TYPE::WORLDBOSS) && report->bossTotalHealth > 0) awayHealth = report->bossTotalHealth;
    if (fromPlace == int(BATTLE_TYPE::LEGIONDUPLICATE) && report->defTotalBlood > 0)
        awayHealth = report->defTotalBlood;
    // A count left above 0 by units of an earlier run would hold up the join of the next attack
    // step.
    activeCount = 0;
    clearField();
    initiateField(report->atkTeamMap, true);
    initiateField(report->defTeamMap, false);
    currentTurn = {};
    currentRound.clear();
    talkOnShow.reset();
    if (playerState != PLAYER_STATE::PLAYING) playerState = PLAYER_STATE::ABOUTTOPLAY;
    runLater(kStartDelay, &SlayFieldPanel::startOrOverBattle);
}

// Both timers land here and the state tells them apart: the start after kStartDelay, the end after
// kEndDelay. In any other state, such as PAUSED after endPlay, a late timer does nothing.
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
        // The first round had no record that plays; continueNextTurn looks through the later
        // rounds and, if none plays either, ends the battle.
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

// Rounds count from 1, so with three rounds a nextRound of 4 gives false. True means that a round
// was begun; whether one of its records plays is in roundTookTurn.
bool SlayFieldPanel::playNextRound() {
    if (!report || nextRound > int(report->rounds.size())) return false;
    int round = nextRound++;
    playRound(round);
    return true;
}

void SlayFieldPanel::playRound(int round) {
    currentRoundDebug = round;
    // The round is copied, so the marks playRecord puts on dialogue lines stay out of the report.
    currentRound = report->rounds[round - 1];
    nextTurn = 1;
    roundTookTurn = playNextTurn();
}

bool SlayFieldPanel::playNextTurn() {
    // Records that play nothing (no acting unit or status) are passed over here in a loop, so a
    // run of them needs no deeper stack.
    while (nextTurn >= 1 && nextTurn <= int(currentRound.size())) {
        int at = nextTurn;
        Played played = playRecord(currentRound[at - 1]);
        if (played == Played::No) return true;  // not playing: nothing starts, the pointer stays
        if (played != Played::Holding && nextTurn == at) ++nextTurn;
        if (played != Played::PassedOver) return true;
    }
    // Every record from nextTurn on was passed over or none was left, so the caller has to go on
    // to the next round.
    return false;
}

bool SlayFieldPanel::playTurn(SSingleAtkInfo& turn) { return playRecord(turn) != Played::No; }

// The statuses are keyed by the cell as decimal text: a unit on cell 4 acts if atkStatus has "4".
BattleLegion* SlayFieldPanel::actingUnit(const SSingleAtkInfo& turn) const {
    BattleLegion* unit = getLegionByPos(turn.isAtk, turn.atkPos);
    if (unit == nullptr || !turn.atkStatus.count(std::to_string(turn.atkPos))) return nullptr;
    return unit;
}

// One visit does one thing, tried in this order: a dialogue line, a fade in or out, an attack. A
// record that fades its unit counts as started, so its attack is not played as well.
SlayFieldPanel::Played SlayFieldPanel::playRecord(SSingleAtkInfo& turn) {
    if (playerState != PLAYER_STATE::PLAYING) return Played::No;
    // The units' questions about targets and attackers are answered from this copy, so it has to
    // be set before a step begins.
    currentTurn = turn;
    BattleLegion* unit = actingUnit(turn);
    auto unshown = std::find_if(turn.talks.begin(), turn.talks.end(), [](const STalks& t) { return !t.bPlayed; });
    if (unshown != turn.talks.end()) {
        unshown->bPlayed = true;
        showTalk(*unshown);
        // A record with more lines, or with an attack after its lines, is visited again after the
        // tap: its lines show one per tap and then its attack plays.
        bool more = std::any_of(unshown + 1, turn.talks.end(), [](const STalks& t) { return !t.bPlayed; });
        // With two lines and an acting unit, both visits give Holding and the third plays the
        // attack. Without a unit the first gives Holding and the second Started, which lets
        // nextTurn move on.
        return more || unit != nullptr ? Played::Holding : Played::Started;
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

// The health sums are read before the step is set up and stored after it, so they replace whatever
// updateHealth added in between. The changes reported once the units run then count from these
// sums.
void SlayFieldPanel::playAttack() {
    double homeSum = 0, awaySum = 0;
    for (auto* units : {&home, &away})
        for (auto& [cell, u] : *units) {
            u->setHitInfo(0, 0);
            u->setCurrentTurn(currentTurn);
            (units == &home ? homeSum : awaySum) += u->getCurrentHealthPoint();
        }
    StartList list;
    // Attackers come first because the defenders are timed by the lead they return.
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
    // Needs the field to be owned by a shared_ptr, as create() makes it; otherwise
    // shared_from_this throws.
    auto self = shared_from_this();
    for (const auto& unit : list) unit->startPump(self);
    startingUnits = false;
    // onElementDone leaves the join alone while units are being started, so a step whose units
    // have all finished by now, or an empty list, is joined here.
    if (activeCount <= 0) {
        activeCount = 0;
        continueNextTurn();
    }
}

// Takes back one onElementStarted. With three units running the count goes 3, 2, 1, 0 and the last
// one moves the battle on.
void SlayFieldPanel::onElementDone() {
    --activeCount;
    if (startingUnits || activeCount > 0) return;
    activeCount = 0;
    continueNextTurn();
}

// Joins, dialogue taps and finished fades all come through here. After endPlay it returns at once,
// so the step in progress may finish but nothing follows it.
void SlayFieldPanel::continueNextTurn() {
    if (playerState != PLAYER_STATE::PLAYING) return;
    if (playNextTurn()) return;
    // Rounds whose records all play nothing are passed over.
    while (playNextRound())
        if (roundTookTurn || playerState != PLAYER_STATE::PLAYING) return;
    if (playerState != PLAYER_STATE::PLAYING) return;
    playerState = PLAYER_STATE::OVER;
    runLater(kEndDelay, &SlayFieldPanel::startOrOverBattle);
}

// No timer is set: the playback waits until onDialogTap.
void SlayFieldPanel::showTalk(STalks& talk) { talkOnShow = talk; }

void SlayFieldPanel::onDialogTap() {
    if (!talkOnShow) return;
    // Cleared before going on, since the next record may put up a new line that a later reset
    // would wipe. A further tap with no line on show is ignored above.
    talkOnShow.reset();
    continueNextTurn();
}

void SlayFieldPanel::showLegion(BattleLegion& unit) {
    host::Widget node = unit.rootNode();
    // Made transparent before it is made visible, so the unit doesn't flash up at full strength
    // ahead of the fade.
    node.setOpacity(0);
    node.setVisible(true);
    node.runAction(host::actions::Sequence(
        {host::actions::FadeIn(kFadeSeconds), host::actions::CallFunc(later(&SlayFieldPanel::continueNextTurn))}));
}

void SlayFieldPanel::hideLegion(BattleLegion& unit) {
    host::Widget node = unit.rootNode();
    node.setOpacity(255);
    // Hide follows the fade because playRecord goes by isVisible, which opacity 0 alone would
    // leave true.
    node.runAction(host::actions::Sequence({host::actions::FadeOut(kFadeSeconds), host::actions::Hide(),
                                            host::actions::CallFunc(later(&SlayFieldPanel::continueNextTurn))}));
}

}  // namespace vestrano
