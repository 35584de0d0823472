// A large account's login (bench/large_account.h): the object store filled from the login data,
// its lookups by id, and start-up plus login through the simulator against the bare parse of the
// same login data, whole and split into start-up, login and teardown with and without the pools'
// cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string_view>
#include <string>
#include <vector>

#include "host/entries.h"
#include "host/json.h"
#include "host/headless/headless_host.h"
#include "host/headless/login.h"
#include "host/headless/objects.h"
#include "large_account.h"
#include "sim/simulator.h"

namespace {

using bench::accountAt;
using bench::accountData;
using bench::AccountFile;
using bench::QuietSimulator;
using host::Json;
// The bar the login is held to: the library's parse into the library's own value, each piece from
// the general heap (the system's values keep their pieces in their pool, host/json_pool.h).
using LibraryJson = nlohmann::json;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The pools whose entries a login split takes out: bits of its second argument.
enum PoolBits { kBagPool = 1, kPickerPool = 2, kHeroListPool = 4 };

// Takes the entries of the pools in `pools` out of `entries`, keeping the rest.
void withoutPools(host::Entries& entries, int pools) {
    auto poolOf = [](std::string_view name) {
        if (!name.ends_with("ItemAPI")) return 0;
        if (!name.starts_with("create") && !name.starts_with("update") && !name.starts_with("delete")) return 0;
        if (name.ends_with("SelectEquipItemAPI")) return int(kPickerPool);
        return name.ends_with("RoleItemAPI") ? int(kHeroListPool) : int(kBagPool);
    };
    std::vector<std::pair<std::string, host::EntryFn>> kept;
    for (const std::string& name : entries.names())
        if ((poolOf(name) & pools) == 0) kept.emplace_back(name, *entries.find(name));
    entries.clear();
    for (auto& [name, fn] : kept) entries.add(name, std::move(fn));
}

// The bare parse of the login data's text into the library's own value: what reading the reply
// costs.
void BM_LoginBareParse(benchmark::State& state) {
    AccountFile file(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LibraryJson::parse(file.text));
    state.SetBytesProcessed(state.iterations() * std::int64_t(file.text.size()));
    state.counters["login_kB"] = double(file.text.size()) / 1024.0;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoginBareParse)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The system's own reader of outside JSON (host::parseJsonText, which the login's file read
// goes through) on the same text, against the library's parse in the same iteration: `ratio`
// is the reader's median over the library's.
void BM_LoginTextReader(benchmark::State& state) {
    AccountFile file(int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    std::vector<double> library, reader;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(Json::parse(file.text));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(host::parseJsonText(file.text));
        const auto t2 = Clock::now();
        library.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        reader.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["library_ms"] = median(library);
    state.counters["reader_ms"] = median(reader);
    state.counters["ratio"] = median(library) > 0 ? median(reader) / median(library) : 0.0;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoginTextReader)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Simulator made and booted on the shipped assets (the system's start-up), then `login <file>`:
// the file read and parsed, the player and the object store filled, every object announced to
// the system's pools, the login processors run.
void BM_StartUpAndLogin(benchmark::State& state) {
    AccountFile file(int(state.range(0)));
    sim::Command login;
    login.text = "login " + file.path.string();
    login.words = sim::splitWords(login.text);
    for (auto _ : state) {
        QuietSimulator s;
        s.simulator.boot();
        s.simulator.run(login);
        benchmark::DoNotOptimize(s.simulator.host().objectStore().roles().size());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(file.text.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StartUpAndLogin)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The two above back to back in each iteration, so both see the same machine (a busy machine
// slows both alike): the bare parse of the login data, then start-up and login of the same file.
// `ratio` is the login's median over the parse's median, the figure the login is held to
// (within 1.5); `parse_ms` and `login_ms` are the medians. The time reported is both together.
// `pooled_parse_ms` is the same parse into the system's value (its pieces in the pool), and
// `ratio_pooled` the login over that.
void BM_LoginOverBareParse(benchmark::State& state) {
    AccountFile file(int(state.range(0)));
    sim::Command login;
    login.text = "login " + file.path.string();
    login.words = sim::splitWords(login.text);
    using Clock = std::chrono::steady_clock;
    std::vector<double> parse, pooled, full;
    for (auto _ : state) {
        const auto p0 = Clock::now();
        benchmark::DoNotOptimize(Json::parse(file.text));
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(LibraryJson::parse(file.text));
        const auto t1 = Clock::now();
        {
            QuietSimulator s;
            s.simulator.boot();
            s.simulator.run(login);
            benchmark::DoNotOptimize(s.simulator.host().objectStore().roles().size());
        }
        const auto t2 = Clock::now();
        pooled.push_back(std::chrono::duration<double, std::milli>(t0 - p0).count());
        parse.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        full.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    state.counters["parse_ms"] = median(parse);
    state.counters["pooled_parse_ms"] = median(pooled);
    state.counters["login_ms"] = median(full);
    state.counters["ratio"] = median(parse) > 0 ? median(full) / median(parse) : 0.0;
    state.counters["ratio_pooled"] = median(pooled) > 0 ? median(full) / median(pooled) : 0.0;
}
BENCHMARK(BM_LoginOverBareParse)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// Where the login's time goes beyond the parse, at one scale: each iteration times the bare
// parse, the start-up, the login and the teardown apart (medians in the counters, milliseconds).
// The second argument names pools (`PoolBits`) whose create, update and delete entries are taken
// out after the start-up: the login's create hooks are still recorded but build none of their
// cells or rows, so the difference to the run with all pools is what those builds, and freeing
// them, cost. A third argument of 1 deals the pieces only table ids the shipped equipment table
// has (1 to 11): by default most of them have no row there, and every read of such a piece's
// table logs a line, which the cells' fill reads a dozen times a piece.
void BM_LoginSplit(benchmark::State& state) {
    bench::Wearing wearing;
    if (state.range(2) == 1) wearing.tableIds = 11;
    AccountFile file(int(state.range(0)), wearing);
    const int takenOut = int(state.range(1));
    sim::Command login;
    login.text = "login " + file.path.string();
    login.words = sim::splitWords(login.text);
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    std::vector<double> parse, boot, run, teardown;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(LibraryJson::parse(file.text));
        const auto t1 = Clock::now();
        std::optional<QuietSimulator> s;
        s.emplace();
        s->simulator.boot();
        if (takenOut != 0) withoutPools(s->simulator.host().entries(), takenOut);
        const auto t2 = Clock::now();
        s->simulator.run(login);
        benchmark::DoNotOptimize(s->simulator.host().objectStore().roles().size());
        const auto t3 = Clock::now();
        s.reset();
        const auto t4 = Clock::now();
        parse.push_back(ms(t0, t1));
        boot.push_back(ms(t1, t2));
        run.push_back(ms(t2, t3));
        teardown.push_back(ms(t3, t4));
        state.SetIterationTime(std::chrono::duration<double>(t4 - t0).count());
    }
    state.counters["parse_ms"] = median(parse);
    state.counters["boot_ms"] = median(boot);
    state.counters["login_ms"] = median(run);
    state.counters["teardown_ms"] = median(teardown);
}
BENCHMARK(BM_LoginSplit)
    ->Args({100, 0, 0})
    ->Args({100, kBagPool | kPickerPool | kHeroListPool, 0})
    ->Args({100, kBagPool, 0})
    ->Args({100, kPickerPool, 0})
    ->Args({100, kHeroListPool, 0})
    ->Args({100, 0, 1})
    ->Args({100, kBagPool | kPickerPool | kHeroListPool, 1})->UseManualTime()->Unit(benchmark::kMillisecond);

// Start-up alone, for scale.
void BM_StartUpOnly(benchmark::State& state) {
    for (auto _ : state) {
        QuietSimulator s;
        s.simulator.boot();
    }
}
BENCHMARK(BM_StartUpOnly)->Unit(benchmark::kMillisecond);

// The store filled from the parsed login data (hooks off, as at login), into an empty store as at
// a first login (the emptying of the previous fill untimed). The data is read by the system's
// reader from its text, as the login reads its file, so its records lie in memory as they do then.
void BM_StoreFill(benchmark::State& state) {
    const Json data = host::parseJsonText(accountData(int(state.range(0))).dump());
    host::headless::HeadlessHost host;
    for (auto _ : state) {
        state.PauseTiming();
        host.objectStore().clear();
        state.ResumeTiming();
        host::headless::fillStoreFromLogin(host.objectStore(), data);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StoreFill)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Complexity()->Unit(benchmark::kMicrosecond);

// Every owned object of every kind looked up by its id, in no order; time per lookup.
void BM_StoreLookupEveryObject(benchmark::State& state) {
    const Json data = accountData(int(state.range(0)));
    host::headless::HeadlessHost host;
    auto& store = host.objectStore();
    host::headless::fillStoreFromLogin(store, data);
    for (int id = 1; id <= accountAt(int(state.range(0))).heroes; ++id) store.setGoods(id, 1);
    std::vector<std::pair<int, std::int64_t>> keys;  // (kind, id)
    const char* sections[] = {"roles", "equips", "gems", "materials", "cards"};
    for (int kind = 0; kind < 5; ++kind)
        for (auto it = data[sections[kind]].begin(); it != data[sections[kind]].end(); ++it)
            keys.emplace_back(kind, std::stoll(it.key()));
    for (int id = 1; id <= accountAt(int(state.range(0))).heroes; ++id) keys.emplace_back(5, id);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& [kind, id] : keys) {
            switch (kind) {
                case 0: found += store.role(id) != nullptr; break;
                case 1: found += store.equip(id) != nullptr; break;
                case 2: found += store.gem(id) != nullptr; break;
                case 3: found += store.material(id) != nullptr; break;
                case 4: found += store.card(id) != nullptr; break;
                default: found += store.goods(id) != nullptr; break;
            }
        }
        if (found != keys.size()) state.SkipWithError("an object was not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(keys.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StoreLookupEveryObject)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
