// The stand-in server's named refusals (server/refusals.json): loading N of them, and asking for
// one and taking it while N are kept and N answers stand queued for the pair.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"

namespace {

using host::Json;

// N refusals: N / 10 pairs ("mod<k>"/"act") of ten names each.
Json refusals(std::int64_t n) {
    Json out = Json::object();
    for (std::int64_t i = 0; i < n; ++i)
        out["mod" + std::to_string(i / 10)]["act"]["no_" + std::to_string(i % 10)] = {{"code", 3}, {"desc", "refused"}};
    return out;
}

void BM_ServerLoadRefusals(benchmark::State& state) {
    host::headless::HeadlessHost host;
    const Json table = refusals(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(host.server().loadRefusals(table));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ServerLoadRefusals)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

// One refusal asked for and taken by the next request, before N standing answers of its pair.
void BM_ServerRefuseNextAndTake(benchmark::State& state) {
    host::headless::HeadlessHost host;
    auto& server = host.server();
    server.loadRefusals(refusals(state.range(0)));
    for (std::int64_t i = 0; i < state.range(0); ++i) server.reply("mod0", "act", {{"code", 0}});
    const Json args = Json::object();
    for (auto _ : state) {
        server.refuseNext("mod0", "act", "no_5");
        benchmark::DoNotOptimize(server.take("mod0", "act", args));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ServerRefuseNextAndTake)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
