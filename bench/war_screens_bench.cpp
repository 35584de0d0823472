// The guild war's report and war shop, on the sample pack:
//
//   Report/<n>    the report opened on a get_record reply of n members and closed: the members
//                 read, sorted by power once, the list bound and the rows in reach filled.
//   ShopGrid/<n>  the war shop opened on a reply of n goods and closed: one legionwarshop.dat and
//                 one material.dat lookup a good, one sort, the grid bound and the cells in
//                 reach filled. The n rows of legionwarshop.dat come from an asset folder the
//                 benchmark writes over the sample pack's.
//
// Within one 25 ms frame at 100 members and 100 goods.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild_war/report_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/features/guild_war/war_shop_goods.h"
#include "vestrano/features/guild_war/war_shop_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/guild_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxGoods = 1000;
const char* const kMaterials[] = {"1001", "1002", "1003", "28", "29", "30", "6", "51"};

// An asset folder whose legionwarshop.dat has kMaxGoods rows over ten Space values.
std::string shopPack() {
    const fs::path dir = fs::temp_directory_path() / "vestrano_war_shop_bench";
    fs::create_directories(dir / "data");
    std::ofstream out(dir / "data" / "legionwarshop.dat");
    out << "guild war shop rows for the benchmark\nId\tSpace\tAward1\tPrice\tHearts\tLegionLvLimit\n";
    for (int id = 1; id <= kMaxGoods; ++id)
        out << id << '\t' << (id * 7 % 10) << "\tmaterial." << kMaterials[id % 8] << ":2\t" << 100 + id % 400 << '\t' << id % 30
            << '\t' << id % 6 << '\n';
    return dir.string();
}

host::Json recordOf(int members) {
    host::Json record = host::Json::object();
    for (int i = 0; i < members; ++i)
        record[std::to_string(20000 + i)] = {{"name", "Member " + std::to_string(i)},
                                             {"fight_force", 1000 + i * 7919 % 9000},
                                             {"fight", host::Json::array({{{"Guard " + std::to_string(i % 30), i % 2}}})},
                                             {"spy", {i % 10, i % 300}},
                                             {"defend", {i % 3, i % 5}}};
    return {{"record", record}};
}

host::Json shopOf(int goods) {
    host::Json list = host::Json::object();
    for (int id = 1; id <= goods; ++id) list[std::to_string(id * (kMaxGoods / goods))] = id % 4 == 0 ? 1 : 0;
    return {{"legion_honor", 1000.5}, {"legion_war_shop", {{"goods", list}, {"count", 0}}}};
}

struct ScreensBench {
    ScreensBench() : host([] {
        host::headless::Options options;
        options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", shopPack()};
        return options;
    }()) {
        vestrano::bootSystem();
        host.player().mutableValues().uid = 10086;
        vestrano::requireModule(vestrano::LegionWarController::kModulePath);
        vestrano::LegionData::setData({{"id", 12}, {"name", "Dawn Riders"}, {"num", 1}, {"lv", 3}, {"list", host::Json::object()}});
    }
    ~ScreensBench() { vestrano::tearDownSystem(); }
    host::headless::HeadlessHost host;
};

void BM_Report(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScreensBench bench;
    const host::Json data = recordOf(n);
    for (auto _ : state) {
        vestrano::LegionWarController::showReportPanel(data);
        if (!vestrano::LegionWarReportPanel::isPanelOpening()) return state.SkipWithError("the report did not open");
        state.PauseTiming();
        vestrano::LegionWarReportPanel::close(vestrano::ZUQ_HIDE::HIDE_NORMAL);
        bench.host.advance(0.05);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_Report)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ShopGrid(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ScreensBench bench;
    const host::Json data = shopOf(n);
    // The goods the grid shows: every one, once the benchmark's rows overlay the sample pack's.
    state.counters["shown"] =
        static_cast<double>(vestrano::guild_war::warShopGrid(data["legion_war_shop"]["goods"], 0).goods.size());
    for (auto _ : state) {
        vestrano::LegionWarController::showShopPanel(data, false);
        if (!vestrano::LegionWarShopPanel::isPanelOpening()) return state.SkipWithError("the shop did not open");
        state.PauseTiming();
        vestrano::LegionWarShopPanel::close(vestrano::ZUQ_HIDE::HIDE_NORMAL);
        bench.host.advance(0.05);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ShopGrid)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
