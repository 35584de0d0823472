// The dragon-ball screen built with 7, 70 and 700 balls (every page at once, one clone of the
// model page each) and closed again; and one frame of the first wish's gold rain, its hundred
// coins on their curves. The screen must open within a 25 ms frame at 700 balls, the rain's
// frame take well under 1 ms of it (docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/widget_path.h"
#include "vestrano/state/dragon_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/dragon_balls/dragon_balls_screen.h"
#include "vestrano/features/dragon_balls/wish_data.h"
#include "vestrano/features/dragon_balls/wish_screen.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"

namespace {

namespace fs = std::filesystem;

// A ball table of `balls` rows over the sample pack, removed with the object.
struct BallPack {
    explicit BallPack(std::int64_t balls) {
        dir = fs::temp_directory_path() / ("dragon_bench_" + std::to_string(::getpid()) + "_" + std::to_string(balls));
        fs::create_directories(dir / "data");
        std::ofstream table(dir / "data" / "dragonball.dat");
        table << "balls\nId\tDesc\tOneStat\tAllStat\tNewReward\n";
        for (std::int64_t n = 1; n <= balls; ++n) {
            const bool summon = n % 7 == 0;
            table << n << "\tAttack +" << n << "\t" << (summon ? "" : "attack:" + std::to_string(n)) << "\tattack:" << n * 10
                  << "\t" << (summon ? "1" : "") << "\n";
        }
    }
    ~BallPack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

host::headless::Options pack(const fs::path& extra) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    if (!extra.empty()) options.assetDirs.push_back(extra.string());
    return options;
}

void closeShown(host::headless::HeadlessHost& host, const char* name) {
    vestrano::UiMan::hide(host.windows().findShown(name));
    host.advance(0.1);
}

void BM_DragonBallScreenOpen(benchmark::State& state) {
    const BallPack balls(state.range(0));
    host::headless::HeadlessHost host(pack(balls.dir));
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::DragonMainPanel::kModulePath);
    vestrano::DragonData::getData().light_num = state.range(0) / 2;
    for (auto _ : state) {
        vestrano::DragonMainPanel::open(vestrano::DRAGON_ENTER_TYPE::CITY);
        state.PauseTiming();
        closeShown(host, vestrano::DragonMainPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["balls"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_DragonBallScreenOpen)->Arg(7)->Arg(70)->Arg(700)->Unit(benchmark::kMillisecond);

void BM_DragonGoldRainFrame(benchmark::State& state) {
    host::headless::HeadlessHost host(pack({}));
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::DragonWishPanel::kModulePath);
    host.director().setAnimationInterval(vestrano::ScreenBase::kFrameSeconds);
    vestrano::requireModule(vestrano::DragonWishData::kModulePath);
    vestrano::WishRecord record;
    record.gold = 5000;
    vestrano::DragonWishData::setData(record);
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::DragonWishPanel::open();
        const host::Widget root = host.windows().findShown(vestrano::DragonWishPanel::kScreenName).getPanelObj().GetRawPanel();
        host.touch().tap(host.touch().find(root, "wish_btn"));  // the first wish: a hundred coins start
        state.ResumeTiming();
        host.advance(vestrano::ScreenBase::kFrameSeconds);
        state.PauseTiming();
        closeShown(host, vestrano::DragonWishPanel::kScreenName);
        state.ResumeTiming();
    }
    vestrano::tearDownSystem();
}
BENCHMARK(BM_DragonGoldRainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
