// One attack step of full teams on the battlefield units: nine attackers, each striking every
// cell of the other side, against nine targets that each take the blow, eight figures a unit.
//
//   AttackStep/<m>  every attacker's skill shows 9 x m hit effects (a hit schedule of 9 m
//                   entries) besides its own, foot and text effects; the step runs the queues
//                   (shield, skill, anger, shield; wait, hurt, debuff cleanup, anger), the
//                   effects and every figure report on the virtual clock until all have ended.
//                   Counters: scene effects made per step, and the container's nodes after the
//                   step less those of the units and the effects they keep (0: every scene
//                   effect has left).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "object_system.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/debuff_database.h"
#include "vestrano/features/battle/effect_database.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/features/battle/battle_unit.h"
#include "vestrano/features/battle/battle_soldier.h"
#include "vestrano/features/battle/decorate_name.h"
#include "vestrano/ui/game_controller.h"

namespace {

namespace fs = std::filesystem;
using namespace vestrano;

class Field : public LegionField {
public:
    void onElementStarted() override { ++running; }
    void onElementDone() override { --running; }
    void updateHealth(double, double, bool, std::int64_t, int) override {}
    void updatePower(double, bool, std::int64_t, int) override {}
    void updateBuffState(std::int64_t, bool, int, std::int64_t, bool) override {}
    void updateLegionPosition(BattleLegion& unit, bool, int newPos) override { unit.legionPos = newPos; }
    host::Point getPositionByPos(bool left, int cell) const override {
        return {(left ? 100.0 : 600.0) + 60 * (cell / 3), 100.0 + 60 * (cell % 3)};
    }
    host::Point getTargetPosition(bool left, int offset) const override { return getPositionByPos(left, offset % 9); }
    int getTargetPosIndex(int offset) const override { return offset % 9; }
    int getDefenderCount() const override { return 9; }
    std::map<std::string, UnitStatus> getAttackerIndexSet() const override { return attackers; }

