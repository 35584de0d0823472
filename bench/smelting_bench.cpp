// Smelting on the large account (bench/large_account.h) at 30, 300 and 3 000 unworn pieces:
// the candidates (every owned piece judged once, then one sort by key), the smelting screen's
// opening with an auto-pick and its close, and the selection list's ten rows opened and closed.
// Each within one 25 ms frame at 3 000.
#include <benchmark/benchmark.h>

#include "large_account.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/smelting/smelting_screen.h"
#include "vestrano/features/smelting/smelting_selection.h"
#include "vestrano/features/smelting/smelt_commands.h"
#include "vestrano/runtime/loader.h"

namespace {

// Nobody wears anything: every piece lies in the bag, table ids 1 to 11 over and over.
struct Account {
    explicit Account(int scale) : file(scale, bench::Wearing{0, 0, 11}) {
        s.simulator.boot();
        s.simulator.run(bench::command("login " + file.path.string()));
        vestrano::requireModule(vestrano::SmeltingScreen::kModulePath);
        vestrano::requireModule(vestrano::RongLianSelectPanel::kModulePath);
    }
    host::headless::HeadlessHost& host() { return s.simulator.host(); }
    bench::AccountFile file;
    bench::QuietSimulator s;
};

void BM_SmeltCandidates(benchmark::State& state) {
    Account a(int(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<vestrano::SmeltCandidate> list = vestrano::smeltCandidates();
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["candidates"] = double(found);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SmeltCandidates)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

void BM_SmeltingOpenAutoPickAndClose(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        vestrano::SmeltingScreen::open();
        a.host().advance(0.02);
        vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::PLAYERGUIDE_RONGLIAN_AUTO);
        vestrano::SmeltingScreen::close();
        a.host().advance(0.02);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SmeltingOpenAutoPickAndClose)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

void BM_SelectionListOpenAndClose(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        vestrano::RongLianSelectPanel::show({});
        a.host().advance(0.02);
        vestrano::UiMan::hide(a.host().windows().findShown(vestrano::RongLianSelectPanel::kScreenName));
        a.host().advance(0.02);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectionListOpenAndClose)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
