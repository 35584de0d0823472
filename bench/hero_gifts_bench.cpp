// The hero-gift screen opened and closed over a givehero.dat of 50, 500 and 5 000 rows (two
// heroes a gift, every other gift taken): the rows grouped by key, the untaken gifts listed and
// the cells in view filled. The grouping keeps one map of keys, so it grows as n log n.
#include <benchmark/benchmark.h>
#include <fstream>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/heroes/hero_gifts_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

// givehero.dat of `rows` rows over the sample pack, in a temporary folder that goes with it.
struct GiftPack : bench::TablePack {
    explicit GiftPack(int rows) : TablePack("hero_gifts_bench", rows) {
        std::ofstream table(dir / "data" / "givehero.dat");
        table << "gifts\nId\tRewardType\tGodRequiredStar\tAward\tWords\n";
        for (int i = 1; i <= rows; ++i) table << i << "\tkey" << (i + 1) / 2 << "\t" << i << "\tmaterial.1002:5\tHello.\n";
    }
};

void BM_HeroGiftsOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    GiftPack pack(rows);
    host::headless::HeadlessHost host(pack.options());
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::RoleGiveGodRolePanel::kModulePath);
    vestrano::GodState gifts{static_cast<double>(rows), {}};
    for (int i = 1; i <= rows; i += 4) gifts.taken.insert(i);
    for (auto _ : state) {
        vestrano::RoleGiveGodRolePanel::open(vestrano::GIVE_GOD_ROLE_ENTER_TYPE::CITY, gifts);
        host.advance(0.05);
        vestrano::UiMan::hide(host.windows().findShown(vestrano::RoleGiveGodRolePanel::kScreenName));
        host.advance(0.05);
    }
    vestrano::tearDownSystem();
    state.SetComplexityN(rows);
}
BENCHMARK(BM_HeroGiftsOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
