// The guild's mercenaries and trial at scale: the hero list a slot is filled from over a roster
// of 50, 500 and 5,000 heroes (sorted once, one posted-set test a hero, the cards in view
// built), the trial's hire picker over 30, 300 and 3,000 guild mercenaries (split by the used
// set, the available ones sorted by fight force, the cards in view built), and the slots' one
// second tick over 1, 10 and 100 slots. A frame is 25 ms: 500 heroes and 300 mercenaries must
// fit well inside one; the tick costs the same for every slot.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild/employ_rules.h"
#include "vestrano/features/guild/employ_screen.h"
#include "vestrano/features/guild/trial_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/role.h"

namespace {

struct System {
    System() : host(options()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767675600);
        host.player().setPlayerVIP(2);
    }
    ~System() { vestrano::tearDownSystem(); }
    static host::headless::Options options() {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        return o;
    }
    host::headless::HeadlessHost host;
};

void BM_EmployHeroList(benchmark::State& state) {
    const auto heroes = static_cast<std::int64_t>(state.range(0));
    System sys;
    host::headless::Fixture fixture(sys.host.objectStore());
    for (std::int64_t i = 0; i < heroes; ++i) fixture.hero(6 + i, "Hero " + std::to_string(i), {}, 1000 + (i * 7919) % 5000, 1 + i % 30);
    vestrano::Role::heroesChanged();
    vestrano::requireModule(vestrano::EmployPanel::kModulePath);
    vestrano::EmployPanel::slots() = {{1, {6, 1767675000}}, {2, {7, 1767675000}}, {3, {8, 1767675000}}};
    for (auto _ : state) {
        vestrano::EmployPanel::showHeroList(1);
        state.PauseTiming();
        if (!sys.host.windows().IsPanelPresent(vestrano::EmployPanel::kListScreenName)) state.SkipWithError("no hero list");
        vestrano::EmployPanel::close();
        sys.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["heroes"] = static_cast<double>(heroes);
    state.SetComplexityN(heroes);
}
BENCHMARK(BM_EmployHeroList)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TrialPicker(benchmark::State& state) {
    const auto count = static_cast<std::int64_t>(state.range(0));
    System sys;
    vestrano::requireModule(vestrano::ShiLianPanel::kModulePath);
    vestrano::trial::MercenaryList list;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t yid = (10 + i) * 1000 + (i % 2 == 0 ? 18 : 4);
        list.entries.push_back({yid, static_cast<double>(1000 + (i * 7919) % 9000), 1 + i % 30, "Member " + std::to_string(i), 1});
        if (i % 5 == 0) list.used.push_back(yid);
    }
    vestrano::ShiLianPanel::mercenaries().merge(list);
    for (auto _ : state) {
        vestrano::ShiLianPanel::showPicker();
        state.PauseTiming();
        if (!sys.host.windows().IsPanelPresent(vestrano::ShiLianPanel::kPickerScreenName)) state.SkipWithError("no picker");
        vestrano::ShiLianPanel::close();
        sys.host.advance(0.05);
        state.ResumeTiming();
    }
    state.counters["mercenaries"] = static_cast<double>(count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_TrialPicker)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

// The refresh tick's work: each occupied slot's time, hours, minutes and gold.
void BM_EmployTick(benchmark::State& state) {
    const auto slots = static_cast<std::int64_t>(state.range(0));
    std::vector<vestrano::employ::Slot> posted;
    for (std::int64_t i = 0; i < slots; ++i) posted.push_back({6 + i, 1767675600 - i * 977});
    std::int64_t now = 1767675600;
    for (auto _ : state) {
        std::int64_t gold = 0;
        for (const auto& slot : posted) gold += vestrano::employ::earnings(now, slot.time, 2.0 * (1 + slot.rid % 30)).gold;
        benchmark::DoNotOptimize(gold);
        ++now;
    }
    state.counters["slots"] = static_cast<double>(slots);
    state.SetComplexityN(slots);
}
BENCHMARK(BM_EmployTick)->Arg(1)->Arg(10)->Arg(100)->Complexity();

}  // namespace
