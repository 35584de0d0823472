#pragma once
// Battlefield units against a fake field: small battle tables, a node container in the top
// view, and a field that answers the position and target questions and records every report.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/effects.h"
#include "vestrano/features/battle/battle_fixture.h"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battle_soldier.h"
#include "vestrano/features/battle/decorate_name.h"
#include "vestrano/features/battle/unit_commands.h"
#include "vestrano/runtime/basic.h"

namespace vestrano::testing {

class FakeField : public LegionField {
public:
    void onElementStarted() override { calls.push_back("started"); }
    void onElementDone() override {
        calls.push_back("done");
        if (onDone) onDone();
    }
    void updateHealth(double health, double change, bool left, std::int64_t roleId, int cell) override {
        calls.push_back(formatText("health %s %s %s %d %d", {health, change, left, roleId, cell}));
    }
    void updatePower(double power, bool left, std::int64_t roleId, int cell) override {
        calls.push_back(formatText("power %s %s %d %d", {power, left, roleId, cell}));
    }
    void updateBuffState(std::int64_t roleId, bool left, int cell, std::int64_t mask, bool add) override {
        calls.push_back(formatText("buff %d %s %d %d %s", {roleId, left, cell, mask, add}));
    }
    void updateLegionPosition(BattleLegion& unit, bool left, int newPos) override {
        calls.push_back(formatText("position %s %d", {left, newPos}));
        unit.legionPos = newPos;
    }
    // Left cells along x from 100, right cells from 500; 10 apart, rows 5 apart.
    host::Point getPositionByPos(bool left, int cell) const override {
        if (cell < 0 || cell > 8) return {0, 0};
        return {(left ? 100.0 : 500.0) + 10 * cell, 5.0 * cell};
    }
    host::Point getTargetPosition(bool left, int offset) const override {
        if (offset < 0 || offset >= int(targets.size())) return {0, 0};
        return getPositionByPos(left, targets[offset]);
    }
    int getTargetPosIndex(int offset) const override {
        return offset < 0 || offset >= int(targets.size()) ? 0 : targets[offset];
    }
    int getDefenderCount() const override { return int(targets.size()); }
    std::map<std::string, UnitStatus> getAttackerIndexSet() const override { return attackers; }

    // Calls that start with `prefix`.
    std::vector<std::string> of(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    std::vector<std::string> calls;
    std::vector<int> targets;
    std::map<std::string, UnitStatus> attackers;
    std::function<void()> onDone;
};

inline const char* kTimingHeader =
    "god\tsoldier\tlevel\tforward\topposite\tattacksk0\teffectsk0\tsoundsk0\thurtsk0\tpostAttackDelay\tattackName\t"
    "forward1\topposite1\tattacksk1\teffectsk1\tsoundsk1\thurtsk1\tpostAttackDelay1\tskillName1\t"
    "forward3\topposite3\tattacksk3\teffectsk3\tsoundsk3\thurtsk3\tpostAttackDelay3\tskillName3\t"
    "forward5\topposite5\tattacksk5\teffectsk5\tsoundsk5\thurtsk5\tpostAttackDelay5\tskillName5";

inline const char* kEffectHeader =
    "Soldier\tSkill\tSelfEffect\tSelfDescr\tSelfSound\tSoundDelay\tSelfFixX\tSelfFixY\t"
    "HitEffect\tHitDescr\tHitSound\tSoundDelay2\tHitFixX\tHitFixY\t"
    "FootEffect\tFootDescr\tFootSound\tSoundDelay3\tFootFixX\tFootFixY\t"
    "EnemyFoot\tEnemyFootDescr\tEnemyFootSound\tSoundDelay4\tEnemyFootFixX\tEnemyFootFixY\t"
    "BuffEffect\tBuffFixX\tBuffFixY\tEnemyBuffEffect\tEnemyBuffFixX\tEnemyBuffFixY\tBuffDelay\tSkillText";

inline const char* kDebuffHeader =
    "DebffMask\tDebuffDescription\tDebuffresourcePath\tDebuffResourceType\tDebuffFixX\tDebuffFixY\tResource2\t"
    "ResText\tResTextColor";

// One fightEffect.dat row of "NA" elements but for the given columns (by header name).
std::string effectRow(int soldier, int skill, const std::map<std::string, std::string>& cells);

class LegionTest : public BattleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Unit {
        bool home = true;
        std::int64_t roleId = 7;
        int soldierType = 1;
        int god = 0;
        double health = 800;
        double power = 0;
        int cell = 4;
        std::int64_t rank = 3;
    };
    // A unit set up as the field sets one up: plate, soldiers, place, bars, container.
    std::shared_ptr<BattleLegion> makeUnit(const Unit& u);
    // A status after a blow.
    static UnitStatus status(double health, double hurt, double power = 0, double state = 0);
    // The unit's figures (their host nodes), in formation order.
    static std::vector<host::Widget> figures(const BattleLegion& unit);
    // Ends every running figure animation now.
    void finishFigures(const BattleLegion& unit);
    // Nodes under the container, the container not counted.
    [[nodiscard]] int nodeCount() const;
    // Children of the container that are skill effects showing `name`.
    [[nodiscard]] std::vector<host::Widget> sceneEffects(const std::string& name) const;
    void timing(const std::string& rows) { table("fightactive.dat", kTimingHeader, rows); }
    void effects(const std::string& rows) { table("fightEffect.dat", kEffectHeader, rows); }
    void debuffs(const std::string& rows) { table("local/debuffconf.dat", kDebuffHeader, rows); }

    host::WidgetPtr containerOwner = host::Widget::create(host::WidgetKind::Node, "node_container");
    host::Widget container{containerOwner};
    std::shared_ptr<FakeField> field = std::make_shared<FakeField>();
    std::vector<std::shared_ptr<BattleLegion>> units;
};

}  // namespace vestrano::testing
