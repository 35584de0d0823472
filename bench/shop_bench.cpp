// The general shop's opening over a dozen cached goods at 5, 50 and 500 heroes: every cell
// drawn, and each equipment good's better-than-worn mark, which walks the heroes who may wear
// it. Within one 25 ms frame at 500 heroes.
#include <benchmark/benchmark.h>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/features/shops/shop_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

struct ShopBench {
    ShopBench(const bench::HeroPack& pack, int heroes) : host(pack.options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        for (int h = 1; h <= heroes; ++h) fx.hero(h, "hero", {}, h, 10);
        vestrano::Role::heroesChanged();
        vestrano::requireModule(vestrano::Shop::kModulePath);
        vestrano::ShopCache& cache = vestrano::Shop::instance().goods;
        cache = vestrano::ShopCache{vestrano::Shop::today(), {}, 3, 0};  // today's goods: no request
        for (int pos = 1; pos <= 12; ++pos) {
            const bool equip = pos % 3 != 0;
            cache.objs.push_back({pos, equip ? "equip" : "material", equip ? pos % 6 + 1 : 6, 1, 100, "gold", 0.8});
        }
    }
    ~ShopBench() { vestrano::tearDownSystem(); }
    void open() {
        vestrano::Shop::open();
        host.advance(0.05);
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(vestrano::Shop::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_ShopOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("shop_bench", heroes);
    ShopBench shop(pack, heroes);
    for (auto _ : state) {
        shop.open();
        shop.close();
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_ShopOpen)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
