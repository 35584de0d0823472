// The experience transfer screen over 50, 500 and 5 000 heroes: its opening (the receivers,
// one sort of the heroes by fight force of which the ten strongest others fill the cells, both
// hero panels and the preview's alternation) and its close. Within one 25 ms frame at 500.
#include <benchmark/benchmark.h>

#include "hero_screen.h"
#include "vestrano/features/heroes/transfer_screen.h"

namespace {

void BM_TransferScreenOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("transfer_receivers_bench", heroes);
    bench::HeroScreen screen(pack, heroes, vestrano::RoleInheritPanel::kModulePath, vestrano::RoleInheritPanel::kScreenName,
                             [] { vestrano::RoleInheritPanel::show(1); });
    bench::timeOpenAndClose(state, screen);
}
BENCHMARK(BM_TransferScreenOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
