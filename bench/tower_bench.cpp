// The tower's ranking at 10, 100 and 1,000 `tops` rows (one cloned row each), and the treasure
// shop's grid at 10, 100 and 1,000 goods: the reply read, the screen opened with its list, and
// closed again. Lists of more than 64 rows build only the cells in reach, so opening stays
// within a 25 ms frame at any length.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/tower/treasure_shop_screen.h"
#include "vestrano/features/tower/tower_ranking_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

using vestrano::Json;

host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

void closeShown(host::headless::HeadlessHost& host, const char* name) {
    vestrano::UiMan::hide(host.windows().findShown(name));
    host.advance(0.1);
}

void BM_TowerRankingOpen(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::TowerBuildingTopListPanel::kModulePath);
    Json tops = Json::array();
    for (std::int64_t i = 0; i < state.range(0); ++i) tops.push_back({{"name", "Climber " + std::to_string(i)}, {"num", 5000 - i}});
    const Json data = {{"tops", tops}, {"rank", 7}};
    for (auto _ : state) {
        const auto top = vestrano::tower::TowerTop().read(data);
        vestrano::TowerBuildingTopListPanel::open(40, *top);
        state.PauseTiming();
        closeShown(host, vestrano::TowerBuildingTopListPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_TowerRankingOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TreasureShopOpen(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::TreasureShop::kModulePath);
    Json goods = Json::object();
    for (std::int64_t i = 1; i <= state.range(0); ++i)
        goods[std::to_string(i)] = {{"type", "material"}, {"id", 6}, {"num", 1}, {"ptype", "cash"}, {"isdiscount", i % 2},
                                    {"oldprice", 100}, {"price", 80}, {"cid", 1}};
    const Json data = {{"shop", {{"refresh_count", 0}, {"goods", goods}}}};
    for (auto _ : state) {
        const auto read = vestrano::TreasureGet().read(data);
        vestrano::TreasureShop::show(9, *read);
        state.PauseTiming();
        closeShown(host, vestrano::TreasureShop::kScreenName);
        state.ResumeTiming();
    }
    state.counters["goods"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_TreasureShopOpen)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
