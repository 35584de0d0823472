// The experience transfer screen over 50, 500 and 5 000 heroes: its opening (the receivers,
// one sort of the heroes by fight force of which the ten strongest others fill the cells, both
// hero panels and the preview's alternation) and its close. Within one 25 ms frame at 500.
#include <benchmark/benchmark.h>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/module_table.h"
#include "vestrano/object/role.h"
#include "vestrano/panel/role/role_inherit_panel.h"
#include "vestrano/requiring.h"

namespace {

struct Screen {
    Screen(const bench::HeroPack& pack, int heroes) : host(pack.options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        // Fight forces in no order, so the sort has work to do.
        for (int h = 1; h <= heroes; ++h) fx.hero(h, "hero", {}, (h * 7919) % 100003, 10);
        vestrano::Role::heroesChanged();
        vestrano::requireModule(vestrano::RoleInheritPanel::kModulePath);
    }
    ~Screen() { vestrano::tearDownSystem(); }
    void open() {
        vestrano::Role::heroesChanged();  // a hero changed since the last opening: the order is made again
        vestrano::RoleInheritPanel::show(1);
        host.advance(0.05);
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(vestrano::RoleInheritPanel::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_TransferScreenOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("transfer_receivers_bench", heroes);
    Screen screen(pack, heroes);
    screen.open();  // the heroes' attributes, computed once as after a login
    screen.close();
    for (auto _ : state) {
        screen.open();
        screen.close();
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_TransferScreenOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
