#pragma once
// One unit on the battlefield while a battle report plays: one hero with his troop, drawn as up
// to eight soldier figures (one large figure in god form), with its name plate and bars.
//
// The unit runs the commands of its queue strictly one after the other. A command ends when its
// timed action ends or when every soldier has finished the animation it started; commands that
// wait for nothing end at once, inside the same call. Each `startPump` is answered by exactly
// one `onElementDone` to the field once the queue has run dry.
//
// The unit shows what the report says: it takes health, the change of health, power, the
// defence result, the state bits and the suck-blood value from its status and decides only how
// many figures fall, whether it glows with anger, which debuff marks it wears and whether it
// carries the reflect shield. Scene effects (skill, hit and foot effects, skill texts, damage
// numbers) go to the field's node container beside the unit and leave it when they have played.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/widget.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/battle_element.h"
#include "vestrano/features/battle/unit_commands.h"
#include "vestrano/features/battle/unit_field.h"

namespace vestrano {

class BattleSoldier;

class BattleLegion : public std::enable_shared_from_this<BattleLegion> {
public:
    static constexpr const char* kModulePath = "vestrano/battle/legion/battle_legion";
    static void load() {}  // units are made by the battlefield; no module state
    static constexpr int TAG_BUFF = 7000;
    // Where the unit's own effects (anger, shield) stand in `middle`.
    static constexpr host::Point kHeldEffectPlace{70, 100};

    // ---- life cycle and queue ----
    static std::shared_ptr<BattleLegion> create();
    // Builds the node tree; the field then sets roleId, health and power, the kinds, the cell and
    // the team record, and calls initSoldiers.
    void init(bool isHome);
    void appendCmd(std::unique_ptr<LegionCommand> cmd);
    // Purges every queued command and empties the queue.
    void cleanCmdQueue();
    void startPump(const std::shared_ptr<LegionField>& field);
    void pump();
    void onCmdDone();
    // Every soldier reports each finished animation here.
    void onCheckActionCompleted();
    void onHitBackDone(int newPos);
    void setPosition(host::Point pos);
    // The new unit time for every figure and for the anger and shield effects.
    void setAnimationUnitTime(double unitTime);
    // Gives up the held effects, the queue, the soldiers and the root.
    void purge();

    // ---- command bodies ----
    void startSkill(const std::string& skillname);
    void startHurt();
    void startDie();
    void openAnger();
    void doAddBuff(const std::string& name);
    void doRemoveBuff(const std::string& name);
    void doRemoveDebuff();

    // ---- status, anger, buffs ----
    void onDemise(const BattleSoldier& one);
    void putOnAnger();
    void endAnger(bool checkStatus);
    void checkAnger();
    void demonstrateDebuff();
    void removeDebuffs();
    void demonstrateBuffActivator();
    void checkSuckBlookEffect();
    void genDamageFly();
    void copyStatus(bool isAttackerForThisTurn, const UnitStatus& status, int extraSuccess);
    void updateInitStatus(double healthNow, double powerNow);
    void setHitInfo(int soldierTypeOfAttacker, int skill);
    void setCurrentTurn(const SSingleAtkInfo& turn) { currentTurn = turn; }
    void setMovingFlag(bool moving, int zOrder);
    // The god-form action, which nothing in the battle player plays: every figure plays the
    // skill of the hero's god model once; with `isMirror` each figure reports its end to
    // onMirrorActionCompleted instead of the queue.
    void doAction(int skill, bool isOverTurn, bool isMirror);
    void onMirrorActionCompleted(BattleSoldier& one);

    [[nodiscard]] std::int64_t getRank() const { return rank; }
    [[nodiscard]] std::int64_t getRoleId() const { return roleId; }
    [[nodiscard]] int getGodType() const { return godType; }
    [[nodiscard]] int getSoldierType() const { return soldierType; }
    [[nodiscard]] double getCurrentHealthPoint() const { return unitStatus.heroHealth; }
    [[nodiscard]] double getCurrentPowerPoint() const { return unitStatus.power; }
    [[nodiscard]] double getLastPowerPoint() const { return lastUnitStatus.power; }
    [[nodiscard]] double getDefState() const { return unitStatus.defState; }
    [[nodiscard]] int getAtkPos() const { return currentTurn.atkPos; }
    [[nodiscard]] double getAtkSkill() const { return currentTurn.skillID; }
    [[nodiscard]] int getFirstDefPos() const;
    // The debuff bits 1..31 of the status's state word (the word read as an unsigned 32-bit
    // value; bit 0 is not a debuff).
    [[nodiscard]] std::uint32_t debuffBits() const;

