// The guild's activity hall over 5, 50 and 500 rows of legionactivities.dat (the five known keys
// among rows it does not know; every row read; past 64 entries the list builds only the cells in
// reach), built and closed; and the red envelopes' several-awards pop-up filling 2, 20 and 200
// awards (its 20 cells filled, the rest counted and logged). A frame is 25 ms; 50 rows and 20 awards must fit well inside one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/widget_path.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild/guild_hall_screen.h"
#include "vestrano/features/guild/red_envelope_awards.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"

namespace {

namespace fs = std::filesystem;

// legionactivities.dat of `rows` rows over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int rows) {
        dir = fs::temp_directory_path() / ("guild_hall_bench_" + std::to_string(::getpid()) + "_" + std::to_string(rows));
        fs::create_directories(dir / "data");
        std::ofstream table(dir / "data" / "legionactivities.dat");
        table << "guild activities\nId\tKey\tLegionLevel\tDesc1\tDesc2\n";
        constexpr std::array<const char*, 5> kKnown = {"red_bag", "employ", "shilian", "goldtree", "legionDuplicate"};
        for (int i = 0; i < rows; ++i) {
            const std::string key = i % 2 == 0 ? kKnown[static_cast<std::size_t>(i / 2) % kKnown.size()] : "other_" + std::to_string(i);
            table << i + 1 << "\t" << key << "\t" << i % 4 << "\tFirst line of " << i << "\tSecond line\n";
        }
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct System {
    explicit System(const Pack& pack) : host(options(pack)) { vestrano::bootSystem(); }
    ~System() { vestrano::tearDownSystem(); }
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

void BM_GuildHallBuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Pack pack(rows);
    System sys(pack);
    vestrano::requireModule(vestrano::LegionActivityHallPanel::kModulePath);
    vestrano::LegionActivityHallPanel::show();
    const std::size_t entries =
        host::Widget(host::findPath(sys.host.windows().findShown(vestrano::LegionActivityHallPanel::kScreenName).getPanelObj().GetRawPanel(),
                                    "bottom_sv"))
            .getItems()
            .size();
    if (entries == 0) state.SkipWithError("the hall lists nothing");
    sys.close(vestrano::LegionActivityHallPanel::kScreenName);
    for (auto _ : state) {
        vestrano::LegionActivityHallPanel::show();
        state.PauseTiming();
        sys.close(vestrano::LegionActivityHallPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["cells"] = static_cast<double>(entries);
    state.SetComplexityN(rows);
}
BENCHMARK(BM_GuildHallBuild)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SeveralAwardsPopUp(benchmark::State& state) {
    const int awards = static_cast<int>(state.range(0));
    Pack pack(5);
    System sys(pack);
    vestrano::requireModule(vestrano::RedBagMoreAwardPanel::kModulePath);
    vestrano::AwardList list;
    for (int i = 0; i < awards; ++i) list.push_back({i % 2 ? "user" : "material", i % 2 ? "gold" : "6", 1 + i});
    for (auto _ : state) {
        vestrano::redbagMoreAwardPanel(list);
        state.PauseTiming();
        sys.close(vestrano::RedBagMoreAwardPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["awards"] = awards;
    state.SetComplexityN(awards);
}
BENCHMARK(BM_SeveralAwardsPopUp)->Arg(2)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
