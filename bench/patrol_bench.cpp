// The patrol's lists, on the sample pack:
//
//   PatrolLog/<n>      the city screen of a finished patrol whose city reply holds n entries
//                      (three in four produced awards, one in four events): the log ordered by
//                      time, each entry's patrol.dat rows found through the table's index, the
//                      award sum added up, both lists bound and the cells in reach filled.
//   PatrolPicker/<n>   the picker's order over n heroes held (a role.dat of n heroes with a
//                      piece each): every hero's quality and pieces read once, then the sort.
//   PatrolMates/<n>    the guild mates' list on a member reply of n mates: read, bound, filled.
//
// Each stays within one 25 ms frame at 1 500 entries, 300 heroes and 500 mates.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/challenges/patrol_main_panel.h"
#include "vestrano/features/challenges/patrol_store.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"

namespace {

constexpr std::int64_t kNow = 1767243600;

struct PatrolBench {
    explicit PatrolBench(host::headless::Options options) : host(std::move(options)) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(kNow);
        vestrano::requireModule(vestrano::PatrolMainPanel::kModulePath);
    }
    ~PatrolBench() { vestrano::tearDownSystem(); }
    bool close(const char* screen) {
        if (!host.windows().IsPanelPresent(screen)) return false;
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
        return true;
    }
    host::headless::HeadlessHost host;
};

host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

void BM_PatrolLog(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PatrolBench bench(samplePack());
    vestrano::patrol::Store& s = vestrano::patrol::Store::instance();
    s.selectCityId = 1;
    s.selectRoleId[1] = 1;
    s.own.cities[1] = {1, 1, kNow - 9000, 1, {}};
    vestrano::patrol::CityReply reply;
    for (int i = 0; i < n; ++i) {
        if (i % 4 == 3) reply.events.push_back({901 + i % 3, kNow - 9000 + (n - i) * 7, "Mate " + std::to_string(i)});
        else reply.awardIds.push_back(101 + i % 4);
    }
    for (auto _ : state) {
        s.cityReply = reply;
        vestrano::PatrolMainPanel::openCity(3);
        bench.host.advance(0.05);
        if (!bench.close(vestrano::PatrolMainPanel::kCityScreenName)) return state.SkipWithError("the city did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_PatrolLog)->Arg(150)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond)->Complexity();

struct PickerPack : bench::TablePack {
    explicit PickerPack(int heroes) : TablePack("patrol_picker", heroes) {
        std::ofstream role(dir / "data" / "role.dat");
        role << "heroes\nId\tName\tQuantity\tSoldier\tUrl\tRoleDebris\n";
        const char* qualities[] = {"green", "blue", "purple", "orange", "red"};
        for (int i = 1; i <= heroes; ++i)
            role << i << "\tHero " << i << "\t" << qualities[i % 5] << "\t" << (i % 5 + 1) << "\thero/1_big.png\t" << 1000 + i << "\n";
    }
};

void BM_PatrolPicker(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PickerPack pack(n);
    PatrolBench bench(pack.options());
    std::vector<std::int64_t> ids;
    for (int i = n; i >= 1; --i) ids.push_back(i);
    vestrano::patrol::Record own;
    for (int c = 1; c <= 7; ++c) own.cities[c] = {1, c * 3, kNow, 1, {}};
    for (auto _ : state) {
        std::vector<vestrano::patrol::Candidate> order = vestrano::patrol::pickerOrder(ids, own);
        if (order.size() != ids.size()) return state.SkipWithError("heroes left out");
        benchmark::DoNotOptimize(order.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_PatrolPicker)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PatrolMates(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PatrolBench bench(samplePack());
    host::Json members = host::Json::object();
    for (int i = 0; i < n; ++i)
        members[std::to_string(20000 + (i * 7919) % 100003)] = {
            {"headpic", 1 + i % 3}, {"un", "Mate " + std::to_string(i)}, {"level", 10 + i % 60}, {"city", i % 8}, {"mess", i % 3}};
    const host::Json data = {{"members", members}};
    for (auto _ : state) {
        vestrano::PatrolMainPanel::instance().members = vestrano::patrol::readMates(data);
        vestrano::PatrolMainPanel::openMates();
        bench.host.advance(0.05);
        if (!bench.close(vestrano::PatrolMainPanel::kMatesScreenName)) return state.SkipWithError("the list did not open");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_PatrolMates)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
