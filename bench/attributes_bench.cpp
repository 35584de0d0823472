// The hero attribute layers: a full update with fight force of every owned hero, each wearing
// six pieces with four gems, sets and dragon balls open and every hero's bond active.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "object_system.h"
#include "host/headless/objects.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/equip.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSlots[] = {"hat", "weapon", "belt", "armor", "shoes", "hufu"};

// A pack for `heroes` heroes: hero i's bond needs the origin of hero i + 1 (the last one's,
// hero 1's), so every bond is active.
struct Pack {
    explicit Pack(int heroes) {
        dir = fs::temp_directory_path() / ("attributes_bench_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(heroes));
        fs::create_directories(dir / "data");
        auto file = [&](const char* name) { return std::ofstream(dir / "data" / name); };
        file("global.dat") << "globals\nId\tKey\tValue\n";
        std::ofstream role = file("role.dat");
        role << "heroes\nId\tSoldier\tOriginId\tFateIdGroup\n";
        std::ofstream fate = file("fate.dat");
        fate << "bonds\nId\tFateRid\tStat\tDesc\n";
        for (int i = 1; i <= heroes; ++i) {
            role << i << "\t" << (i % 5 + 1) << "\t" << i << "\t" << i << "\n";
            fate << i << "\t" << (i % heroes + 1) << "\tattack:0.1,health:0.05\tA,B\n";
        }
        std::ofstream equips = file("equips.dat");
        equips << "equips\nId\tSlot\tShowLv\tBaseStat\tWashMod\tClassLimit\n";
        for (int k = 0; k < 6; ++k) equips << k + 1 << "\t" << kSlots[k] << "\t10\tattack:50\t1.1\t1,2,3,4,5\n";
        file("equipextrastat.dat") << "extra\nId\tAttack\tMagic\tHealth\tQuality\n1\t30\t20\t100\t3\n";
        file("gem.dat") << "gems\nId\tKey\tValue\n101\tattack\t10\n203\thealth\t40\n";
        file("godequip.dat") << "god\nId\tStat\tDesc\tColor\n1\tgodcritvalue:0.02,attack:0.01\ta,b\tw,w\n";
        for (const char* set : {"equipsuit.dat", "gemsuit.dat", "equiplvsuit.dat"})
            file(set) << "sets\nId\tNumberRequired\tIncreaseAttribute\n1\t2\tattack:10\n2\t6\tattack:20|defence:5\n"
                         "3\t60\tattack:40|defence:10\n";
        file("dragonball.dat") << "balls\nLit\tAllStat\n3\tattack:60|defence:40\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct System : bench::ObjectSystem {
    explicit System(const Pack& pack) : ObjectSystem(pack.dir) { vestrano::DragonData::getData().light_num = 3; }
};

void ownEquippedHeroes(System& s, int heroes) {
    host::headless::Fixture fx(s.host.objectStore());
    fx.gem(101, 1000000);
    fx.gem(203, 1000000);
    for (int i = 1; i <= heroes; ++i) {
        host::headless::Attributes base;
        base.attack = 100 + i % 50, base.defence = 50, base.mdefence = 40, base.health = 900;
        auto hero = fx.hero(i, "hero", base, 0, 30);
        for (int k = 0; k < 6; ++k) {
            const std::int64_t eid = 100000 + std::int64_t(i) * 10 + k;
            auto piece = fx.equipment(eid, k + 1, kSlots[k], 0, i);
            piece->SetAttrID(1);
            piece->SetGodID(k == 1 ? 1 : 0);
            piece->SetGodStar(3);
            for (int hole = 1; hole <= 4; ++hole) piece->setGemIdByPos(hole, hole % 2 ? 101 : 203);
            hero->setEquipIdByType(kSlots[k], eid);
        }
    }
}

// Every hero's seven layers, totals and fight force, and the player's total.
void BM_FullAttributeUpdate(benchmark::State& state) {
    const int heroes = int(state.range(0));
    Pack pack(heroes);
    System s(pack);
    ownEquippedHeroes(s, heroes);
    vestrano::PlayerCoreData::updatePlayerFightForce();
    for (auto _ : state) {
        vestrano::PlayerCoreData::updatePlayerFightForce({"all"});
        benchmark::DoNotOptimize(vestrano::PlayerCoreData::getPlayerFightForce());
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_FullAttributeUpdate)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

// A reply that changed one hero: that hero's base layer and fight force, then the player's
// total. The hero changed is a different one each round, and its level moved (a reply that
// levels a hero moves it in the ordered list).
void BM_OneHeroUpdate(benchmark::State& state) {
    const int heroes = int(state.range(0));
    Pack pack(heroes);
    System s(pack);
    ownEquippedHeroes(s, heroes);
    vestrano::PlayerCoreData::updatePlayerFightForce();
    std::int64_t rid = 0;
    for (auto _ : state) {
        rid = rid % heroes + 1;
        auto hero = vestrano::Role::findById(rid);
        hero->setLevel(hero->getLevel() % 90 + 1);
        vestrano::PlayerCoreData::updatePlayerFightForce({"base_origin"}, rid);
        benchmark::DoNotOptimize(vestrano::PlayerCoreData::getPlayerFightForce());
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_OneHeroUpdate)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
