// The table reader and the keyed row lookup against their bars, at 100, 1,000 and 10,000 rows.
//
//   ReaderOverTuned/disk/<rows>    GameData's first read of a table (file found and read through
//                                  the host, parsed, cached, freed) against a tuned reader of the
//                                  same file: the same host read, then one split into rows and
//                                  cells, 64 bytes at a time, with no allocation per cell
//   ReaderOverTuned/memory/<rows>  the same two on the bytes already in memory (each takes its
//                                  own copy, as a read from disk hands it one)
//   LookupOverHash/<rows>          GameData::rowOf of random ids against a bare
//                                  std::unordered_map<std::string, ...>::find of the same ids,
//                                  and GameData::findRow against the same bare find with the
//                                  row's shared pointer copied out as findRow hands it
//
// Both sides are timed back to back in every iteration, so they see the same machine. The
// counters: `ratio` is the bar's median time over the system's for the reader (the system's
// speed as a share of the bar's) and the system's over the bar's for the lookup (how many bars
// a lookup costs); `system_ns` and `bar_ns` are the medians (per read, or per lookup). For the
// lookup `held_ratio` is findRow's median over the held bar's, `held_ns` and `bar_held_ns`
// those two medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/files.h"
#include "host/headless/headless_host.h"
#include "byte_scan.h"
#include "temp_pack.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/game_data.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSizes[] = {100, 1'000, 10'000};

// A table shaped like the configuration tables: an id, text keys, image names, numbers.
std::string table(int rows) {
    std::mt19937 rng(rows);
    auto num = [&](int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng)); };
    std::string out = "table generated for the benchmark\nId\tName\tUrl\tType\tQuality\tLevel";
    for (int a = 1; a <= 12; ++a) out += "\tValue" + std::to_string(a);
    out += "\tAward1\tDesc\n";
    for (int id = 1; id <= rows; ++id) {
        const std::string n = std::to_string(1000 + id);
        out += n + "\tNAME_" + n + "\ticon/" + n + ".png\t" + num(1, 6) + "\t" + num(1, 5) + "\t" + num(1, 100);
        for (int a = 1; a <= 12; ++a) out += "\t" + num(0, 99999);
        out += "\tmaterial." + num(1, 60) + ":" + num(1, 20) + "\tDESC_" + n + "\n";
    }
    return out;
}

std::string fileName(int rows) { return "reader" + std::to_string(rows) + ".dat"; }

// The generated tables, written once per run and removed at exit.
struct Pack {
    bench::TempPack files{"table_reader_bench"};
    std::unordered_map<int, std::string> bytes;

    Pack() {
        for (int rows : kSizes) {
            bytes[rows] = table(rows);
            files.writeTable(fileName(rows), bytes[rows]);
        }
    }
};

Pack& pack() {
    static Pack p;
    return p;
}

host::headless::Options packOptions() { return pack().files.options(); }

// ---- the bar: a tuned split with no allocation per cell ----

// The file's bytes, the start of every cell (0 and one past every tab and LF) in one flat
// array, and each row's first entry. A cell of a row is a slice of the bytes. Tabs and LFs are
// found 64 bytes at a time (one compare and movemask per sixteen bytes and byte class).
struct PlainTable {
    std::string text;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> rowFirst;
};


