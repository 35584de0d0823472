// What a large account's login holds and costs once start-up is over (bench/large_account.h):
// the heap held after start-up plus login against the heap before the simulator was made, the
// login alone (start-up untimed), and a second login into the logged-in system. Scale 100 is
// 500 heroes and 3 000 pieces; scale 1 000 is 5 000 heroes and 30 000 pieces.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "heap_counter.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "large_account.h"
#include "sim/simulator.h"

namespace {

using bench::AccountFile;
using bench::QuietSimulator;
using heap_counter::liveBlocks;
using heap_counter::liveBytes;

sim::Command loginOf(const AccountFile& file) { return bench::command("login " + file.path.string()); }

// Start-up and login of `file` into a simulator made anew each iteration, the login timed alone;
// `held_MB` and `held_blocks` are what is live after the login less what was live before the
// simulator was made (the login text of the benchmark itself excluded).
void timeFreshLogins(benchmark::State& state, const AccountFile& file) {
    const sim::Command login = loginOf(file);
    double heldBytes = 0, heldBlocks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long bytes0 = liveBytes.load(), blocks0 = liveBlocks.load();
        std::optional<QuietSimulator> s;
        s.emplace();
        s->simulator.boot();
        state.ResumeTiming();
        s->simulator.run(login);
        state.PauseTiming();
        heldBytes = double(liveBytes.load() - bytes0);
        heldBlocks = double(liveBlocks.load() - blocks0);
        s.reset();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = heldBytes / (1024.0 * 1024.0);
    state.counters["held_blocks"] = heldBlocks;
}

void BM_LoginHeldMemory(benchmark::State& state) {
    timeFreshLogins(state, AccountFile(int(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoginHeldMemory)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

// An account of 3 000 heroes and 30 000 pieces (scale 1 000 but for its heroes).
void BM_LoginThreeThousandHeroes(benchmark::State& state) {
    bench::Wearing wearing;
    wearing.heroes = 3000;
    timeFreshLogins(state, AccountFile(1000, wearing));
}
BENCHMARK(BM_LoginThreeThousandHeroes)->Unit(benchmark::kMillisecond)->Iterations(5);

// A second login of the same account into the logged-in system (the first one untimed).
void BM_SecondLogin(benchmark::State& state) {
    AccountFile file(int(state.range(0)));
    const sim::Command login = loginOf(file);
    QuietSimulator s;
    s.simulator.boot();
    s.simulator.run(login);
    for (auto _ : state) {
        s.simulator.run(login);
        benchmark::DoNotOptimize(s.simulator.host().objectStore().roles().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SecondLogin)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
