// The guild dungeon's lists at 10, 100 and 1,000 rows: the map redrawn over as many chapters of
// ten stages (every chapter's progress and light from the one index of the stage table), the
// damage milestones opened over as many milestones, and the shop opened over as many goods.
// A frame is 25 ms; 100 of each must fit well inside one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild/dungeon_hurt_screen.h"
#include "vestrano/features/guild/dungeon_map_screen.h"
#include "vestrano/features/guild/dungeon_rules.h"
#include "vestrano/features/guild/dungeon_shop_screen.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/guild_dungeon_data.h"
#include "vestrano/state/guild_dungeon_shop_data.h"
#include "vestrano/state/player_core_data.h"

namespace {

namespace fs = std::filesystem;

// The dungeon's tables of `rows` rows over the sample pack, removed with the object: `rows`
// chapters of ten stages, `rows` milestones and `rows` goods.
struct Pack {
    // The streams are locals, so all three tables are flushed and closed when the constructor
    // returns, before a Dungeon built on this pack boots and can read them.
    explicit Pack(int rows) {
        // The process id and the row count in the name keep two runs, or two sizes within one run,
        // from writing to the same directory.
        dir = fs::temp_directory_path() / ("guild_dungeon_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rows));
        fs::create_directories(dir / "data");
        std::ofstream stages(dir / "data" / "legionduplicatebattles.dat");
        stages << "stages\nId\tBattle\tBattleName\tBoss\tPos0\tPos1\tPos2\tPos3\tPos4\tPos5\tPos6\tPos7\tPos8\n";
        // Stage ids run on across the chapters instead of restarting: chapter c holds ids (c - 1)
        // * 10 + 1 to c * 10, so chapter 3 holds 21 to 30.
        for (int c = 1, id = 1; c <= rows; ++c)
            for (int s = 0; s < 10; ++s, ++id) stages << id << "\t" << c << "\tStage " << id << "\t1001\t1001\t0\t0\t1002\t0\t0\t0\t0\t0\n";
        std::ofstream milestones(dir / "data" / "legionduplicatehurtreward.dat");
        milestones << "milestones\nId\tHurt\tAward1\n";
        for (int i = 1; i <= rows; ++i) milestones << i << "\t" << i * 1000 << "\tuser.gold:" << i << "\n";
        std::ofstream goods(dir / "data" / "legionduplicateshop.dat");
        goods << "goods\nId\tAward1\tPrice\tHearts\tLegionLvLimit\n";
        // Row 7, for example, sells two of material 1001 at price 17 with a limit of 3; even rows
        // sell material 42, and prices cycle through 10 to 59.
        for (int i = 1; i <= rows; ++i) goods << i << "\tmaterial." << (i % 2 ? 1001 : 42) << ":2\t" << 10 + i % 50 << "\t2\t" << i % 4 << "\n";
    }
    ~Pack() {
        // The error_code overload reports a failed removal through ec, where the plain one would
        // throw out of a destructor and end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// The booted system over a pack's tables, with the player's progress set. Declare it after its
// Pack: locals are destroyed in reverse, so the system is torn down before the table files are
// deleted. The destructor's body also runs before the host member is destroyed, so tearDownSystem
// still has a live host.
struct Dungeon {
    explicit Dungeon(const Pack& pack, int rows) : host(options(pack)) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        vestrano::PlayerCoreData::setHeart(5);
        vestrano::Json hurtGot = vestrano::Json::object(), goods = vestrano::Json::object();
        // No milestone is marked as taken, and every third good starts with a count of 1.
        for (int i = 1; i <= rows; ++i) {
            hurtGot[std::to_string(i)] = 0;
            goods[std::to_string(i)] = i % 3 == 0 ? 1 : 0;
        }
        // Half the chapters cleared, none of their chests claimed.
        vestrano::LegionDuplicateData::setLegionDuplicateData(
            {{"progress", rows * 5 + 3},
             {"legion_duplicate", {{"count", 0}, {"hurt", rows * 500}, {"hurt_got", hurtGot}, {"pass_got", vestrano::Json::object()}}}});
        vestrano::LegionDuplicateShopData::setLegionDuplicateShopData({{"legion_duplicat_shop", {{"count", 0}, {"goods", goods}}}});
    }
    ~Dungeon() { vestrano::tearDownSystem(); }
    // Static because it runs in the initializer of host, before any member exists.
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    void close(const char* screen) {
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_GuildDungeonMapRedraw(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Dungeon dungeon(pack, rows);
    vestrano::requireModule(vestrano::LegionDuplicateMainPanel::kModulePath);
    vestrano::LegionDuplicateMainPanel::show();
    // Guards against timing the sample pack's own table. After SkipWithError the loop below runs
    // no iterations, so no return is needed.
    if (vestrano::dungeon::StageIndex::current().chapterCount() != rows) state.SkipWithError("the stage table is not the bench's");
    for (auto _ : state) {
        vestrano::LegionDuplicateMainPanel::update();
        // The chapter list is computed here on top of the redraw, and both count in the measured
        // time; DoNotOptimize keeps the otherwise unused result from being dropped.
        benchmark::DoNotOptimize(vestrano::dungeon::mapChapters(vestrano::dungeon::StageIndex::current(),
                                                                vestrano::LegionDuplicateData::getLegionDuplicateData()));
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GuildDungeonMapRedraw)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GuildDungeonMilestonesOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Dungeon dungeon(pack, rows);
    vestrano::requireModule(vestrano::LegionDuplicateHurtPanel::kModulePath);
    for (auto _ : state) {
        vestrano::LegionDuplicateHurtPanel::open(1);
        dungeon.host.advance(0.05);
        // Only the opening and its 0.05 s of host time are measured. The close is left out, yet
        // must happen on each pass so that the next one opens the screen afresh.
        state.PauseTiming();
        dungeon.close(vestrano::LegionDuplicateHurtPanel::kScreenName);
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GuildDungeonMilestonesOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_GuildDungeonShopOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Dungeon dungeon(pack, rows);
    vestrano::requireModule(vestrano::LegionShopPanel::kModulePath);
    for (auto _ : state) {
        vestrano::LegionShopPanel::show();
        dungeon.host.advance(0.05);
        state.PauseTiming();
        dungeon.close(vestrano::LegionShopPanel::kScreenName);
        state.ResumeTiming();
    }
    // Gives the fitted complexity its n, the number of goods.
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GuildDungeonShopOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