PlainTable plainSplit(std::string text) {
    PlainTable t;
    t.text = std::move(text);
    const char* base = t.text.data();
    const std::size_t size = t.text.size();
    t.starts.reserve(size / 4 + 2);
    t.rowFirst.reserve(size / 64 + 2);
    t.starts.push_back(0);
    std::uint32_t lineFirst = 0;
    int counted = 0;
    auto hit = [&](std::size_t at, bool lf) {
        t.starts.push_back(static_cast<std::uint32_t>(at + 1));
        if (!lf) return;
        const auto end = static_cast<std::uint32_t>(t.starts.size() - 1);
        // A line counts when it holds more than one byte; the first two are the title and header.
        if (t.starts[end] - t.starts[lineFirst] > 2 && ++counted > 2) t.rowFirst.push_back(lineFirst);
        lineFirst = end;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n');
    for (; at + 64 <= size; at += 64) {
        const std::uint64_t lfs = bench::blockMask(base + at, lf);
        for (std::uint64_t hits = bench::blockMask(base + at, tab) | lfs; hits != 0; hits &= hits - 1) {
            const int bit = std::countr_zero(hits);
            hit(at + static_cast<std::size_t>(bit), (lfs >> bit) & 1);
        }
    }
#endif
    for (; at < size; ++at)
        if (base[at] == '\t' || base[at] == '\n') hit(at, base[at] == '\n');
    return t;
}

double median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double nsSince(Clock::time_point t0, Clock::time_point t1) { return std::chrono::duration<double, std::nano>(t1 - t0).count(); }

void report(benchmark::State& state, std::vector<double>& system, std::vector<double>& bar, bool barOverSystem) {
    const double s = median(system), b = median(bar);
    state.counters["system_ns"] = s;
    state.counters["bar_ns"] = b;
    state.counters["ratio"] = barOverSystem ? b / s : s / b;
}

void ReaderOverTuned(benchmark::State& state, bool fromDisk) {
    const int rows = static_cast<int>(state.range(0));
    const std::string name = fileName(rows);
    const std::string& bytes = pack().bytes.at(rows);
    host::headless::HeadlessHost h(packOptions());
    std::vector<double> system, bar;
    std::size_t read = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (fromDisk) {
            vestrano::GameData::load();
            read += vestrano::GameData::instance().getArrayData(name).size();
            vestrano::ModuleState<vestrano::GameData>::destroy();
        } else {
            auto [store, table] = vestrano::detail::readTable(bytes, name);
            read += table.size();
        }
        const auto t1 = Clock::now();
        {
            PlainTable t = plainSplit(fromDisk ? *host::files().readDataChunk(*host::files().fullPathForFilename("data/" + name))
                                               : std::string(bytes));
            read += t.rowFirst.size();
            benchmark::DoNotOptimize(t.starts.data());
        }
        const auto t2 = Clock::now();
        system.push_back(nsSince(t0, t1));
        bar.push_back(nsSince(t1, t2));
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    if (read != static_cast<std::size_t>(state.iterations()) * 2 * static_cast<std::size_t>(rows))
        state.SkipWithError("a reader lost rows");
    report(state, system, bar, true);
}

void ReaderArgs(benchmark::internal::Benchmark* b) {
    for (int rows : kSizes) b->Arg(rows);
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK_CAPTURE(ReaderOverTuned, disk, true)->Apply(ReaderArgs);
BENCHMARK_CAPTURE(ReaderOverTuned, memory, false)->Apply(ReaderArgs);

// Lookups are timed in batches of random ids (a single lookup is near the clock's resolution).
void LookupOverHash(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string name = fileName(rows);
    host::headless::HeadlessHost h(packOptions());
    vestrano::GameData::load();
    vestrano::GameData& gd = vestrano::GameData::instance();

    // The bar holds the same rows under the same ids.
    std::unordered_map<std::string, vestrano::RowPtr> bare;
    for (const vestrano::RowPtr& row : gd.getArrayData(name)) bare.emplace(row->get("Id"), row);
    (void)gd.findRow(name, "1001");  // the index is built outside the timing

    constexpr std::size_t kBatch = 1024;
    std::vector<std::string> keys;
    std::mt19937 rng(3);
    for (std::size_t i = 0; i < kBatch; ++i) keys.push_back(std::to_string(1000 + std::uniform_int_distribution<int>(1, rows)(rng)));
    std::vector<double> system, bar, held, barHeld;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const std::string& key : keys) {
            const vestrano::Row* row = gd.rowOf(name, key);
            found += row != nullptr;
            benchmark::DoNotOptimize(row);
        }
        const auto t1 = Clock::now();
        for (const std::string& key : keys) {
            auto it = bare.find(key);
            found += it != bare.end();
            benchmark::DoNotOptimize(it->second.get());
        }
        const auto t2 = Clock::now();
        for (const std::string& key : keys) {
            vestrano::RowPtr row = gd.findRow(name, key);
            found += row != nullptr;
            benchmark::DoNotOptimize(row.get());
        }
        const auto t3 = Clock::now();
        for (const std::string& key : keys) {
            auto it = bare.find(key);
            vestrano::RowPtr row = it == bare.end() ? nullptr : it->second;
            found += row != nullptr;
            benchmark::DoNotOptimize(row.get());
        }
        const auto t4 = Clock::now();
        system.push_back(nsSince(t0, t1) / kBatch);
        bar.push_back(nsSince(t1, t2) / kBatch);
        held.push_back(nsSince(t2, t3) / kBatch);
        barHeld.push_back(nsSince(t3, t4) / kBatch);
        state.SetIterationTime(std::chrono::duration<double>(t4 - t0).count());
    }
    if (found != static_cast<std::size_t>(state.iterations()) * 4 * kBatch) state.SkipWithError("a key was not found");
    vestrano::ModuleState<vestrano::GameData>::destroy();
    report(state, system, bar, false);
    const double heldNs = median(held), barHeldNs = median(barHeld);
    state.counters["held_ns"] = heldNs;
    state.counters["bar_held_ns"] = barHeldNs;
    state.counters["held_ratio"] = heldNs / barHeldNs;
}
BENCHMARK(LookupOverHash)->Arg(100)->Arg(1'000)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
