// The training seats' hero picker over 50, 500 and 5 000 heroes: its opening (the heroes in the
// picker's order, one sort with the lead heroes first, and the cells in reach of its grid) and
// its close. Within one 25 ms frame at 500 heroes.
#include <benchmark/benchmark.h>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/module_table.h"
#include "vestrano/object/role.h"
#include "vestrano/panel/training/training_select_role_panel.h"
#include "vestrano/requiring.h"

namespace {

struct Picker {
    Picker(const bench::HeroPack& pack, int heroes) : host(pack.options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        // Fight forces in no order, so the sort has work to do; the lead heroes are among them.
        for (int h = 1; h <= heroes; ++h) fx.hero(h, "hero", {}, (h * 7919) % 100003, 10);
        vestrano::Role::heroesChanged();
        vestrano::requireModule(vestrano::TrainSelectRolePanel::kModulePath);
    }
    ~Picker() { vestrano::tearDownSystem(); }
    void open() {
        vestrano::Role::heroesChanged();  // a hero changed since the last opening: the order is made again
        vestrano::TrainSelectRolePanel::show(1);
        host.advance(0.05);
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(vestrano::TrainSelectRolePanel::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_TrainingPickerOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("training_picker_bench", heroes);
    Picker picker(pack, heroes);
    picker.open();  // the heroes' attributes, computed once as after a login
    picker.close();
    for (auto _ : state) {
        picker.open();
        picker.close();
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_TrainingPickerOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
