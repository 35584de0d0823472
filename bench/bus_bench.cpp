// The screen-message bus under many subscriptions: screens subscribe when they open and
// unsubscribe when they close, so both calls must stay cheap however many others are held.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"

namespace {

using vestrano::UiMan;

void noop(const std::string&, const vestrano::Json&) {}

// N owners subscribe to one message, then each unsubscribes: first subscribed first, or newest first.
void subscribeThenUnsubscribe(benchmark::State& state, bool newestFirst) {
    host::headless::HeadlessHost host;
    UiMan::load();
    std::vector<vestrano::Lifetime> owners(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (const vestrano::Lifetime& o : owners) UiMan::registerMessage(UiMan::MSG::UPDATE_ONE_ITEM, o, noop);
        for (std::size_t i = 0; i < owners.size(); ++i)
            UiMan::unregisterMessage(UiMan::MSG::UPDATE_ONE_ITEM, owners[newestFirst ? owners.size() - 1 - i : i]);
    }
    benchmark::DoNotOptimize(UiMan::liveSubscriptions());
    state.SetComplexityN(state.range(0));
    vestrano::tearDownSystem();
}

void BM_BusSubscribeThenUnsubscribe(benchmark::State& state) { subscribeThenUnsubscribe(state, false); }
BENCHMARK(BM_BusSubscribeThenUnsubscribe)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

void BM_BusSubscribeThenUnsubscribeNewestFirst(benchmark::State& state) { subscribeThenUnsubscribe(state, true); }
BENCHMARK(BM_BusSubscribeThenUnsubscribeNewestFirst)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// One screen subscribing and unsubscribing while N others stay subscribed to the same message.
void BM_BusOpenCloseAmong(benchmark::State& state) {
    host::headless::HeadlessHost host;
    UiMan::load();
    std::vector<vestrano::Lifetime> standing(static_cast<std::size_t>(state.range(0)));
    for (const vestrano::Lifetime& o : standing) UiMan::registerMessage(UiMan::MSG::UPDATE_ONE_ITEM, o, noop);
    vestrano::Lifetime screen;
    for (auto _ : state) {
        UiMan::registerMessage(UiMan::MSG::UPDATE_ONE_ITEM, screen, noop);
        UiMan::unregisterMessage(UiMan::MSG::UPDATE_ONE_ITEM, screen);
    }
    state.SetComplexityN(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_BusOpenCloseAmong)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
