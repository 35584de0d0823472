// The timer path of the headless loop as the number of live timers grows (1x, 10x, 100x).
//
//   TimersDueOnOneTick/<n>   n interval timers all due on the same tick: one tick fires each once
//   TimersFewDueOfMany/<n>   n timers with spread due times: one frame in which about 1 % fall due
//
// Both should grow no faster than n log n with the timers the loop holds.
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"

namespace {

void TimersDueOnOneTick(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    host::headless::HeadlessHost h;
    h.director().setAnimationInterval(1.0);  // each tick is one whole interval
    long calls = 0;
    for (int i = 0; i < n; ++i) h.loop().schedule([&calls](double) { ++calls; }, 1.0, false, "countdown");
    for (auto _ : state) h.loop().tick();
    if (calls != static_cast<long>(state.iterations()) * n) state.SkipWithError("a timer did not fire once per tick");
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(TimersDueOnOneTick)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();

// Intervals of 1 to 100 frames: in each frame about one timer in a hundred is due.
void TimersFewDueOfMany(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    host::headless::HeadlessHost h;
    const double frame = 1.0 / 60.0;
    h.director().setAnimationInterval(frame);
    long calls = 0;
    for (int i = 0; i < n; ++i)
        h.loop().schedule([&calls](double) { ++calls; }, frame * (1 + i % 100), false, "cell countdown");
    for (auto _ : state) h.loop().tick();
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(n);
    state.counters["fired_per_tick"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}
BENCHMARK(TimersFewDueOfMany)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