    int running = 0;
    std::map<std::string, UnitStatus> attackers;
};

fs::path pack(int m) {
    fs::path dir = fs::temp_directory_path() / ("legion_bench_" + std::to_string(getpid()) + "_" + std::to_string(m));
    fs::create_directories(dir / "data" / "local");
    auto put = [&](const char* name, const std::string& text) { std::ofstream(dir / "data" / name) << text; };
    put("global.dat", "globals\nId\tKey\tValue\n");
    put("monsters.dat", "monsters\nId\tName\tQuality\tSoldier\tGod\tGodUrl\tURL\n20001\tBandit\tpurple\t1\t0\t\t\n");
    put("role.dat", "heroes\nId\tName\tSoldier\tGod\tGodUrl\tQuantity\tUrl\n");
    put("soldier.dat", "troops\nSoldier\tLevel\tSoldierModel\tTitle\n1\t3\tarmy/13_1\tSword\n");
    put("godoffset.dat", "offsets\nId\tLeft\tRight\n");
    put("fightactive.dat", "timing\ngod\tsoldier\tlevel\tforward\topposite\tattacksk0\teffectsk0\tsoundsk0\thurtsk0\t"
                           "postAttackDelay\tattackName\n0\t1\t3\t0\t1\t0\t2\t2\t5\t0\tattack\n");
    std::string schedule = "spark*";
    for (int i = 0; i < 9 * m; ++i) schedule += std::to_string(i % 9) + ":" + std::to_string(i % 4) + ";";
    put("fightEffect.dat",
        "effects\nSoldier\tSkill\tSelfEffect\tSelfDescr\tSelfSound\tSoundDelay\tSelfFixX\tSelfFixY\tHitEffect\tHitDescr\t"
        "HitSound\tSoundDelay2\tHitFixX\tHitFixY\tFootEffect\tFootDescr\tFootSound\tSoundDelay3\tFootFixX\tFootFixY\t"
        "EnemyFoot\tEnemyFootDescr\tEnemyFootSound\tSoundDelay4\tEnemyFootFixX\tEnemyFootFixY\tBuffEffect\tBuffFixX\t"
        "BuffFixY\tEnemyBuffEffect\tEnemyBuffFixX\tEnemyBuffFixY\tBuffDelay\tSkillText\n"
        "1\t0\tslash\t0\tNA\t0\t10\t0\t" + schedule + "\t0\tNA\t0\t5\t0\tdust\t0\tNA\t0\t0\t0\tcrack\t0\tNA\t0\t0\t0\t"
        "NA\t0\t0\tNA\t0\t0\t0\ttxt\n");
    put("local/debuffconf.dat",
        "debuffs\nDebffMask\tDebuffDescription\tDebuffresourcePath\tDebuffResourceType\tDebuffFixX\tDebuffFixY\tResource2\t"
        "ResText\tResTextColor\n2\tstun\tstun_fx\t1\t0\t30\t\t\t\n");
    return dir;
}

int countBelow(const host::Widget& w) {
    int n = 0;
    for (const host::Widget& c : w.getChildren()) n += 1 + countBelow(c);
    return n;
}

void AttackStep(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    const fs::path dir = pack(m);
    {
        bench::ObjectSystem sys(dir);
        GameController::load();
        CoreBattle::load();
        BattleDatabase::load();
        BattleEffectDatabase::load();
        DebuffDatabase::load();
        host::WidgetPtr containerOwner = host::Widget::create(host::WidgetKind::Node, "node_container");
        host::Widget container(containerOwner);
        auto field = std::make_shared<Field>();
        std::vector<std::shared_ptr<BattleLegion>> home, away;
        for (bool left : {true, false})
            for (int cell = 0; cell < 9; ++cell) {
                auto unit = BattleLegion::create();
                unit->init(left);
                DecorateLegion::decorateLegionWithName(*unit, left, 20001);
                unit->roleId = 20001;
                unit->soldierType = 1;
                unit->legionPos = cell;
                unit->teamData.roleHealth = unit->unitStatus.heroHealth = 1e6;
                unit->initSoldiers(3, !left);
                unit->rootNode().setPosition(field->getPositionByPos(left, cell));
                DecorateLegion::decorateLegionWithHealth(*unit, left, 20001);
                container.addChild(unit->rootNode(), (cell % 3 + 1) * 100);
                (left ? home : away).push_back(unit);
            }
        const int own = countBelow(container);
        UnitStatus blow;
        blow.heroHealth = 1e6;  // every figure reels, none falls, so each step is the same
        blow.hurtVal = -1;
        blow.realHurtVal = -1;
        blow.power = 400;
        int left = 0;
        for (auto _ : state) {
            for (auto& a : home) {
                field->attackers = {{std::to_string(a->legionPos), blow}};
                a->appendCmd(LegionCommand::create(LegionCmdType::REMOVEBUFF, "rehurt"));
                a->appendCmd(LegionCommand::create(LegionCmdType::SKILL, "skill0,0"));
                a->appendCmd(LegionCommand::create(LegionCmdType::ANGER, "anger"));
                a->appendCmd(LegionCommand::create(LegionCmdType::BUFF, "rehurt"));
            }
            for (auto& d : away) {
                d->copyStatus(false, blow, 1);
                d->unitStatus.heroState = 2;
                d->setHitInfo(1, 0);
                d->appendCmd(LegionCommand::create(LegionCmdType::DELAY, "delay", host::actions::DelayTime(0.5)));
                d->appendCmd(LegionCommand::create(LegionCmdType::HURT, "hurt"));
                d->appendCmd(LegionCommand::create(LegionCmdType::REMOVEDEBUFF, "remove debuf"));
                d->appendCmd(LegionCommand::create(LegionCmdType::ANGER, "anger"));
            }
            for (auto& a : home) a->startPump(field);
            for (auto& d : away) d->startPump(field);
            sys.host.advance(2.5);  // the last hit waits 3 units and plays 1 s
            if (field->running != 0) state.SkipWithError("a unit did not finish its part of the step");
        }
        // Left over: what the units keep, the glows of all eighteen (two effects each), the
        // attackers' shields and the targets' debuff marks: 36 + 9 + 9.
        left = countBelow(container) - own - 54;
        // Each attacker: its own and foot effects, a text over each of the nine targets and its
        // hits; each target: the foot effect of the blow and its damage number.
        state.counters["scene_effects"] = 9.0 * (2 + 9 + 9 * m) + 9 * 2;
        state.counters["nodes_left"] = left;
        for (auto& u : home) u->purge();
        for (auto& u : away) u->purge();
        container.removeAllChildren();
        vestrano::tearDownSystem();
    }
    fs::remove_all(dir);
}
BENCHMARK(AttackStep)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
