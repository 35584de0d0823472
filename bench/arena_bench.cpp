// The arena at 10, 100 and 1,000 rows of its tables: the main screen opened (the level table
// read once per opening) and closed again; the level display catching up 1, 10 and 100 levels,
// one stage a level of one second each (the time is what the stages cost, per stage, with the
// frames between them); and the reward band of the last rank looked up over 10, 100 and 1,000
// bands. The screen opens and each stage starts within one 25 ms frame at 100 rows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/arena/arena_rules.h"
#include "vestrano/features/arena/arena_screen.h"
#include "vestrano/features/arena/arena_manager.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/game_data.h"

namespace {

using vestrano::Json;

host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

// The pack with its arena tables replaced: `levels` levels of 100 experience each, `bands`
// reward bands of ten ranks each.
class ArenaTables {
public:
    ArenaTables(host::headless::HeadlessHost& host, std::int64_t levels, std::int64_t bands)
        : dir_(std::filesystem::temp_directory_path() / ("vestrano-arena-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_ / "data");
        std::ofstream level(dir_ / "data" / "ranklevel.dat");
        level << "arena levels\nId\tXp\tHonorByTime\n";
        for (std::int64_t l = 1; l <= levels; ++l) level << l << '\t' << l * 100 << '\t' << l * 10 << '\n';
        std::ofstream band(dir_ / "data" / "rankreward.dat");
        band << "arena rewards\nId\tUpSection\tDownSection\tCashReward\tSoulReward\tRankexpReward\n";
        for (std::int64_t b = 0; b < bands; ++b) band << b + 1 << '\t' << b * 10 + 1 << '\t' << b * 10 + 10 << "\t100\t50\t10\n";
        level.close();
        band.close();
        host.files().setUpdateDir(dir_.string());
        vestrano::GameData::instance().purge();
    }
    ~ArenaTables() { std::filesystem::remove_all(dir_); }

private:
    std::filesystem::path dir_;
};

Json record(std::int64_t level) {
    return {{"buy", 0}, {"fight_count", 0}, {"honor_count", 1}, {"got", 1}, {"new_rank", 57}, {"level", level},
            {"xp", level * 100 - 50}};
}

void boot(host::headless::HeadlessHost& host) {
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::RankMgr::kModulePath);
    vestrano::requireModule(vestrano::RankMainPanel::kModulePath);
    host.player().mutableValues().level = 30;
}

void closeArena(host::headless::HeadlessHost& host) {
    vestrano::UiMan::hide(host.windows().findShown(vestrano::RankMainPanel::kScreenName));
    host.advance(0.1);
}

void BM_ArenaOpen(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    const ArenaTables tables(host, state.range(0), 10);
    vestrano::RankData::setMyData(record(state.range(0) / 2 + 1));
    for (auto _ : state) {
        vestrano::RankMainPanel::create();
        state.PauseTiming();
        closeArena(host);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_ArenaOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Per stage: the run from level 1 to 1 + `levels` over a table of `rows` levels (a rise past
// the table passes the levels without rows at once).
void BM_ArenaLevelCatchUp(benchmark::State& state) {
    const std::int64_t levels = state.range(0), rows = state.range(1);
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    const ArenaTables tables(host, rows, 10);
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::RankData::setMyData(record(1));
        vestrano::RankMainPanel::create();
        host.advance(0.1);
        vestrano::RankData::setMyData(record(1 + levels));
        state.ResumeTiming();
        vestrano::RankMainPanel::updateLeftPanel(true);
        host.advance(static_cast<double>(levels) + 1.5);
        state.PauseTiming();
        closeArena(host);
        state.ResumeTiming();
    }
    state.counters["stages"] = static_cast<double>(std::min(levels, rows) + 1);
    vestrano::tearDownSystem();
}
BENCHMARK(BM_ArenaLevelCatchUp)->ArgsProduct({{1, 10, 100}, {10, 100, 1000}})->Unit(benchmark::kMillisecond);

void BM_ArenaRewardBand(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    const ArenaTables tables(host, 10, state.range(0));
    const std::int64_t lastRank = state.range(0) * 10;
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::arena::rewardLine(lastRank));
    state.counters["bands"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_ArenaRewardBand)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
