// The events' busy paths. The rebate's page over 10, 100 and 1,000 targets of its page (the
// targets sorted and the list bound, a page's worth of cards filled); one frame with 1, 10 and
// 100 coin showers running (50, 500 and 5,000 sprites on their curves); one second of the farm
// (its timer redrawing the food, the clock and both countdowns through labels bound once).
// A frame is 25 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/widget_path.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/events/farm_screen.h"
#include "vestrano/features/events/fortune_god_screen.h"
#include "vestrano/features/events/fortune_god_shower.h"
#include "vestrano/features/events/opening_rebate_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/fortune_god_data.h"
#include "vestrano/state/user_data.h"

namespace {

namespace fs = std::filesystem;

// openpay.dat of `targets` rows on each page over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int targets) {
        // The process id and the target count are both in the name, so two runs at once, or two
        // sizes in one run, do not write over each other's table.
        dir = fs::temp_directory_path() / ("events_bench_" + std::to_string(::getpid()) + "_" + std::to_string(targets));
        fs::create_directories(dir / "data");
        std::ofstream table(dir / "data" / "openpay.dat");
        table << "targets\nId\tType\tTargetName\tParam\tNewReward\n";
        // Ids run over twice the target count and alternate the type, odd ids 1 and even ids 2, so
        // each type gets `targets` rows: for 10 targets, ids 1 to 20, ten of each.
        for (int i = 1; i <= 2 * targets; ++i)
            table << i << "\t" << (i % 2 == 0 ? 2 : 1) << "\tOPEN_PAY_TARGET_2\t" << i * 10
                  << "\tuser.gold:5000#material.28:2#user.cash:50\n";
    }
    ~Pack() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // which inside a destructor would end the program.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct System {
    // The host is built in the initializer list, before the body boots the system on it. The
    // destructor's body runs before members are destroyed, so the teardown still has a live host.
    explicit System(const std::string& extra = {}) : host(options(extra)) {
        vestrano::bootSystem();
        vestrano::UserData::setOpenServerDays(R"({"time": 1764547200})");
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 12;
    }
    ~System() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const std::string& extra) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        // An empty `extra` adds no directory, which leaves the sample assets alone.
        if (!extra.empty()) o.assetDirs.push_back(extra);
        return o;
    }
    host::Widget root(const char* screen) { return host.windows().findShown(screen).getPanelObj().GetRawPanel(); }
    host::headless::HeadlessHost host;
};

void BM_RebatePage(benchmark::State& state) {
    const int targets = static_cast<int>(state.range(0));
    Pack pack(targets);
    // Declared after the pack, so it is destroyed first and the table's directory outlives the
    // host that was given it.
    System sys(pack.dir.string());
    vestrano::requireModule(vestrano::OpenPayPanel::kModulePath);
    vestrano::Json states = vestrano::Json::object();
    // States cycle through 1, 2, 3, 0. As types alternate too, odd ids (type 1) get only 1 and 3,
    // and even ids (type 2) only 2 and 0.
    for (int i = 1; i <= 2 * targets; ++i) states[std::to_string(i)] = i % 4;
    const vestrano::Json data = {{"open_day", 2}, {"show", vestrano::Json::object()},
                                 {"open_pay", {{"cash", {{"1", 150}}}, {"state", states}}}};
    std::size_t cards = 0;
    for (auto _ : state) {
        // Only this call is timed; the check, the card count and the closing run with the timer
        // paused.
        vestrano::OpenPayPanel::show(data);
        state.PauseTiming();
        // Checked before the screen is looked up below, and the loop is left at once, so a failed
        // opening is reported as an error and not as a fast time.
        if (!sys.host.windows().IsPanelPresent(vestrano::OpenPayPanel::kScreenName)) {
            state.SkipWithError("the rebate did not open");
            break;
        }
        cards = host::findPath(sys.root(vestrano::OpenPayPanel::kScreenName), "charge_money_img/card_sv").getChildrenCount();
        vestrano::UiMan::hide(sys.host.windows().findShown(vestrano::OpenPayPanel::kScreenName));
        sys.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["targets"] = targets;
    state.counters["built"] = static_cast<double>(cards);
    state.SetComplexityN(targets);
}
BENCHMARK(BM_RebatePage)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CoinShowersFrame(benchmark::State& state) {
    const int showers = static_cast<int>(state.range(0));
    System sys;
    vestrano::requireModule(vestrano::GetGoldPanel::kModulePath);
    vestrano::GetGoldData::setGetGoldData({{"gold_in_box", 0}, {"num_total_collect", 0}, {"num_today_collect", 0},
                                           {"last_collect_date", 0}});
    vestrano::GetGoldPanel::show();
    sys.host.advance(1.5);  // the gold's roll is over
    host::Widget node = host::findPath(sys.root(vestrano::GetGoldPanel::kScreenName), "get_gold_img/main_img");
    for (auto _ : state) {
        state.PauseTiming();
        // Cleared in each iteration, so showers do not pile up and the timed tick moves exactly
        // `showers` of them.
        node.removeAllChildren();
        for (int s = 0; s < showers; ++s) vestrano::playShower(node, vestrano::kGoldCoin);
        sys.host.loop().tick(1.0 / 60);  // the sprites' first frame starts their curves
        state.ResumeTiming();
        sys.host.loop().tick(1.0 / 60);
    }
    state.counters["sprites"] = showers * vestrano::kShowerSprites;
    state.SetComplexityN(showers);
}
BENCHMARK(BM_CoinShowersFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FarmSecond(benchmark::State& state) {
    System sys;
    vestrano::FarmPanel::show({{"available", 1}});
    sys.host.advance(0.1);
    // The screen stays open throughout, so each iteration continues from the second before it and
    // opening costs stay outside the loop.
    for (auto _ : state) sys.host.advance(1);
}
BENCHMARK(BM_FarmSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
