// The six-day sprint over 180, 1,800 and 18,000 targets and as many goods: an opening (the day
// pages and the shop built from the tables and the server's counts, the screen drawn on today's
// first page) and, on the largest, a day switch (the day column, the page's rows sorted and drawn,
// the dots). A frame is 25 ms; 1,800 must fit well inside one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/widget_path.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/events/events.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/user_data.h"

namespace {

namespace fs = std::filesystem;

// sixdaytarget.dat and timelimitshop.dat of `n` rows each over the sample pack, removed with the
// object: the targets spread over the six days and their three pages, the goods over the seven
// shop days, every other one with a shared stock.
struct Pack {
    explicit Pack(int n) {
        dir = fs::temp_directory_path() / ("growth_events_bench_" + std::to_string(::getpid()) + "_" + std::to_string(n));
        fs::create_directories(dir / "data");
        std::ofstream targets(dir / "data" / "sixdaytarget.dat");
        targets << "targets\nId\tDay\tPage\tTargetName\tConditionType\tTargetParam\tNewReward\tButtonInfo\n";
        for (int i = 1; i <= n; ++i)
            targets << i << "\t" << 1 + i % 6 << "\t" << 1 + (i / 6) % 3 << "\tTarget " << i << "\tKind" << i % 40 << "\t" << 10
                    << "\tuser.gold:100#material.6:2#user.cash:1\tGoto,0,ShopUI\n";
        std::ofstream goods(dir / "data" / "timelimitshop.dat");
        goods << "goods\nId\tType\tDay\tLimit\tPersonLimitNum\tPrice\tAward\n";
        for (int i = 1; i <= n; ++i) goods << i << "\t" << i % 2 << "\t" << 1 + i % 7 << "\t50\t3\t20\tmaterial.6:10\n";
        // The server's counts: every target with a status, every shared goods with its stock.
        vestrano::Json task = vestrano::Json::object(), world = vestrano::Json::object();
        for (int i = 1; i <= n; ++i) {
            task[std::to_string(i)] = i % 3;
            if (i % 2 == 1) world[std::to_string(i)] = 40;
        }
        data = vestrano::Json{{"six_day_period", 4}, {"shop_period", 4}, {"task", task}, {"world_shop", world},
                              {"world_buy_info", vestrano::Json::object()}, {"local_shop", vestrano::Json::object()}};
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    vestrano::Json data;
};

struct Sprint {
    explicit Sprint(const Pack& pack) : host(options(pack)) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        vestrano::requireModule(vestrano::SixDaysGrowPanel::kModulePath);
    }
    ~Sprint() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    host::Widget root() {
        return host.windows().findShown(vestrano::SixDaysGrowPanel::kScreenName).getPanelObj().GetRawPanel();
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(vestrano::SixDaysGrowPanel::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_SixDaysOpening(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Pack pack(n);
    Sprint sprint(pack);
    vestrano::SixDaysGrowPanel::open(pack.data, std::nullopt, std::nullopt);  // the tables read once
    if (!sprint.host.windows().findShown(vestrano::SixDaysGrowPanel::kScreenName)) state.SkipWithError("nothing opened");
    sprint.close();
    for (auto _ : state) {
        vestrano::SixDaysGrowPanel::open(pack.data, std::nullopt, std::nullopt);
        state.PauseTiming();
        sprint.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = n;
    state.SetComplexityN(n);
}
BENCHMARK(BM_SixDaysOpening)->Arg(180)->Arg(1800)->Arg(18000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SixDaysDaySwitch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Pack pack(n);
    Sprint sprint(pack);
    vestrano::SixDaysGrowPanel::open(pack.data, std::nullopt, std::nullopt);
    const host::Widget day1 = host::findPath(sprint.root(), "date_img/day_1_btn");
    const host::Widget day4 = host::findPath(sprint.root(), "date_img/day_4_btn");
    if (!day1 || !day4) state.SkipWithError("no day buttons");
    bool first = true;
    for (auto _ : state) {
        sprint.host.touch().tap(first ? day1 : day4);
        first = !first;
    }
    state.counters["rows"] = n;
}
BENCHMARK(BM_SixDaysDaySwitch)->Arg(18000)->Unit(benchmark::kMillisecond);

}  // namespace
