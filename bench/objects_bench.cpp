// Hot paths of the game objects: the ordered hero list (every city show, every chat send) and
// the first-row lookups in the hero tables.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "object_system.h"
#include "host/headless/objects.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/material.h"
#include "vestrano/state/role.h"

namespace {

namespace fs = std::filesystem;

// A pack with a role.dat of `rows` heroes in a temporary folder, removed with the object.
struct Pack {
    explicit Pack(int rows) {
        dir = fs::temp_directory_path() / ("objects_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rows));
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "global.dat") << "globals\nId\tKey\tValue\n";
        for (const char* set : {"equipsuit.dat", "gemsuit.dat", "equiplvsuit.dat"})
            std::ofstream(dir / "data" / set) << "sets\nId\tNumberRequired\tIncreaseAttribute\n";
        std::ofstream(dir / "data" / "dragonball.dat") << "balls\nLit\tAllStat\n";
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tOriginId\n";
        for (int i = 1; i <= rows; ++i)
            role << i << "\tROLE_NAME_" << i << "\tblue\t" << (i % 5 + 1) << "\thero/" << i << "_big.png\t" << i << "\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct System : bench::ObjectSystem {
    explicit System(const Pack& pack) : ObjectSystem(pack.dir) {}
};

// `heroes` owned heroes with fight forces (4 x attack) in no order.
void ownHeroes(System& s, int heroes) {
    host::headless::Fixture fx(s.host.objectStore());
    for (int i = 1; i <= heroes; ++i) {
        host::headless::Attributes base;
        base.attack = double((i * 7919) % 10007 + 1);
        fx.hero(i, "hero", base);
    }
}

// The list as callers get it while the heroes do not change.
void BM_RolesWithSortUnchanged(benchmark::State& state) {
    Pack pack(10);
    System s(pack);
    ownHeroes(s, int(state.range(0)));
    benchmark::DoNotOptimize(vestrano::Role::getRolesWithSort());
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::Role::getRolesWithSort());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RolesWithSortUnchanged)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// The list after every change: fight force of each hero and the sort.
void BM_RolesWithSortAfterAChange(benchmark::State& state) {
    Pack pack(10);
    System s(pack);
    ownHeroes(s, int(state.range(0)));
    for (auto _ : state) {
        vestrano::Role::heroesChanged();
        benchmark::DoNotOptimize(vestrano::Role::getRolesWithSort());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RolesWithSortAfterAChange)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// Role.getDataById over tables of 1k, 10k and 100k rows, ids spread over the table.
void BM_RoleGetDataById(benchmark::State& state) {
    const int rows = int(state.range(0));
    Pack pack(rows);
    System s(pack);
    int id = 1;
    benchmark::DoNotOptimize(vestrano::Role::getDataById(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vestrano::Role::getDataById(id));
        id = (id * 48271) % rows + 1;
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_RoleGetDataById)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity();

// For scale: the walk over the rows in file order that the index replaces.
void BM_RoleRowWalk(benchmark::State& state) {
    const int rows = int(state.range(0));
    Pack pack(rows);
    System s(pack);
    int id = 1;
    for (auto _ : state) {
        vestrano::RowPtr found;
        for (const vestrano::RowPtr& row : vestrano::GameData::instance().getArrayData("role.dat"))
            if (row->number("Id") == double(id)) {
                found = row;
                break;
            }
        benchmark::DoNotOptimize(found);
        id = (id * 48271) % rows + 1;
    }
}
BENCHMARK(BM_RoleRowWalk)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace
