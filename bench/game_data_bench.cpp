// Table reading speed against two baselines on the same files, and keyed lookups by table size.
//
//   GameDataParse    the system's reader: host file read, parse, cache (a fresh cache each run)
//   ReferenceReader  a careful reader for comparison: host file read, one buffer, field offsets
//                    in a flat array, tabs and newlines found sixteen bytes at a time
//   TunedReader      the bar: host file read, tabs, LFs and CRs found 64 bytes at a time (one
//                    compare and movemask per byte class), field starts in one flat array
//   GameDataOverTuned the system's reader and the tuned one back to back; ratio = tuned / system
//   GetlineMapSplit  a plain reader: std::getline over the file, rows as std::map<string,string>
//   HostReadOnly     the host's file read alone, to tell reading from parsing
//   MemchrNewlines   a bare memchr scan for LF over the bytes in memory: the limit
//   MapLookup/<rows> getMapData + find on tables of 1k, 10k and 100k rows
//   FreshMapPerCall  for scale: a lookup that builds its map from the rows on every call
//   MapEntries/<rows> TableMap::entries() (every row in ascending key order) at 1k, 10k, 100k rows
//
// The MB column (MB per second, 1 MB = 10^6 bytes) is the figure to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <unordered_map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/files.h"
#include "host/headless/headless_host.h"
#include "byte_scan.h"
#include "temp_pack.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/module.h"

namespace {

namespace fs = std::filesystem;

std::string number(std::mt19937& rng, int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng)); }

// Appends one field: a tab before every field but a line's first.
void field(std::string& out, const std::string& text) {
    if (!out.empty() && out.back() != '\n') out += '\t';
    out += text;
}

std::string headerLines(const char* title, const std::vector<std::string>& cols) {
    std::string out = std::string(title) + "\n";
    for (const std::string& c : cols) field(out, c);
    return out + "\n";
}

// Rows shaped like the hero table: ids, name keys, colour words, image names, many numeric
// attribute columns, skill and bond ids, award strings.
std::string heroTable(std::size_t targetBytes) {
    std::mt19937 rng(7);
    static const char* kQuality[] = {"green", "blue", "purple", "orange", "red"};
    std::vector<std::string> cols = {"Id", "Name", "Quantity", "Soldier", "SoldierLevel", "OriginId", "Url", "Desc"};
    for (const char* a : {"attack", "defence", "mdefence", "health", "miss", "critdamage", "block", "hit", "unblock",
                          "fortitude", "power"}) {
        cols.push_back(std::string("Base") + a);
        cols.push_back(std::string("Grow") + a);
    }
    for (int i = 1; i <= 4; ++i) cols.push_back("Skill" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) cols.push_back("Fate" + std::to_string(i));
    cols.push_back("Award1");
    std::string out = headerLines("hero table generated for the benchmark", cols);
    for (int id = 1; out.size() < targetBytes; ++id) {
        const std::string n = std::to_string(id);
        field(out, n);
        field(out, "ROLE_NAME_" + n);
        field(out, kQuality[id % 5]);
        field(out, number(rng, 1, 5));
        field(out, number(rng, 1, 12));
        field(out, std::to_string(id / 3 + 1));
        field(out, "hero_" + n + "_big.png");
        field(out, "ROLE_DESC_" + n);
        for (int a = 0; a < 22; ++a) field(out, a % 2 ? number(rng, 1, 90) + "." + number(rng, 0, 9) : number(rng, 50, 99999));
        for (int k = 0; k < 4; ++k) field(out, number(rng, 1000, 9999));
        for (int f = 0; f < 6; ++f) field(out, f < 3 ? number(rng, 100, 999) : std::string());
        field(out, "material." + number(rng, 1, 60) + ":" + number(rng, 1, 20) + "#user.gold:" + number(rng, 100, 9999));
        out += '\n';
    }
    return out;
}

// Rows shaped like the equipment table.
std::string equipTable(std::size_t targetBytes) {
    std::mt19937 rng(11);
    std::string out = headerLines("equipment table generated for the benchmark",
                                  {"Id", "Name", "Url", "Type", "Quality", "Level", "Attack", "Defence", "MDefence",
                                   "Health", "Hit", "Miss", "Block", "Price", "SuitId", "GodId", "Stat1", "Value1",
                                   "Stat2", "Value2", "Desc"});
    for (int id = 1; out.size() < targetBytes; ++id) {
        field(out, std::to_string(100000 + id));
        field(out, "EQUIP_NAME_" + std::to_string(id));
        field(out, "equip/" + std::to_string(id % 400) + ".png");
        field(out, number(rng, 1, 6));
        field(out, number(rng, 1, 5));
        field(out, number(rng, 1, 100));
        for (int a = 0; a < 7; ++a) field(out, number(rng, 0, 5000));
        field(out, number(rng, 100, 99999));
        field(out, number(rng, 0, 40));
        field(out, number(rng, 0, 9));
        field(out, "attack");
        field(out, number(rng, 1, 300));
        field(out, "health");
        field(out, number(rng, 1, 3000));
        field(out, "EQUIP_DESC_" + std::to_string(id % 50));
        out += '\n';
    }
    return out;
}

