// The summary of a long idle: `makeHookRewardStr` over 100, 1,000 and 10,000 received and as
// many sold equipment ids (a day of idle fights carries hundreds). Each id is one keyed lookup
// of equips.dat, so the lines grow linearly and stay within a frame at 1,000.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/campaign/idle_rewards.h"

namespace {

host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

void BM_HookRewardLines(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    vestrano::bootSystem();
    vestrano::duplicate::EquipAwards equip;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        equip.recv.push_back(1 + i % 4);  // the sample's qualities 1 to 4
        equip.sell.push_back(1 + (i + 1) % 4);
    }
    const vestrano::Json tally = vestrano::duplicate::rewardTally(86400, 1440 * 230, equip);
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::GameController::makeHookRewardStr(tally));
    state.counters["ids"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_HookRewardLines)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
