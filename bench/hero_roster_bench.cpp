// The hero roster's lists over 50, 500 and 5 000 heroes (or cards): the hero list's heroes page
// built and rebuilt (`UPDTAE_ROLELISTITEM`: the pooled rows taken back and re-parented, one
// sort, the weakest-wearer table, the cells in reach of its grid), the card list and the helper
// list opened and closed. Within one 25 ms frame at 500. The hero list's opening is also timed
// at 3 000, 30 000 and 50 000 heroes, where it must grow no faster than n log n.
#include <benchmark/benchmark.h>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/features/heroes/transfer_hero_list.h"
#include "vestrano/features/heroes/hero_row_pool.h"
#include "vestrano/features/heroes/hero_list_screen.h"
#include "vestrano/features/heroes/helper_list.h"
#include "vestrano/runtime/loader.h"

namespace {

enum class Holding { Heroes, Cards };

struct Roster {
    Roster(const bench::HeroPack& pack, int count, Holding holding) : host(pack.options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        if (holding == Holding::Heroes) {
            // Fight forces in no order, so the sort has work to do; the rows made as at a login.
            for (int h = 1; h <= count; ++h) fx.hero(h, "hero", {}, (h * 7919) % 100003, 10);
            vestrano::Role::heroesChanged();
            for (int h = 1; h <= count; ++h) vestrano::RoleListItemPool::createRoleItem(h);
        } else {
            fx.hero(1, "lead", {}, 100, 10);
            for (int c = 2; c <= count; ++c) fx.card(c, 1, "card");
        }
    }
    ~Roster() { vestrano::tearDownSystem(); }
    void shown(const char* screen) {
        host.advance(0.05);
        if (!host.windows().IsPanelPresent(screen)) throw std::runtime_error(std::string(screen) + " did not open");
    }
    void close(const char* screen) {
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_HeroListOpen(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("hero_list_bench", heroes);
    Roster roster(pack, heroes, Holding::Heroes);
    vestrano::requireModule(vestrano::RoleListPanel::kModulePath);
    // Opened and closed once untimed: the heroes' attributes are computed then, as after a
    // login, so each timed opening is an opening and not the first attribute pass.
    vestrano::RoleListPanel::show();
    roster.shown(vestrano::RoleListPanel::kScreenName);
    roster.close(vestrano::RoleListPanel::kScreenName);
    for (auto _ : state) {
        vestrano::Role::heroesChanged();
        vestrano::RoleListPanel::show();
        roster.shown(vestrano::RoleListPanel::kScreenName);
        roster.close(vestrano::RoleListPanel::kScreenName);
    }
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_HeroListOpen)->Arg(50)->Arg(500)->Arg(3000)->Arg(5000)->Arg(30000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HeroListRebuild(benchmark::State& state) {
    const int heroes = static_cast<int>(state.range(0));
    bench::HeroPack pack("hero_list_rebuild_bench", heroes);
    Roster roster(pack, heroes, Holding::Heroes);
    vestrano::requireModule(vestrano::RoleListPanel::kModulePath);
    vestrano::RoleListPanel::show();
    roster.shown(vestrano::RoleListPanel::kScreenName);
    for (auto _ : state) {
        vestrano::Role::heroesChanged();
        vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDTAE_ROLELISTITEM, vestrano::Json{{"rid", 1}});
    }
    roster.close(vestrano::RoleListPanel::kScreenName);
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_HeroListRebuild)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CardListOpen(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    bench::HeroPack pack("card_list_bench", cards);
    Roster roster(pack, cards, Holding::Cards);
    vestrano::requireModule(vestrano::ExchangeRoleListPanel::kModulePath);
    for (auto _ : state) {
        vestrano::ExchangeRoleListPanel::show(0, vestrano::Json(), vestrano::ExchangeRoleListPanel::ROLELIST_ADD_ROLE);
        roster.shown(vestrano::ExchangeRoleListPanel::kScreenName);
        roster.close(vestrano::ExchangeRoleListPanel::kScreenName);
    }
    state.SetComplexityN(cards);
}
BENCHMARK(BM_CardListOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HelperListOpen(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    bench::HeroPack pack("helper_list_bench", cards);
    Roster roster(pack, cards, Holding::Cards);
    vestrano::requireModule(vestrano::RoleHelperListPanel::kModulePath);
    for (auto _ : state) {
        vestrano::RoleHelperListPanel::show(1);
        roster.shown(vestrano::RoleHelperListPanel::kScreenName);
        roster.close(vestrano::RoleHelperListPanel::kScreenName);
    }
    state.SetComplexityN(cards);
}
BENCHMARK(BM_HelperListOpen)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
