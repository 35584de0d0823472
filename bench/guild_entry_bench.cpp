// The guild entry's two lists, each opened and closed once per iteration:
//
//   JoinTab/<n>      the no-guild screen on a search reply of n guilds: the reply read into
//                    cards (ordered by id, the member limit looked up once per level), the
//                    list bound and the cards in reach filled.
//   BadgePicker/<n>  the badge picker over an icon.dat of n rows, two in three of them
//                    guild badges: one pass over the table, then the grid bound.
//
// Each opens within one 25 ms frame at 200 cards and 300 rows.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild/badge_picker.h"
#include "vestrano/features/guild/no_guild_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"

namespace {

host::Json guilds(int n) {
    host::Json show = host::Json::object();
    host::Json applied = host::Json::array();
    for (int i = n; i >= 1; --i) {  // the reply's object holds no order: the screen sorts
        show[std::to_string(i)] = {{"icon", i % 16 + 1}, {"name", "Guild " + std::to_string(i)}, {"level", i % 12 + 1},
                                   {"num", i % 40}, {"level_limit", i % 3 * 10}, {"notice", "Welcome, all."}};
        if (i % 7 == 0) applied.push_back(i);
    }
    return {{"code", 0}, {"data", {{"show_legions", show}, {"applicant_id", applied}}}};
}

struct IconPack : bench::TablePack {
    IconPack(int rows) : TablePack("guild_icons", rows) {
        std::ofstream icons(dir / "data" / "icon.dat");
        icons << "icons\nId\tUrl\tUseType\n";
        for (int i = 1; i <= rows; ++i) icons << i << "\tlegion/badge_" << i << ".png\t" << (i % 3 == 0 ? 2 : 1) << "\n";
    }
};

struct GuildBench {
    explicit GuildBench(host::headless::Options options) : host(std::move(options)) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host.player().setPlayerVIP(2);
        vestrano::requireModule(vestrano::LegionMainPanel::kModulePath);
        vestrano::requireModule(vestrano::IconSelectPanel::kModulePath);
    }
    ~GuildBench() { vestrano::tearDownSystem(); }
    // Closes the screen; false when it was not open.
    bool close(const char* screen) {
        if (!host.windows().IsPanelPresent(screen)) return false;
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
        return true;
    }
    host::headless::HeadlessHost host;
};

void BM_GuildJoinTab(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    GuildBench bench(options);
    bench.host.server().reply("legion", "search", guilds(n)).repeat = true;
    for (auto _ : state) {
        vestrano::LegionMainPanel::open();
        bench.host.advance(0.05);  // the search's reply
        if (!bench.close(vestrano::LegionMainPanel::kScreenName)) return state.SkipWithError("the screen did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_GuildJoinTab)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_BadgePicker(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    IconPack pack(n);
    GuildBench bench(pack.options());
    for (auto _ : state) {
        vestrano::IconSelectPanel::open(host::Json(1));
        bench.host.advance(0.05);
        if (!bench.close(vestrano::IconSelectPanel::kScreenName)) return state.SkipWithError("the picker did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BadgePicker)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
