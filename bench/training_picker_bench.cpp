// The training seats' hero picker over 50, 500 and 5 000 heroes: its opening (the heroes in the
// picker's order, one sort with the lead heroes first, and the cells in reach of its grid) and
// its close. Within one 25 ms frame at 500 heroes.
#include <benchmark/benchmark.h>

#include "hero_screen.h"
#include "vestrano/features/heroes/training_hero_picker.h"

namespace {

void BM_TrainingPickerOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("training_picker_bench", heroes);
    bench::HeroScreen picker(pack, heroes, vestrano::TrainSelectRolePanel::kModulePath,
                             vestrano::TrainSelectRolePanel::kScreenName, [] { vestrano::TrainSelectRolePanel::show(1); });
    bench::timeOpenAndClose(state, picker);
}
BENCHMARK(BM_TrainingPickerOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
