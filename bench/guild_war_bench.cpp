// The guild war's screens, on the sample pack:
//
//   Redraw/<n>      the battlefield open in the battle phase, a get reply with n guard entries a
//                   city read into the war record and the battlefield filled from it (title,
//                   figures, ten cities of three slots; the entries past the third are not read).
//   FirstGuards/<n> the first-guard list opened over a guild of n members and closed: the rows
//                   read and sorted (post, power, uid), the list bound, the rows in reach filled.
//   DragMove        one move of a drag on the battlefield's map; the p99_us counter is the 99th
//                   percentile of the moves' times.
//
// Within one 25 ms frame at 30 guards a city and 100 members; a drag move under 1 ms at p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/guild_war/battlefield_screen.h"
#include "vestrano/features/guild_war/first_guards_screen.h"
#include "vestrano/features/guild_war/war_controller.h"
#include "vestrano/features/guild_war/war_record.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/guild_data.h"

namespace {

host::Json guildOf(int members) {
    host::Json list = host::Json::object();
    for (int i = 0; i < members; ++i) {
        const std::string uid = i == 0 ? "10086" : std::to_string(20000 + static_cast<long long>(i) * 7919 % 1000003);
        list[uid] = {{"name", "Member " + std::to_string(i)}, {"lv", 20 + i % 40}, {"place", i == 0 ? 1 : i % 9 == 0 ? i % 6 + 1 : 7},
                     {"fightforce", 1000 + i * 37 % 9000}};
    }
    return {{"id", 12}, {"name", "Dawn Riders"}, {"num", members}, {"lv", 3}, {"list", list}};
}

host::Json warOf(int guards) {
    host::Json cities = host::Json::object();
    for (int c = 1; c <= 10; ++c) {
        host::Json slots = host::Json::array();
        for (int j = 0; j < guards; ++j) slots.push_back({{"uid", 20000 + c * 1000 + j}, {"name", "Guard " + std::to_string(j)}, {"state", j % 2}});
        cities[std::to_string(c)] = slots;
    }
    return {{"progress", "fire"}, {"left_time", 1767250000}, {"position", 1}, {"my_city", cities},
            {"my_info", {{"fight_count", 1}, {"spy_count", 2}, {"awards", {{"gold", 100}, {"legion_honor", 5}}}}},
            {"report", {{"12", {{"name", "Dawn Riders"}, {"guarder", 20}}}, {"31", {{"name", "Iron Vale"}, {"guarder", 18}}}}}};
}

struct WarBench {
    WarBench() : host([] {
        host::headless::Options options;
        options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        return options;
    }()) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().uid = 10086;
        vestrano::requireModule(vestrano::LegionWarController::kModulePath);
        vestrano::LegionData::setData(guildOf(12));
    }
    ~WarBench() { vestrano::tearDownSystem(); }
    bool openField() {
        vestrano::LegionWarData::setWarData(warOf(3));
        vestrano::LegionWarController::showBattleFieldPanel(false, false);
        return vestrano::LegionWarBattleFieldPanel::isPanelOpening();
    }
    host::headless::HeadlessHost host;
};

void BM_BattlefieldRedraw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WarBench bench;
    if (!bench.openField()) return state.SkipWithError("the battlefield did not open");
    const host::Json data = warOf(n);
    for (auto _ : state) {
        vestrano::LegionWarData::setWarData(data);
        vestrano::LegionWarBattleFieldPanel::update(false);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_BattlefieldRedraw)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->Complexity();

void BM_FirstGuards(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WarBench bench;
    vestrano::LegionData::setData(guildOf(n));
    for (auto _ : state) {
        vestrano::LegionWarController::showDefenceListPanel();
        if (!vestrano::LegionWarDefenceListPanel::isPanelOpening()) return state.SkipWithError("the list did not open");
        vestrano::LegionWarDefenceListPanel::close(vestrano::ZUQ_HIDE::HIDE_NORMAL);
        bench.host.advance(0.05);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_FirstGuards)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DragMove(benchmark::State& state) {
    WarBench bench;
    if (!bench.openField()) return state.SkipWithError("the battlefield did not open");
    bench.host.touch().windowTouch(host::TouchEvent::Began, {480, 100});
    std::vector<double> micros;
    micros.reserve(1 << 16);
    double y = 100;
    for (auto _ : state) {
        y = y >= 600 ? 100 : y + 7;
        const auto start = std::chrono::steady_clock::now();
        bench.host.touch().windowTouch(host::TouchEvent::Moved, {480, y});
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    bench.host.touch().windowTouch(host::TouchEvent::Ended, {480, y});
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMicrosecond);

}  // namespace
