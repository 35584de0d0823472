// The gem picker over 20, 200 and 2 000 owned gem ids: its opening on an empty hole (filter by
// the item's kinds, the sort by level and kind, the cells built for this opening) and its close;
// within one 25 ms frame at 2 000.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/headless/objects.h"
#include "large_account.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/equipment/gem_picker.h"
#include "vestrano/runtime/loader.h"

namespace {

// The sample player with `gems` gem ids of one copy each: kinds from 1 up, levels 1 to 10.
struct GemAccount {
    explicit GemAccount(int gems) {
        s.simulator.boot();
        s.simulator.run(bench::command("login"));
        for (int i = 0; i < gems; ++i)
            host().objectStore().setCount(host::OBJECT_TYPE_GEM, std::int64_t(i / 10 + 1) * 100 + i % 10 + 1, 1);
        vestrano::requireModule(vestrano::GemSelectPanel::kModulePath);
    }
    host::headless::HeadlessHost& host() { return s.simulator.host(); }
    bench::QuietSimulator s;
};

void BM_GemPickerOpenAndClose(benchmark::State& state) {
    GemAccount a(int(state.range(0)));
    for (auto _ : state) {
        vestrano::GemSelectPanel::show(504, 1);
        a.host().advance(0.02);
        vestrano::UiMan::hide(a.host().windows().findShown(vestrano::GemSelectPanel::kScreenName));
        a.host().advance(0.02);
    }
    state.counters["gems"] = double(vestrano::gemCandidates(504).size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GemPickerOpenAndClose)->Arg(20)->Arg(200)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
