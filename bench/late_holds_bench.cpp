// Keys held past a purchase's time-out: a hold and its end while N others stand, a send's check
// of its key among them, and the login refresh that frees all N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/ui_manager.h"

namespace {

using vestrano::UiMan;

std::vector<std::string> keys(std::size_t n) {
    std::vector<std::string> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back("purchase." + std::to_string(i));
    return out;
}

// One hold taken and ended by its late reply, and one send's check of a free key, among N held.
void BM_LateHoldAmong(benchmark::State& state) {
    host::headless::HeadlessHost host;
    UiMan::load();
    for (const std::string& k : keys(static_cast<std::size_t>(state.range(0)))) UiMan::holdLate(k);
    for (auto _ : state) {
        const std::uint64_t token = UiMan::holdLate("shopsell.buy");
        benchmark::DoNotOptimize(UiMan::markInFlight("vestrano/panel/shop", "shoprole.buy"));
        UiMan::clearInFlight("vestrano/panel/shop", "shoprole.buy");
        benchmark::DoNotOptimize(UiMan::endLateHold("shopsell.buy", token));
    }
    state.SetComplexityN(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_LateHoldAmong)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// N keys held, then freed at once by a login refresh (one log line each).
void BM_LoginRefreshFreesHolds(benchmark::State& state) {
    host::headless::HeadlessHost host;
    UiMan::load();
    const std::vector<std::string> all = keys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (const std::string& k : all) UiMan::holdLate(k);
        benchmark::DoNotOptimize(UiMan::freeLateHolds());
    }
    state.SetComplexityN(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_LoginRefreshFreesHolds)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