// A table with `rows` rows for the lookup runs.
std::string lookupTable(int rows) {
    std::string out = "lookup table\nId\tName\tLevel\tCash\n";
    for (int id = 1; id <= rows; ++id)
        out += std::to_string(id) + "\tNAME_" + std::to_string(id) + "\t" + std::to_string(id % 100) + "\t" +
               std::to_string(id * 7) + "\n";
    return out;
}

// The generated pack, made once per run and removed at exit.
struct Pack {
    bench::TempPack files{"game_data_bench"};
    fs::path dir = files.dir;
    std::vector<std::string> tables = {"role.dat", "equips.dat"};
    std::vector<std::string> bytes;  // the tables' contents, for the in-memory limit
    std::size_t total = 0;

    Pack() {
        bytes = {heroTable(12'000'000), equipTable(8'000'000)};
        for (std::size_t i = 0; i < tables.size(); ++i) {
            files.writeTable(tables[i], bytes[i]);
            total += bytes[i].size();
        }
        for (int rows : {1'000, 10'000, 100'000}) files.writeTable("lookup" + std::to_string(rows) + ".dat", lookupTable(rows));
    }
};

Pack& pack() {
    static Pack p;
    return p;
}

host::headless::Options packOptions() { return pack().files.options(); }

void setRate(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytesPerIteration) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void GameDataParse(benchmark::State& state) {
    Pack& p = pack();
    host::headless::HeadlessHost h(packOptions());
    std::size_t rows = 0;
    for (auto _ : state) {
        vestrano::GameData::load();  // a fresh cache: every table is read again
        rows = 0;
        for (const std::string& t : p.tables) rows += vestrano::GameData::instance().getArrayData(t).size();
        benchmark::DoNotOptimize(rows);
    }
    vestrano::ModuleState<vestrano::GameData>::destroy();
    state.counters["rows"] = static_cast<double>(rows);
    setRate(state, p.total);
}
BENCHMARK(GameDataParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the reference reader ----

// A table as a careful reader keeps it: the file's bytes once and one flat array holding 0 and
// one past every tab and LF, so field j of a line whose first start is entry a spans
// [starts[a + j], starts[a + j + 1] - 1). Each row is the entry index of its first start.
struct FlatTable {
    std::string text;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> rowFirst;
    std::uint32_t headerFields = 0;
};

// Every line that counts (longer than one byte) is a comment, the header or a row.
void referenceLine(FlatTable& t, std::uint32_t first, std::uint32_t end, int& counted) {
    if (t.starts[end] - t.starts[first] <= 2) return;
    if (++counted == 2) t.headerFields = end - first;
    if (counted > 2) t.rowFirst.push_back(first);
}

FlatTable referenceRead(const std::string& path) {
    FlatTable t;
    t.text = *host::files().readDataChunk(path);
    std::string& s = t.text;
    if (std::memchr(s.data(), '\r', s.size())) s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
    s.push_back('\n');  // the last line ends like the others
    const char* base = s.data();
    const std::size_t size = s.size();
    t.starts.reserve(size / 4 + 16);
    t.starts.push_back(0);
    std::uint32_t lineFirst = 0;
    int counted = 0;
    auto hit = [&](std::size_t i) {
        t.starts.push_back(static_cast<std::uint32_t>(i + 1));
        if (base[i] != '\n') return;
        const auto end = static_cast<std::uint32_t>(t.starts.size() - 1);
        referenceLine(t, lineFirst, end, counted);
        lineFirst = end;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: one compare per separator, one mask of the hits.
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n');
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + at));
        auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, tab), _mm_cmpeq_epi8(block, lf))));
        for (; hits != 0; hits &= hits - 1) hit(at + static_cast<std::size_t>(__builtin_ctz(hits)));
    }
#endif
    for (; at < size; ++at)
        if (base[at] == '\n' || base[at] == '\t') hit(at);
    return t;
}

