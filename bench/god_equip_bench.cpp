// The god-equipment feeding on the large account (bench/large_account.h) at 30, 300 and 3 000
// unworn god pieces: the auto-select (every piece looked at once, sorted by fight force, six
// places filled); and the set bonus screen's opening and close on a hero wearing three
// pieces, with the other half of the pieces in the bag. Both within one 25 ms frame at 3 000.
#include <benchmark/benchmark.h>

#include <optional>

#include "large_account.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/heroes/set_tab.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/feeding_tab.h"

namespace {

// Nobody wears anything: every piece lies in the bag, and every one is a god piece.
struct Account {
    explicit Account(int scale, bench::Wearing wearing = bench::Wearing{0, 0, 11}) : file(scale, wearing) {
        s.simulator.boot();
        s.simulator.run(bench::command("login " + file.path.string()));
        for (std::int64_t id : vestrano::PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP)) {
            if (const std::optional<vestrano::Equip> piece = vestrano::Equip::findById(id)) piece->setGodID(1);
            if (fed == 0) fed = id;
        }
    }
    bench::AccountFile file;
    bench::QuietSimulator s;
    std::int64_t fed = 0;
};

void BM_GodFeedAutoSelect(benchmark::State& state) {
    Account a(int(state.range(0)));
    std::size_t filled = 0;
    for (auto _ : state) {
        const std::vector<std::int64_t> chosen = vestrano::autoSelectGodFood(a.fed, {});
        filled = chosen.size();
        benchmark::DoNotOptimize(chosen.data());
    }
    state.counters["god_pieces"] = double(vestrano::PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP).size());
    state.counters["filled"] = double(filled);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GodFeedAutoSelect)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// Every hero wears three pieces and half the pieces lie in the bag: the set screen asks the
// bag for the best piece of each empty slot and looks for loose gems for each empty hole.
void BM_SuitPanelOpenAndClose(benchmark::State& state) {
    Account a(int(state.range(0)), bench::Wearing{3, 0, 11});
    vestrano::requireModule(vestrano::SuitPanel::kModulePath);
    auto& host = a.s.simulator.host();
    for (auto _ : state) {
        vestrano::SuitPanel::show(1, 3);
        host.advance(0.02);
        vestrano::UiMan::hide(host.windows().findShown(vestrano::SuitPanel::kScreenName));
        host.advance(0.02);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SuitPanelOpenAndClose)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
