// The hero hub over 50, 500 and 5 000 heroes: a full refresh (the weakest-wearer table over
// every formation hero's six slots, the left half with its six bag queries, the tabs), an
// exchange refresh (the heroes in fight-force order, the pages relabelled) and the pager's
// build with the hub's opening and close.
#include <benchmark/benchmark.h>

#include <string>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/hero_hub_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

using Pack = bench::HeroPack;
constexpr const auto& kSlots = bench::kHeroSlots;

struct Hub {
    Hub(const Pack& pack, int heroes) : host(pack.options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        std::int64_t eid = 1;
        vestrano::Json team = vestrano::Json::object();
        for (int h = 1; h <= heroes; ++h) {
            auto hero = fx.hero(h, "hero", {}, 100000 - h, 10);
            for (int s = 0; s < 6; ++s) {
                fx.equipment(eid, s + 1, kSlots[s], 10, h);
                hero->setEquipIdByType(kSlots[s], eid++);
            }
            if (h <= 9) team[std::to_string(h - 1)] = h;
        }
        for (int spare = 0; spare < 6; ++spare) fx.equipment(eid++, spare + 1, kSlots[spare], 20);
        vestrano::PlayerCoreData::saveTeamData(vestrano::Formation::read(team).value_or(vestrano::Formation{}));
        vestrano::Role::heroesChanged();
        vestrano::requireModule(vestrano::RoleBuilding::kModulePath);
    }
    ~Hub() { vestrano::tearDownSystem(); }
    void open() {
        vestrano::RoleBuilding::show(1);
        host.advance(0.05);
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(vestrano::RoleBuilding::kScreenName));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_HubFullRefresh(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    Pack pack("hub_bench", heroes);
    Hub hub(pack, heroes);
    hub.open();
    for (auto _ : state) vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::ROLEBUILDING_UPDATEALL);
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_HubFullRefresh)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HubExchangeRefresh(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    Pack pack("hub_bench", heroes);
    Hub hub(pack, heroes);
    hub.open();
    const vestrano::Json swap{{"origin_id", 2}, {"target_id", 2}};
    for (auto _ : state) {
        vestrano::Role::heroesChanged();  // a swap changes the heroes: the order is made again
        vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::ROLEBUILDING_EXCHANGEROLE, swap);
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_HubExchangeRefresh)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HubOpenWithItsPager(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    Pack pack("hub_bench", heroes);
    Hub hub(pack, heroes);
    hub.open();  // the heroes' attributes, computed once as after a login
    hub.close();
    for (auto _ : state) {
        hub.open();
        hub.close();
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_HubOpenWithItsPager)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
