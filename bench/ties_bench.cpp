// The ties a screen and its embedded panels share: one-shot calls a long-open screen keeps
// scheduling (a countdown's step, a reply's pause) at 100, 1 000 and 10 000 calls, and the
// same through a panel over the screen. The calls that ran are swept from the ties' list
// whenever it reaches a power of two, so each call costs the same at any count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/screen.h"
#include "vestrano/ui/screen_embedded.h"

namespace {

using vestrano::Json;

struct BenchStand {
    static constexpr const char* kModulePath = "bench/ties_stand";
};

class StandPanel final : public vestrano::EmbeddedPanel {
public:
    explicit StandPanel(vestrano::ScreenBase& owner) : EmbeddedPanel(owner, "panel/bench_ties_panel.json", "no panel") {}
    void soon() { after(0, [] {}, "step"); }
};

class StandScreen : public vestrano::Screen<StandScreen, BenchStand> {
public:
    static constexpr vestrano::ScreenDecl kScreen{"bench-ties", "panel/bench_ties.json", "stand_bg", "stand_bg"};
    void soon() { after(0, [] {}, "step"); }
    StandPanel& panel() {
        if (!panel_) panel_ = std::make_unique<StandPanel>(*this);
        return *panel_;
    }

private:
    void onInit() override {}
    std::unique_ptr<StandPanel> panel_;
};

// `calls` one-shot calls, a host tick after every hundred (the calls that came due run).
template <class Fn>
void run(benchmark::State& state, Fn schedule) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(options);
    vestrano::bootSystem();
    host.layouts().add("panel/bench_ties.json", Json::parse(R"({"kind": "Layout", "name": "stand_bg", "size": [960, 640]})"));
    host.layouts().add("panel/bench_ties_panel.json", Json::parse(R"({"kind": "Layout", "name": "panel_bg", "size": [10, 10]})"));
    vestrano::ModuleState<BenchStand>::create();
    auto screen = StandScreen::open();
    host.loop().tick();
    const auto calls = state.range(0);
    for (auto _ : state) {
        for (std::int64_t i = 0; i < calls; ++i) {
            schedule(*screen);
            if (i % 100 == 99) host.loop().tick();
        }
        host.loop().tick();
    }
    state.SetItemsProcessed(state.iterations() * calls);
    screen.reset();
    vestrano::ModuleState<BenchStand>::destroy();
    vestrano::tearDownSystem();
}

void BM_ScreenOneShotCalls(benchmark::State& state) {
    run(state, [](StandScreen& s) { s.soon(); });
}
BENCHMARK(BM_ScreenOneShotCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PanelOneShotCalls(benchmark::State& state) {
    run(state, [](StandScreen& s) { s.panel().soon(); });
}
BENCHMARK(BM_PanelOneShotCalls)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
