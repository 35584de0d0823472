#pragma once
// The battlefield: two grids of three by three squares, the left for the report's attacking team
// and the right for the defending team, one unit on each filled square. The field replays a
// battle report round by round and turn by turn: each turn record is a dialogue line that waits
// for a tap, a unit appearing or leaving, or an attack whose commands it gives to the acting unit
// and the units it affects; the next turn starts once every unit it set moving has run its queue
// dry. At the end it hands over to the result screens (or back to the tutorial).
//
// The field answers the units' questions (LegionField) and the battle manager's (SlayFieldScreen).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/battle/battle_manager.h"
#include "vestrano/battle/enums.h"
#include "vestrano/battle/legion/legion_field.h"

namespace vestrano {

class SlayFieldPanel final : public SlayFieldScreen,
                             public LegionField,
                             public std::enable_shared_from_this<SlayFieldPanel> {
public:
    static constexpr const char* kModulePath = "vestrano/battle/panel/slay_field_panel";
    static void load() {}  // a field per battle, made by the battle manager; no module state

    // Delays of the playback, in seconds.
    static constexpr double kStartDelay = 0.5;
    static constexpr double kEndDelay = 1.0;
    static constexpr double kFadeSeconds = 0.6;

    static std::shared_ptr<SlayFieldPanel> create();
    ~SlayFieldPanel() override;

    // ---- SlayFieldScreen ----
    void setSkippable(int jumpType) override { skipType = jumpType; }
    void setFromPlace(int from) override { fromPlace = from; }
    void showThis(ZUQ_SHOW mode, int layer) override;
    void playBattle(std::shared_ptr<BattleReport> report) override;
    [[nodiscard]] const BattleReport* battleReport() const override { return report.get(); }
    void endPlay() override { playerState = PLAYER_STATE::PAUSED; }
    void playAgain() override;
    void hidePanel() override;
    void continueNextTurn() override;
    [[nodiscard]] std::map<std::string, bool> getCurTurnDefPos() const override;
    [[nodiscard]] host::Point getPositionByPos(bool left, int cell) const override;
    [[nodiscard]] BattleLegion* getLegionByPos(bool left, int cell) const override;
    [[nodiscard]] BattleLegion* getLegionByRid(bool left, double heroId) const override;
    [[nodiscard]] bool isRoleDeadByRid(bool left, double heroId) const override;

    // ---- LegionField ----
    void onElementStarted() override { ++activeCount; }
    void onElementDone() override;
    void updateHealth(double health, double change, bool left, std::int64_t roleId, int cell) override;
    void updatePower(double power, bool left, std::int64_t roleId, int cell) override;
    void updateBuffState(std::int64_t, bool, int, std::int64_t, bool) override {}  // the field shows no buff strip
    void updateLegionPosition(BattleLegion& unit, bool left, int newPos) override;
    [[nodiscard]] host::Point getTargetPosition(bool left, int offset) const override;
    [[nodiscard]] int getTargetPosIndex(int offset) const override;
    [[nodiscard]] int getDefenderCount() const override { return int(currentTurn.defPosVec.size()); }
    [[nodiscard]] std::map<std::string, UnitStatus> getAttackerIndexSet() const override {
        return currentTurn.atkStatus;
    }

    // ---- controls ----
    // A tap on the skip button: the level gate, then the rule of the battle's jump type.
    void onClickIgnore();

    // ---- the field ----
    void initiateField(const std::map<int, SBattleTeam>& team, bool left);
    void clearField();
    // Square `index` of a grid; with the attack fix the square in front of it, towards the middle.
    [[nodiscard]] host::Point getPositionByIndex(int index, bool left, bool attackFix) const;
    [[nodiscard]] double getRoleLastAngerByPos(bool left, int cell) const;
    void updateEffectVisibility(bool visible);

    // A side bar's percent: `now` of `total`; 0 for a total of 0 or less.
    [[nodiscard]] static double barPercent(double now, double total);
    // The round counter: the limit shown after the round and the stars still held. Without both
    // star thresholds above 0 the limit is 15 and every star is held.
    struct RoundCounter {
        double limit = 15;
        int stars = 3;
    };
    [[nodiscard]] static RoundCounter roundCounter(int shownRound, double star3, double star2);

    // ---- the driver ----
    void startOrOverBattle();
    bool playNextRound();
    void playRound(int round);
    bool playNextTurn();
    // Plays one record (its dialogue lines are marked shown on it); false when not playing.
    bool playTurn(SSingleAtkInfo& turn);
    void showLegion(BattleLegion& unit);
    void hideLegion(BattleLegion& unit);
    // A tap on the dialogue screen: the line goes and the playback goes on.
    void onDialogTap();
    // The dialogue line on show, if any.
    [[nodiscard]] const std::optional<STalks>& shownTalk() const { return talkOnShow; }

    // ---- the attack step ----
    struct AttackLead {
        double leadTime = -1;  // -1: no acting unit or status
        int soldierType = 0;
        double startDelay = 0;
    };
    using StartList = std::vector<std::shared_ptr<BattleLegion>>;
    AttackLead activateBattleAttackers(const SSingleAtkInfo& turn, StartList& list) { return activateAttackers(turn, list); }
    AttackLead activateAttackers(const SSingleAtkInfo& turn, StartList& list);
    void activateDefenders(const SSingleAtkInfo& turn, double leadTime, int soldierType, StartList& list,
                           double startDelay);
    void activateOneDefender(StartList& list, BattleLegion& unit, bool left, const UnitStatus& status, int soldierType,
                             double skill, double delay, double success, bool onCastingSide);

    // ---- state (read by tests and the screen) ----
    std::shared_ptr<BattleReport> report;
    BattleReport::Round currentRound;
    SSingleAtkInfo currentTurn;
    int nextRound = 0;
    int nextTurn = 0;
    int currentRoundDebug = -1;
    int activeCount = 0;
    PLAYER_STATE playerState = PLAYER_STATE::PAUSED;
    double homeHealth = 0, awayHealth = 0, homeNow = 0, awayNow = 0;
    int skipType = 0;
    int fromPlace = 0;
    // The units by cell.
    std::map<int, std::shared_ptr<BattleLegion>> home, away;
    // The squares of each grid relative to the grid panel (cells 0..8), the grid panel's place and
    // a square's width.
    std::vector<host::Point> leftSquares, rightSquares;
    host::Point gridPlace;
    double squareWidth = 110;

    // The screen's root (timed start and end run on it) and the units' node container.
    [[nodiscard]] host::Widget rootNode() const { return host::Widget(root); }
    [[nodiscard]] host::Widget container() const { return host::Widget(nodeContainer); }

private:
    SlayFieldPanel();
    // A call of `fn` on this field while it lives.
    [[nodiscard]] std::function<void()> later(void (SlayFieldPanel::*fn)());
    void runLater(double seconds, void (SlayFieldPanel::*fn)());
    void endStep();
    void showTalk(STalks& talk);
    // What playing one record did: nothing (not playing), played nothing of it (no acting unit or
    // status), started a step, or showed a line of a record that has more to show or play.
    enum class Played { No, PassedOver, Started, Holding };
    Played playRecord(SSingleAtkInfo& turn);
    void playAttack();
    void startUnits(const StartList& list);
    // The unit that acts in `turn` with its status, when both are there.
    [[nodiscard]] BattleLegion* actingUnit(const SSingleAtkInfo& turn) const;
    [[nodiscard]] std::map<int, std::shared_ptr<BattleLegion>>& side(bool left) { return left ? home : away; }
    [[nodiscard]] const std::map<int, std::shared_ptr<BattleLegion>>& side(bool left) const {
        return left ? home : away;
    }
    void appendStatusEnding(BattleLegion& unit, const UnitStatus& status);
    void placeUnit(int cell, const SBattleTeam& team, bool left);

    host::WidgetPtr root;
    host::WidgetPtr nodeContainer;
    std::optional<STalks> talkOnShow;
    bool roundTookTurn = false;  // the round just started has a record in play
    bool startingUnits = false;  // an attack step is starting its units
    // Units a knock-back dropped from their map: still on the field until it is cleared.
    std::vector<std::shared_ptr<BattleLegion>> orphans;
};

}  // namespace vestrano
