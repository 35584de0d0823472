// The formation's hero pick list opened and closed over 50, 500 and 5 000 heroes: every
// hero's fight force read once, a stable sort, and the cells in view built.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/features/formation/formation_hero_list.h"
#include "vestrano/runtime/loader.h"

namespace {

namespace fs = std::filesystem;

// role.dat for `heroes` heroes over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int heroes) {
        dir = fs::temp_directory_path() / ("embattle_bench_" + std::to_string(::getpid()) + "_" + std::to_string(heroes));
        fs::create_directories(dir / "data");
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tOriginId\n";
        for (int i = 1; i <= heroes; ++i)
            role << i << "\tROLE_NAME_1\tblue\t" << (i % 5 + 1) << "\thero/1_big.png\t" << i << "\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct PickList {
    PickList(const Pack& pack, int heroes) : host(options(pack)) {
        vestrano::bootSystem();
        host::headless::Fixture fx(host.objectStore());
        // Fight forces in no order, with ties, as an account's heroes have them.
        for (int h = 1; h <= heroes; ++h) fx.hero(h, "hero", {}, (h * 7919) % 1000, 10);
        vestrano::Role::heroesChanged();
        vestrano::requireModule(vestrano::EmBattleRoleListPanel::kModulePath);
    }
    ~PickList() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    void openAndClose() {
        vestrano::EmBattleRoleListPanel::show({1, 2, 3}, 3, 5);
        host.advance(0.05);
        vestrano::UiMan::hide(host.windows().findShown(vestrano::EmBattleRoleListPanel::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_EmbattlePickListOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    Pack pack(heroes);
    PickList list(pack, heroes);
    list.openAndClose();  // the heroes' attributes, computed once as after a login
    for (auto _ : state) list.openAndClose();
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_EmbattlePickListOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
