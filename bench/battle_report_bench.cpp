// Reading a battle report into its replay records against the bare JSON parse of the same
// text, and the timing-table lookups the battle player makes for every unit action.
//
//   ReportFillData/<rounds>  BattleReport::fillData: parse, then the records (full 9 v 9 teams,
//                            six turns a round, every turn with its status arrays)
//   ReportJsonParse/<rounds> json::decode of the same text alone: the baseline
//   TimingLookup/<rows>      BattleDatabase::getHitDelay for random units, over tables of
//                            16, 160 and 1 600 rows
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

#include "host/headless/headless_host.h"
#include "vestrano/features/battle/battle_database.h"
#include "vestrano/features/battle/battle_report.h"
#include "vestrano/features/battle/core_battle.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/json.h"

namespace {

namespace fs = std::filesystem;
using vestrano::Json;

// Measures how fast a battle report's text becomes replay records, how much of that is plain JSON
// parsing, and what one timing lookup costs. The reports are generated from a fixed seed, so both
// report benchmarks get the same text for the same round count and their times can be compared
// directly. The lookup benchmark writes its own small pack to a temporary directory, loads the
// battle modules over it and then queries a prepared set of unit actions.
Json status(std::mt19937& rng) {
    std::uniform_int_distribution<int> d(-900, 0);
    // Each use of d draws again, so the third value (3100 to 4000) is independent of the fourth
    // (-900 to 0).
    return Json::array({std::uniform_int_distribution<int>(0, 3)(rng) * 2, -1, 4000 + d(rng), d(rng), 200, 3, d(rng), 0});
}

std::string reportText(int rounds) {
    std::mt19937 rng(11);
    Json team = Json::object();
    // Cells are keyed "0" to "8" while the ids run from 1 to 9. Nine units of 9000 health make the
    // 81000 given as each side's team health, so change the two together.
    for (int c = 0; c < 9; ++c)
        team[std::to_string(c)] = {{"id", c + 1},     {"level", 60},  {"soldier_level", 3}, {"power", 200},
                                   {"health", 9000}, {"blood", 9000}, {"skill", 3},         {"awake", 0}};
    Json r = {{"success", 1}, {"over_rounds", 0}, {"atk_name", "Player"}, {"atk_team_health", 81000},
              {"def_headpic", 1003}, {"def_team_health", 81000}, {"battleId", 7}, {"atk_team", team},
              {"def_team", team}, {"rounds", Json::array()}};
    for (int n = 0; n < rounds; ++n) {
        Json turns = Json::array();
        for (int t = 0; t < 6; ++t) {
            Json targets = Json::array();
            Json defStatus = Json::object();
            // A turn hits 1 + t % 3 targets, so the six turns of a round hit 1, 2, 3, 1, 2, 3:
            // twelve target statuses, and six more for the attackers.
            for (int k = 0; k <= t % 3; ++k) {
                // Consecutive cells wrap past 8: n = 4, t = 5 gives 0, 1, 2. At most three follow
                // each other, so no cell repeats within a turn and no status overwrites another.
                int cell = (n + t + k) % 9;
                targets.push_back(cell);
                defStatus[std::to_string(cell)] = status(rng);
            }
            turns.push_back({{"atk", t % 2}, {"atk_pos", (n + t) % 9}, {"skill", t % 4}, {"isself", 0},
                             {"def_pos", targets}, {"atk_status", {{std::to_string((n + t) % 9), status(rng)}}},
                             {"def_status", defStatus}, {"bomb", 0}, {"atk_succ", 1}, {"def_succ", 1}});
        }
        r["rounds"].push_back(turns);
    }
    return r.dump();
}

void ReportFillData(benchmark::State& state) {
    const std::string text = reportText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The report is built and destroyed inside the loop, so freeing its records counts too,
        // just as freeing the parsed value does in the baseline.
        vestrano::BattleReport r = vestrano::BattleReport::fillData(text, 999);
        benchmark::DoNotOptimize(r.rounds.data());
    }
    // Throughput is per byte of report text, which makes the two benchmarks comparable across
    // sizes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReportFillData)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void ReportJsonParse(benchmark::State& state) {
    const std::string text = reportText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Json j = vestrano::json::decode(text);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReportJsonParse)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

// A pack with a timing table of `rows` rows: troop kinds 1 .. rows/16 x levels 1 .. 16.
fs::path timingPack(int rows) {
    fs::path dir = fs::temp_directory_path() / ("battle_bench_" + std::to_string(getpid()) + "_" + std::to_string(rows));
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "global.dat") << "globals\nId\tKey\tValue\n1\tPlaySpeed\t0.1\n";
    std::ofstream out(dir / "data" / "fightactive.dat");
    out << "timing\ngod\tsoldier\tlevel\tforward\topposite\tattacksk0\teffectsk0\tsoundsk0\thurtsk0\tpostAttackDelay\tattackName\n";
    // Sixteen rows per troop kind, one for each level: i = 17 gives soldier 2, level 2. The stream
    // closes on return, before the caller starts a host on the directory.
    for (int i = 0; i < rows; ++i) out << "0\t" << i / 16 + 1 << "\t" << i % 16 + 1 << "\t3\t1\t2\t1\t1\t5\t3\tattack\n";
    return dir;
}

void TimingLookup(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const fs::path dir = timingPack(rows);
    {
        host::headless::Options options;
        options.assetDirs = {dir.string()};
        host::headless::HeadlessHost h(options);
        vestrano::GameData::load();
        vestrano::CoreBattle::load();
        vestrano::BattleDatabase::load();
        // Called once ahead of the loop, so whatever the first call has to set up stays out of the
        // lookup time.
        vestrano::BattleDatabase::sharedDb();
        std::mt19937 rng(3);
        // The kind range goes one past the table: 160 rows hold kinds 1 to 10 and the draw is 1 to
        // 11, so some lookups ask for a kind without rows.
        std::uniform_int_distribution<int> kind(1, rows / 16 + 1), level(1, 16), skill(0, 6);
        std::vector<vestrano::UnitAction> units;
        for (int i = 0; i < 1024; ++i) units.push_back({0, 1, level(rng), kind(rng), skill(rng)});
        std::size_t i = 0;
        // The actions are drawn beforehand to keep the random generator out of the time. The mask
        // wraps the index at 1024 and works only while the number of units is that power of two.
        for (auto _ : state) benchmark::DoNotOptimize(vestrano::BattleDatabase::getHitDelay(units[i++ & 1023]));
        vestrano::BattleDatabase::destroy();
        vestrano::CoreBattle::destroy();
    }
    // The inner block has ended, so the host reading from this directory is already gone.
    fs::remove_all(dir);
}
BENCHMARK(TimingLookup)->Arg(16)->Arg(160)->Arg(1600);

}  // namespace

// Defines main, which runs the benchmarks registered in the program; a second one linked in would
// be a duplicate definition.
BENCHMARK_MAIN();
