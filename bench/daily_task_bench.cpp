// The daily tasks over 20, 200 and 2,000 rows of dailytask.dat: the list opened on a day's record
// (every row sorted by its state and id, the cells in reach of the view filled, the chests and
// the bar drawn) and closed, and a task's claim redrawn (the claimed row filled again, the chests
// and the bar drawn). A frame is 25 ms; 200 rows must fit well inside one.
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

namespace {

namespace fs = std::filesystem;

constexpr const char* kActions[] = {"PVE", "EnrollRole", "TrainRole", "StoreBuy", "HarvestFarm"};

// dailytask.dat of `rows` rows over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int rows) {
        dir = fs::temp_directory_path() / ("daily_task_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rows));
        fs::create_directories(dir / "data");
        std::ofstream table(dir / "data" / "dailytask.dat");
        table << "daily tasks\nId\tDesc\tNameIcon\tTarget\tScore\tNewReward\tLevel\tAction\n";
        for (int i = rows; i >= 1; --i)
            table << i << "\tTask number " << i << "\ttask.png\t" << 1 + i % 4 << "\t10\tuser.gold:1000#material.6:2\t1\t"
                  << kActions[i % 5] << "\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct Tasks {
    explicit Tasks(const Pack& pack) : host(options(pack)) {
        vestrano::bootSystem();
        host.player().mutableValues().level = 30;
        vestrano::requireModule(vestrano::DailyTaskPanel::kModulePath);
    }
    ~Tasks() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    // A third of the tasks finished, a third claimed.
    static vestrano::daily_task::Record record(int rows) {
        vestrano::daily_task::Record r{20, 0, {}};
        for (int i = 1; i <= rows; ++i) r.stat[i] = i % 3 == 0 ? 5 : (i % 3 == 1 ? -1 : 0);
        return r;
    }
    host::Widget list() {
        return host::findPath(host.windows().findShown(vestrano::DailyTaskPanel::kScreenName).getPanelObj().GetRawPanel(),
                              "daily_task_bg_img/item_sv");
    }
    host::headless::HeadlessHost host;
};

void BM_DailyTaskOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Tasks tasks(pack);
    const vestrano::daily_task::Record record = Tasks::record(rows);
    for (auto _ : state) {
        vestrano::DailyTaskPanel::open(record);
        state.PauseTiming();
        if (!tasks.list().alive()) state.SkipWithError("the list did not open");
        vestrano::UiMan::hide(tasks.host.windows().findShown(vestrano::DailyTaskPanel::kScreenName));
        tasks.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_DailyTaskOpen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

// The first row (a finished task) claimed; the reply's redraw is what is timed, the list
// opened afresh between rounds untimed.
void BM_DailyTaskClaimRedraw(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Tasks tasks(pack);
    const vestrano::daily_task::Record record = Tasks::record(rows);
    tasks.host.server().reply("task", "get_reward", {{"code", 0}, {"data", {{"awards", host::Json::array()}}}}).repeat = true;
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::DailyTaskPanel::open(record);
        tasks.host.touch().tap(host::findPath(tasks.list(), "#1/get_reward_btn"));
        state.ResumeTiming();
        tasks.host.advance(0.05);  // the reply, its apply and the redraw
        state.PauseTiming();
        vestrano::UiMan::hide(tasks.host.windows().findShown(vestrano::DailyTaskPanel::kScreenName));
        tasks.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_DailyTaskClaimRedraw)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