    // ---- soldiers ----
    void populateSoldiers(int maxN, bool flip);
    void initSoldiers(std::int64_t soldierRank, bool isOverturn);
    static void sortSoldiersByWhy(const std::vector<std::shared_ptr<BattleSoldier>>& soldiers, bool flip);
    void flipSoldiers(bool overTurn);

    // ---- effects and bars ----
    void addEffect(const host::Widget& effect, bool always);
    void genEffectText(int zOrder, host::Point position, const std::string& effectName, double effectDelay);
    void genHitEffect(int zOrder, host::Point posi, bool overTurn, const std::string& effectName, bool descr,
                      double delay);
    void scheduleEffectSound(const std::optional<HitElement>& conf, double delay);
    void manifestAgressiveAttackEffect();
    void deployHitEffect();
    void demonstrateHurtEffect();
    void updateHealthBar();
    void updateAngerBar();
    void runHealthBarToPercent(double time, double percent);
    void runAngerBarToPercent(double time, double percent);
    void setAngerVisible(bool visible);
    void setShieldVisible(bool visible);
    void fireHealthUpdated();

    // One entry of a hit schedule ("cell:units"), or none (logged) when it is not two whole
    // numbers joined by ":" or the cell is outside 0..8.
    struct Strike {
        int cell = 0;
        int units = 0;
    };
    static std::optional<Strike> readStrike(std::string_view entry);
    // The entries of a schedule, each ended by ";"; the text after the last ";" is none.
    static std::vector<Strike> readSchedule(std::string_view schedule);

    // ---- nodes ----
    host::WidgetPtr root;       // the unit holds its root until purge; the field adds it to its container
    host::Widget baseLayer;
    host::Widget overBg;
    host::Widget bg;
    host::Widget middle;
    host::WidgetPtr powEffect;  // held while shown
    host::WidgetPtr powerTop;
    host::WidgetPtr shieldEffect;
    host::Widget healthBar;
    host::Widget healthBarBg;
    host::Widget angerBar;
    host::Widget angerBarBg;

    // ---- state ----
    std::int64_t roleId = 0;
    std::int64_t rank = 0;
    UnitStatus unitStatus;
    UnitStatus lastUnitStatus;
    SBattleTeam teamData;
    std::vector<std::shared_ptr<BattleSoldier>> soldier;
    int soldierType = 0;
    int godType = 0;
    int legionPos = 0;
    bool isHome = false;
    bool isNowFlipped = true;
    int assaultType = 0;
    int assaultSkillSel = 0;
    SSingleAtkInfo currentTurn;
    bool isAttackerForNow = false;
    int extraSuccessFlag = 0;
    bool isMovingAtk = false;
    int effectZOrder = 0;
    std::deque<std::unique_ptr<LegionCommand>> cmdQueue;
    int actionCount = 0;
    std::weak_ptr<LegionField> slayField;
    LegionCmdType preActType = LegionCmdType::DELAY;
    bool skillToSelf = false;
    bool skillCastToOpp = true;
    double forwardValue = 0;
    int skillSel = 0;
    bool isDead = false;

    // The root while the unit has one (a weak handle).
    [[nodiscard]] host::Widget rootNode() const { return host::Widget(root); }
    // The completion hook the soldiers report through.
    [[nodiscard]] std::function<void()> completionHook();
    // A call of `fn` on this unit while it lives.
    [[nodiscard]] std::function<void()> later(void (BattleLegion::*fn)());

private:
    // The end of the queue: facing back, power report, done.
    void finishPart();
    // A held effect of the anger or the shield, made in `middle`.
    host::WidgetPtr makeHeldEffect(const char* name, int z);
    static void giveUp(host::WidgetPtr& effect);
    // A skill effect in the field's node container that leaves it once it has played.
    host::Widget showSceneEffect(const std::string& name, bool flag, double delay, int z, bool mirror, host::Point at,
                                 bool always);
    // A scene effect of the table, standing at the unit's place plus `offset`.
    host::Widget sceneEffect(const HitElement& conf, double delay, int z, bool mirror, host::Point offset);
    [[nodiscard]] host::Point place() const;
    [[nodiscard]] std::shared_ptr<LegionField> field() const { return slayField.lock(); }
    [[nodiscard]] UnitAction unitAction(int skill) const;
    // Ends a soldier-counted command at once when the unit has no soldiers.
    void endIfNoSoldiers();

    bool pumping_ = false;
    bool pumpAgain_ = false;
};

}  // namespace vestrano
