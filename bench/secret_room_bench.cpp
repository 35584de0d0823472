// The secret room's join list and its opened room's clock, on the sample pack with the city shown.
// - fresh_join_stat answered with 10, 100 and 1,000 joined rooms: the list into the store, the
//   owners read into the browsing pool, the currency frame's buttons laid out again, and the
//   first room asked for (answered with no opened room, so nothing opens).
// - the opened room's 1-second tick with 10, 100 and 1,000 owners to browse: the time left
//   rebuilt in the screen's buffer and handed to its label; allocations per second counted
//   against an idle city's.
// A frame is 25 ms; 100 rooms must fit well inside one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "heap_counter.h"
#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/challenges/challenges.h"
#include "vestrano/features/city/city.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/user_data.h"

namespace {

constexpr std::int64_t kNow = 1767243600;

struct City {
    City() : host(options()) {
        vestrano::bootSystem();
        host.player().mutableValues().level = 30;
        host.userDataHost().setServerTime(kNow);
        vestrano::cityPanel().showCityScene();
        host.advance(1);
    }
    ~City() { vestrano::tearDownSystem(); }
    static host::headless::Options options() {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        return o;
    }
    host::headless::HeadlessHost host;
};

host::Json joinStat(int rooms) {
    host::Json stat = host::Json::object();
    for (int i = 0; i < rooms; ++i) stat[std::to_string(20001 + i)] = 1;
    return stat;
}

void BM_FreshJoinStat(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    City city;
    city.host.server().reply("room", "fresh_join_stat", {{"code", 0}, {"data", {{"join_stat", joinStat(rooms)}}}}).repeat = true;
    city.host.server().reply("room", "get", {{"code", 0}, {"data", host::Json::object()}}).repeat = true;
    for (auto _ : state) {
        vestrano::SecretRoomMgr::sendGetJoinListRequest();
        city.host.advance(0.3);  // the list's reply, then the first room's
    }
    if (vestrano::UserData::getSecretData()["join_stat"].size() != static_cast<std::size_t>(rooms))
        state.SkipWithError("the join list was not stored");
    state.counters["rooms"] = rooms;
    state.SetComplexityN(rooms);
}
BENCHMARK(BM_FreshJoinStat)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OpenedRoomTick(benchmark::State& state) {
    const int owners = static_cast<int>(state.range(0));
    City city;
    // An idle second of the city first: what the host allocates without the room.
    long before = heap_counter::allocations.load();
    city.host.advance(1);
    const long idle = heap_counter::allocations.load() - before;

    std::vector<std::int64_t> pool;
    for (int i = 0; i < owners; ++i) pool.push_back(20001 + i);
    const host::Json room = {{"open_room", {{"joiner", {{"30001", 1}}}, {"gard_stat", {{"1", 1}, {"2", 0}, {"3", 0}}}, {"lv", 3},
                                            {"close_time", kNow + 10 * 24 * 3600}, {"type", 1}}},
                             {"door_id", 102}, {"got_stat", host::Json::object()}};
    vestrano::requireModule(vestrano::SecretRoomDetailsPanel::kModulePath);
    vestrano::SecretRoomDetailsPanel::show(room, pool);
    city.host.advance(1);
    if (!city.host.windows().IsPanelPresent(vestrano::SecretRoomDetailsPanel::kScreenName)) state.SkipWithError("no opened room");
    long ticks = 0;
    before = heap_counter::allocations.load();
    for (auto _ : state) {
        city.host.advance(1);
        ++ticks;
    }
    const double perSecond = static_cast<double>(heap_counter::allocations.load() - before) / static_cast<double>(ticks);
    state.counters["owners"] = owners;
    state.counters["allocs_per_s"] = perSecond;
    state.counters["idle_allocs_per_s"] = static_cast<double>(idle);
    state.SetComplexityN(owners);
}
BENCHMARK(BM_OpenedRoomTick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
