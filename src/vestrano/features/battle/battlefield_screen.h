#pragma once
// The battlefield: two grids of three by three squares, the left for the report's attacking team
// and the right for the defending team, one unit on each filled square. The field replays a
// battle report round by round and turn by turn: each turn record is a dialogue line that waits
// for a tap, a unit appearing or leaving, or an attack whose commands it gives to the acting unit
// and the units it affects; the next turn starts once every unit it set moving has run its queue
// dry. At the end it hands over to the result screens (or back to the tutorial).
//
// The field is a screen ("battle-panel-vst", layer 1) the battle manager opens per battle; it
// answers the units' questions (LegionField) and the battle manager's (SlayFieldScreen). It
// carries the names strip, the side bars, the round counter, the white flash, the shake, the
// skill splash, the dialogue screen, the speed, effects and skip buttons and the hero tip.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/widget.h"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battle_enums.h"
#include "vestrano/features/battle/unit_field.h"
#include "vestrano/features/battle/unit_tip.h"
#include "vestrano/ui/screen.h"

namespace vestrano {

// The battlefield's module: it keeps nothing between battles but the load its screens hang on.
struct SlayFieldModule {
    static constexpr const char* kModulePath = "vestrano/battle/panel/slay_field_panel";
};

class SlayFieldPanel final : public Screen<SlayFieldPanel, SlayFieldModule>,
                             public SlayFieldScreen,
                             public LegionField {
public:
    static constexpr const char* kModulePath = SlayFieldModule::kModulePath;
    static constexpr ScreenDecl kScreen{"battle-panel-vst", "panel/battle_scene_panel.json", "", "",
                                        ZUQ_SHOW::OUT_IN_SPECIAL1, 1, ZUQ_HIDE::HIDE_NORMAL};
    static void load();
    static void destroy();

    // Delays of the playback, in seconds.
    static constexpr double kStartDelay = 0.5;
    static constexpr double kEndDelay = 1.0;
    static constexpr double kFadeSeconds = 0.6;
    static constexpr double kSplashSeconds = 1.1;
    static constexpr double kSplashGap = 0.1;
    // The key the chosen play speed is kept under between battles.
    static constexpr const char* kSpeedModeKey = "slayFieldSpeedMode";
    // Touch tags of the squares (left 2000 + cell, right 2100 + cell) and of the open tip.
    static constexpr int kSquareTag = 2000;
    static constexpr int kTipTag = 31000;
    static constexpr int kTipZOrder = 2000;

    // A battlefield with this battle's skip rule and origin, shown on layer 1.
    SlayFieldPanel(int jumpType, int from) : skipType(jumpType), fromPlace(from) {}
    ~SlayFieldPanel() override;

    // ---- SlayFieldScreen ----
    void playBattle(std::shared_ptr<BattleReport> report) override;
    [[nodiscard]] const BattleReport* battleReport() const override { return report.get(); }
    void endPlay() override { playerState = PLAYER_STATE::PAUSED; }
    void playAgain() override;
    void hidePanel() override { close(); }
    void continueNextTurn() override;
    [[nodiscard]] std::map<std::string, bool> getCurTurnDefPos() const override;
    [[nodiscard]] host::Point getPositionByPos(bool left, int cell) const override;
    [[nodiscard]] BattleLegion* getLegionByPos(bool left, int cell) const override;
    [[nodiscard]] BattleLegion* getLegionByRid(bool left, double heroId) const override;
    [[nodiscard]] bool isRoleDeadByRid(bool left, double heroId) const override;
    void setSkippable(int jumpType) { skipType = jumpType; }
    void setFromPlace(int from) { fromPlace = from; }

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
    void onClickPlaySpeed();
    void onClickEffectOn();
    // A tap on the skip button: the level gate, then the rule of the battle's jump type.
    void onClickIgnore();
    // A press on the square of that touch tag opens the tip of the unit standing there.
    void openTip(int tag);
    void closeTip();
    [[nodiscard]] HeroTip* heroTip() const { return tip_.get(); }
    [[nodiscard]] bool multiplePlaySpeed() const { return multipleSpeed_; }

    // ---- the field ----
    void initiateField(const std::map<int, SBattleTeam>& team, bool left);
    void clearField();
    // Square `index` of a grid; with the attack fix the square in front of it, towards the middle.
    [[nodiscard]] host::Point getPositionByIndex(int index, bool left, bool attackFix) const;
    [[nodiscard]] double getRoleLastAngerByPos(bool left, int cell) const;
    void updateEffectVisibility(bool visible);
    // The round counter: round 1 on reset, else the round in play.
    void updateRoundNum(bool reset);

    // A side bar's percent: `now` of `total`; 0 for a total of 0 or less.
    [[nodiscard]] static double barPercent(double now, double total);
    // The round counter: the limit shown after the round and the stars still held. Without both
    // star thresholds above 0 the limit is 15 and every star is held.
    struct RoundCounter {
        double limit = 15;
        int stars = 3;
    };
    [[nodiscard]] static RoundCounter roundCounter(int shownRound, double star3, double star2);
    // The background picture of a battle of that origin and battle id: the arena's and the
    // tutorial's own pictures, the "Background" cell of the campaign stage ("battles.dat") or of
    // the event battle ("activitybattle.dat"); empty keeps the layout's picture.
    [[nodiscard]] static std::string backgroundFor(int from, double battleId);
    static constexpr const char* kArenaBackground = "uires/ui_3rd/common/function/battle_scene/battle_bg_rank.jpg";
    static constexpr const char* kTutorialBackground = "uires/ui_3rd/common/function/battle_scene/battle_bg_2.jpg";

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

    // ---- screen effects ----
    void whiteScreenEffect(double delay);
    void shakeScreenEffect(double delay);
    // Starts the skill splash before `turn` when one applies; true when it did.
    bool playScreenEffect(const SSingleAtkInfo& turn);
    void showScreenEffect(const std::string& icon, const std::string& skillName, bool fromLeft);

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
    double squareWidth = 0;

    // The screen's root (timed start and end run on it) and the units' node container.
    [[nodiscard]] host::Widget rootNode() const { return root().widget(); }
    [[nodiscard]] host::Widget container() const { return nodeContainer; }

private:
    void onInit() override;
    void onShow() override;
    void onDestroy() override;
    void bindWidgets();
    void bindDialog();
    void bindSplash();
    void placeParts();
    void setUpControls();
    void setUpSquares();
    void chooseSpeedMode();
    void showSpeedPicture();
    void showEffectPicture();
    void showHeads();
    [[nodiscard]] std::shared_ptr<SlayFieldPanel> self();
    // A call of `fn` on this field while its screen lives.
    [[nodiscard]] std::function<void()> later(void (SlayFieldPanel::*fn)());
    void runLater(double seconds, void (SlayFieldPanel::*fn)());
    void endStep();
    void showTalk(STalks& talk);
    // What playing one record did: nothing (not playing), played nothing of it (no acting unit or
    // status), started a step, or showed a line of a record that has more to show or play.
    enum class Played { No, PassedOver, Started, Holding };
    Played playRecord(SSingleAtkInfo& turn);
    // Plays the record at the turn pointer and moves the pointer past it when it is through.
    Played playAtPointer();
    void playAttack();
    void startUnits(const StartList& list);
    // After a splash: the record at the turn pointer plays.
    void playAfterSplash();
    void resetSplash();
    void startScreenEffects(int soldierType, double skill);
    void runBar(const host::ui::LoadingBar& bar, double now, double total);
    // The unit that acts in `turn` with its status, when both are there.
    [[nodiscard]] BattleLegion* actingUnit(const SSingleAtkInfo& turn) const;
    [[nodiscard]] std::map<int, std::shared_ptr<BattleLegion>>& side(bool left) { return left ? home : away; }
    [[nodiscard]] const std::map<int, std::shared_ptr<BattleLegion>>& side(bool left) const {
        return left ? home : away;
    }
    void appendStatusEnding(BattleLegion& unit, const UnitStatus& status);
    void placeUnit(int cell, const SBattleTeam& team, bool left);

    host::Widget nodeContainer;
    std::optional<STalks> talkOnShow;
    bool roundTookTurn = false;  // the round just started has a record in play
    bool startingUnits = false;  // an attack step is starting its units
    bool multipleSpeed_ = false;
    std::shared_ptr<HeroTip> tip_;
    // Units a knock-back dropped from their map: still on the field until it is cleared.
    std::vector<std::shared_ptr<BattleLegion>> orphans;

    host::ui::ImageView bg_, white_, black_, skillBg_, dialog_, dialogRole_, arrow_, strip_;
    host::ui::ImageView leftHead_, rightHead_;
    host::ui::Label leftName_, rightName_, roundTx_, skillName_, dialogLabel_, talkName_;
    host::ui::LoadingBar leftBar_, rightBar_;
    host::ui::Node head_, grid_;
    host::ui::Button playBtn_, effectBtn_, skipBtn_;
    std::array<host::ui::ImageView, 3> stars_, roles_;
    std::array<host::ui::ImageView, 9> leftSquareImgs_, rightSquareImgs_;
};

}  // namespace vestrano
