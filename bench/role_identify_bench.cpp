// The recruitable-hero gallery over 30, 300 and 3 000 shown role.dat rows, with as many heroes
// owned and as many hero cards held: its opening (the rows sorted by id, the owned set made once,
// the cells in reach of its grid) and its close. Within one 25 ms frame at 3 000.
#include <benchmark/benchmark.h>

#include <fstream>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/features/tavern/hero_reveal_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

// role.dat of `rows` shown heroes in no id order, half of them of display class 2.
struct GalleryPack : bench::TablePack {
    explicit GalleryPack(int rows) : TablePack("role_identify_bench", rows) {
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tOriginId\tShowShop\n";
        for (int i = 0; i < rows; ++i) {
            const int id = (i * 7919) % rows + 1;
            role << id << "\tHero " << id << "\tblue\t" << (id % 5 + 1) << "\thero/1_big.png\t" << id << "\t"
                 << (id % 2 + 1) << "\n";
        }
    }
};

void BM_RoleIdentifyOpen(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    GalleryPack pack(rows);
    host::headless::HeadlessHost host(pack.options());
    vestrano::bootSystem();
    host::headless::Fixture fx(host.objectStore());
    // As many heroes owned as rows shown and as many cards held, over the whole id range.
    for (int h = 1; h <= rows; ++h) {
        fx.hero(h, "hero");
        fx.card(h + rows / 2, 1);
    }
    vestrano::Role::heroesChanged();
    vestrano::requireModule(vestrano::RoleIdentifyPanel::kModulePath);
    auto openAndClose = [&host] {
        vestrano::RoleIdentifyPanel::open();
        host.advance(0.05);
        vestrano::UiMan::hide(host.windows().findShown(vestrano::RoleIdentifyPanel::kScreenName));
        host.advance(0.05);
    };
    openAndClose();
    for (auto _ : state) openAndClose();
    state.SetComplexityN(rows);
    vestrano::tearDownSystem();
}
BENCHMARK(BM_RoleIdentifyOpen)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
