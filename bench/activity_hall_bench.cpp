// The activity hall over 20, 200 and 2,000 rows of activities.dat: the play hall built (the
// entry map from one keyed read of the table, the windows of the rows on the board, one cell
// for each of the twelve known keys among them) and shown once more (the entry map read again
// for the notice icons), then closed. A frame is 25 ms; 200 rows must fit well inside one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/widget_path.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/events/activity_hall.h"
#include "vestrano/features/purchases/purchases.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/user_data.h"

namespace {

namespace fs = std::filesystem;

// activities.dat of `rows` rows over the sample pack, removed with the object: the hall's
// twelve keys spread among rows it does not know, on both boards, a third of them timed.
struct Pack {
    explicit Pack(int rows) {
        dir = fs::temp_directory_path() / ("activity_hall_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rows));
        fs::create_directories(dir / "data");
        std::ofstream table(dir / "data" / "activities.dat");
        table << "activities\nKey\tBoardType\tOpenLevel\tDesc1\tDesc2\tNormalization\tStartTime\tEndTime\tOpenDay\tDuration\n";
        constexpr std::array<const char*, 12> kKnown = {"oneride", "signin", "protect", "secret_room", "harvestgrain",
                                                        "fortunegod", "role_story", "boss_aggression", "tower", "patrol",
                                                        "red_bag", "open_pay"};
        const int every = std::max(1, rows / 12);
        for (int i = 0; i < rows; ++i) {
            const bool known = i % every == 0 && static_cast<std::size_t>(i / every) < kKnown.size();
            const std::string key = known ? kKnown[static_cast<std::size_t>(i / every)] : "activity_" + std::to_string(i);
            const bool timed = i % 3 == 0;
            table << key << "\t" << (known ? 1 : 1 + i % 2) << "\t" << i % 30 << "\tFirst line of " << i
                  << "\tSecond line\t" << (timed ? "0\t\t\t30\t7" : "1\t\t\t\t") << "\n";
        }
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct Hall {
    explicit Hall(const Pack& pack) : host(options(pack)) {
        vestrano::bootSystem();
        vestrano::UserData::setOpenServerDays(R"({"time": 1764547200})");
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 12;
    }
    ~Hall() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    host::headless::HeadlessHost host;
};

void BM_ActivityHallBuildAndShow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    Hall hall(pack);
    vestrano::genActivityHall(1);
    const std::size_t entries =
        host::Widget(host::findPath(hall.host.windows().findShown(vestrano::ActivityHallPanel::kScreenName).getPanelObj().GetRawPanel(),
                                    "bottom_sv"))
            .getItems()
            .size();
    if (entries == 0) state.SkipWithError("the hall lists nothing");
    vestrano::UiMan::hide(hall.host.windows().findShown(vestrano::ActivityHallPanel::kScreenName));
    hall.host.advance(0.05);
    for (auto _ : state) {
        vestrano::genActivityHall(1);
        // Covered and shown again: the show handler reads the table once more.
        vestrano::RechargePanel::show();
        vestrano::UiMan::hide(hall.host.windows().findShown(vestrano::RechargePanel::kScreenName));
        state.PauseTiming();
        vestrano::UiMan::hide(hall.host.windows().findShown(vestrano::ActivityHallPanel::kScreenName));
        hall.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["entries"] = static_cast<double>(entries);
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ActivityHallBuildAndShow)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
