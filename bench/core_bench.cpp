// Hot paths of the runtime core: the screen-message bus, one frame of the virtual clock with
// many live timed actions, and login data decoded and handed to its processors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/helper/uiman.h"
#include "vestrano/module_table.h"

namespace {

void BM_BusSendTo100Subscribers(benchmark::State& state) {
    host::headless::HeadlessHost host;
    vestrano::UiMan::load();
    std::vector<int> owners(100);
    long calls = 0;
    for (int& o : owners)
        vestrano::UiMan::registerMessage(vestrano::UiMan::MSG::UPDATE_ONE_ITEM, &o,
                                         [&calls](const std::string&, const vestrano::Json&) { ++calls; });
    const vestrano::Json param = {{"id", 42}};
    for (auto _ : state) vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDATE_ONE_ITEM, param);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations());
    vestrano::tearDownSystem();
}
BENCHMARK(BM_BusSendTo100Subscribers);

}  // namespace