void ReferenceReader(benchmark::State& state) {
    Pack& p = pack();
    host::headless::HeadlessHost h(packOptions());
    std::size_t rows = 0;
    std::vector<FlatTable> cache;
    for (auto _ : state) {
        cache.clear();  // the previous run's tables are freed inside the timing, as GameData's are
        rows = 0;
        for (const std::string& t : p.tables) {
            cache.push_back(referenceRead(*host::files().fullPathForFilename("data/" + t)));
            rows += cache.back().rowFirst.size();
        }
        benchmark::DoNotOptimize(cache.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    setRate(state, p.total);
}
BENCHMARK(ReferenceReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the tuned reader: the bar the system's reader is held to ----

// A table as the tuned reader leaves it: the file's bytes as read, one flat array of field
// starts (0 and one past every tab and LF), the rows' first entries and, aside, the place of
// every CR (a field ending in one is read one byte shorter). Nothing is copied or allocated per row.
struct TunedTable {
    std::string text;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> rowFirst;
    std::vector<std::uint32_t> crs;
    std::uint32_t headerFields = 0;
};


TunedTable tunedRead(const std::string& path) {
    TunedTable t;
    t.text = *host::files().readDataChunk(path);
    const char* base = t.text.data();
    const std::size_t size = t.text.size();
    t.starts.reserve(size / 4 + 16);
    t.rowFirst.reserve(size / 64 + 16);
    t.starts.push_back(0);
    std::uint32_t lineFirst = 0;
    int counted = 0;
    // A line counts when it holds more than one byte (a lone CR does not).
    auto lineEnds = [&](std::uint32_t end) {
        if (t.starts[end] - t.starts[lineFirst] > 2) {
            if (++counted == 2) t.headerFields = end - lineFirst;
            if (counted > 2) t.rowFirst.push_back(lineFirst);
        }
        lineFirst = end;
    };
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (; at + 64 <= size; at += 64) {
        const char* block = base + at;
        const std::uint64_t lfs = bench::blockMask(block, lf);
        std::uint64_t hits = bench::blockMask(block, tab) | lfs;
        for (std::uint64_t c = bench::blockMask(block, cr); c != 0; c &= c - 1)
            t.crs.push_back(static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(c))));
        for (; hits != 0; hits &= hits - 1) {
            const auto i = static_cast<std::uint32_t>(at + static_cast<std::size_t>(std::countr_zero(hits)));
            t.starts.push_back(i + 1);
            if ((lfs >> (i - at)) & 1) lineEnds(static_cast<std::uint32_t>(t.starts.size() - 1));
        }
    }
#endif
    for (; at < size; ++at) {
        if (base[at] == '\r') t.crs.push_back(static_cast<std::uint32_t>(at));
        if (base[at] != '\n' && base[at] != '\t') continue;
        t.starts.push_back(static_cast<std::uint32_t>(at + 1));
        if (base[at] == '\n') lineEnds(static_cast<std::uint32_t>(t.starts.size() - 1));
    }
    // The last line needs no LF.
    if (lineFirst + 1 != t.starts.size() || t.starts.back() != size) {
        t.starts.push_back(static_cast<std::uint32_t>(size + 1));
        lineEnds(static_cast<std::uint32_t>(t.starts.size() - 1));
    }
    return t;
}

void TunedReader(benchmark::State& state) {
    Pack& p = pack();
    host::headless::HeadlessHost h(packOptions());
    std::size_t rows = 0;
    std::vector<TunedTable> cache;
    for (auto _ : state) {
        cache.clear();  // freed inside the timing, as GameData's tables are
        rows = 0;
        for (const std::string& t : p.tables) {
            cache.push_back(tunedRead(*host::files().fullPathForFilename("data/" + t)));
            rows += cache.back().rowFirst.size();
        }
        benchmark::DoNotOptimize(cache.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    setRate(state, p.total);
}
BENCHMARK(TunedReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The page faults of this process so far: a fresh page costs a fault on its first touch, and
// which reader gets fresh pages decides much of its time.
long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The system's reader and the tuned one timed back to back in every iteration, so both see the
// same machine; `ratio` is the tuned reader's median time over the system's (its speed as a
// share of the tuned one's: the figure held to 0.8).
void GameDataOverTuned(benchmark::State& state) {
    Pack& p = pack();
    host::headless::HeadlessHost h(packOptions());
    std::vector<double> system, tuned;
    long systemFaults = 0, tunedFaults = 0;
    for (auto _ : state) {
        const long f0 = minorFaults();
        const auto t0 = std::chrono::steady_clock::now();
        vestrano::GameData::load();
        std::size_t rows = 0;
        for (const std::string& t : p.tables) rows += vestrano::GameData::instance().getArrayData(t).size();
        vestrano::ModuleState<vestrano::GameData>::destroy();
        const auto t1 = std::chrono::steady_clock::now();
        const long f1 = minorFaults();
        {
            std::vector<TunedTable> cache;
            for (const std::string& t : p.tables) {
                cache.push_back(tunedRead(*host::files().fullPathForFilename("data/" + t)));
                rows += cache.back().rowFirst.size();
            }
            benchmark::DoNotOptimize(cache.data());
        }
        const auto t2 = std::chrono::steady_clock::now();
        const long f2 = minorFaults();
        systemFaults += f1 - f0;
        tunedFaults += f2 - f1;
        benchmark::DoNotOptimize(rows);
        system.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tuned.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double s = median(system), r = median(tuned);
    state.counters["system_ms"] = s;
    state.counters["tuned_ms"] = r;
    state.counters["ratio"] = r / s;
    state.counters["system_faults"] = static_cast<double>(systemFaults) / static_cast<double>(state.iterations());
    state.counters["tuned_faults"] = static_cast<double>(tunedFaults) / static_cast<double>(state.iterations());
}
BENCHMARK(GameDataOverTuned)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a straightforward reader does: getline, split on tab, a std::map per row.
void GetlineMapSplit(benchmark::State& state) {
    Pack& p = pack();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const std::string& t : p.tables) {
            std::ifstream in(p.dir / "data" / t, std::ios::binary);
            std::vector<std::map<std::string, std::string>> table;
            std::vector<std::string> keys;
            std::string line;
            int counted = 0;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (line.size() <= 1 || ++counted == 1) continue;
                std::vector<std::string> fields;
                std::stringstream ss(line);
                std::string f;
                while (std::getline(ss, f, '\t')) fields.push_back(f);
                if (counted == 2) {
                    keys = fields;
                    continue;
                }
                std::map<std::string, std::string> row;
                for (std::size_t i = 0; i < fields.size() && i < keys.size(); ++i) row[keys[i]] = fields[i];
                table.push_back(std::move(row));
            }
            rows += table.size();
            benchmark::DoNotOptimize(table.data());
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    setRate(state, p.total);
}
BENCHMARK(GetlineMapSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void HostReadOnly(benchmark::State& state) {
    Pack& p = pack();
    host::headless::HeadlessHost h(packOptions());
    for (auto _ : state) {
        for (const std::string& t : p.tables) {
            std::optional<std::string> text = host::files().readDataChunk(*host::files().fullPathForFilename("data/" + t));
            benchmark::DoNotOptimize(text->data());
        }
    }
    setRate(state, p.total);
}
BENCHMARK(HostReadOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void MemchrNewlines(benchmark::State& state) {
    Pack& p = pack();
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const std::string& text : p.bytes) {
            const char* at = text.data();
            const char* end = at + text.size();
            while ((at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))))) {
                ++lines;
                ++at;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
    setRate(state, p.total);
}
BENCHMARK(MemchrNewlines)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One keyed lookup as callers make it: getMapData of the table, then find by the id's text.
void MapLookup(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string table = "lookup" + std::to_string(rows) + ".dat";
    host::headless::HeadlessHost h(packOptions());
    vestrano::GameData::load();
    vestrano::GameData& gd = vestrano::GameData::instance();
    (void)gd.getMapData(table);  // read, parse and index outside the timing

    std::vector<std::string> keys;
    std::mt19937 rng(3);
    for (int i = 0; i < 4096; ++i) keys.push_back(std::to_string(std::uniform_int_distribution<int>(1, rows)(rng)));
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        vestrano::RowPtr row = gd.getMapData(table).find(keys[i++ & 4095]);
        found += row != nullptr;
        benchmark::DoNotOptimize(row);
    }
    if (static_cast<benchmark::IterationCount>(found) != state.iterations()) state.SkipWithError("a key was not found");
    vestrano::ModuleState<vestrano::GameData>::destroy();
    state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(MapLookup)->Arg(1'000)->Arg(10'000)->Arg(100'000);

// For scale: a lookup that builds a fresh map from the rows on every call.
void FreshMapPerCall(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string table = "lookup" + std::to_string(rows) + ".dat";
    host::headless::HeadlessHost h(packOptions());
    vestrano::GameData::load();
    vestrano::GameData& gd = vestrano::GameData::instance();
    (void)gd.getArrayData(table);
    std::size_t i = 0;
    for (auto _ : state) {
        std::unordered_map<std::string, vestrano::RowPtr> map;
        for (const vestrano::RowPtr& row : gd.getArrayData(table)) map[row->get("Id")] = row;
        benchmark::DoNotOptimize(map.find(std::to_string(1 + (i++ % rows))));
    }
    vestrano::ModuleState<vestrano::GameData>::destroy();
    state.SetLabel(std::to_string(rows) + " rows");
}
BENCHMARK(FreshMapPerCall)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Every row in ascending key order, as the screens that list a whole table walk it.
void MapEntries(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string table = "lookup" + std::to_string(rows) + ".dat";
    host::headless::HeadlessHost h(packOptions());
    vestrano::GameData::load();
    vestrano::TableMap map = vestrano::GameData::instance().getMapData(table);
    for (auto _ : state) {
        auto entries = map.entries();
        benchmark::DoNotOptimize(entries.data());
    }
    vestrano::ModuleState<vestrano::GameData>::destroy();
    state.SetComplexityN(rows);
}
BENCHMARK(MapEntries)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
