// Replies with lists far longer than any screen holds: a chat reply and a mine page of N
// entries, read and applied through their commands (the reply reader keeps the first 10,000
// entries of a list, the chat its 100 newest, the page its thirteen pits). Reported: the time of
// one reply and the most heap held at once while it is read.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/chat/news_poll.h"
#include "vestrano/features/mines/mine_commands.h"
#include "vestrano/features/mines/mine_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/loader.h"

namespace heap_peak {
// Bytes are counted as usable block sizes, not requested ones. The counters are atomic because
// these operators serve every thread of the program.
std::atomic<long> live{0};
std::atomic<long> peak{0};
void* counted(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhausted memory, so a
    // zero-size request asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    // fetch_add returns the total before the addition, so the block's size is added once more to
    // get the total that includes it.
    const long now = live.fetch_add(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                     static_cast<long>(malloc_usable_size(p));
    long seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen` with the current peak, so the loop ends once this total is
    // stored or another thread has stored one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}
void uncounted(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the block is freed, and by the same measure as in `counted`,
    // or `live` would drift.
    live.fetch_sub(static_cast<long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
}  // namespace heap_peak

void* operator new(std::size_t size) { return heap_peak::counted(size); }
void* operator new[](std::size_t size) { return heap_peak::counted(size); }
void operator delete(void* p) noexcept { heap_peak::uncounted(p); }
void operator delete[](void* p) noexcept { heap_peak::uncounted(p); }
// The size passed in is ignored: it is the requested size, which can be smaller than the usable
// size that was added.
void operator delete(void* p, std::size_t) noexcept { heap_peak::uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { heap_peak::uncounted(p); }

namespace {

using vestrano::Json;

std::string chatReply(std::int64_t n) {
    Json ims = Json::array();
    for (std::int64_t i = 0; i < n; ++i)
        ims.push_back({{"uid", 20001 + i}, {"name", "Ironfist"}, {"content", "Anyone up for the tower?"},
                       {"time", 1767243400 + i}, {"level", 18}, {"vip", 2}, {"headpic", 1}});
    return Json{{"code", 0}, {"data", {{"ims", ims}}}}.dump();
}

std::string minePage(std::int64_t n) {
    Json mines = Json::object();
    for (std::int64_t k = 1; k <= n; ++k)
        mines[std::to_string(k)] = {{"owner", 30000 + k}, {"name", "Thorn"}, {"headpic", 3}, {"timer", 1767243000},
                                    {"output", 120}, {"owner_level", 31}};
    return Json{{"code", 0}, {"data", {{"page", 2}, {"mines", mines}}}}.dump();
}

template <class Send>
void run(benchmark::State& state, const std::string& text, Send send) {
    long most = 0;
    for (auto _ : state) {
        const long before = heap_peak::live.load();
        // The peak restarts from the current level, so the difference below is this reply's own.
        // With 40 MB live before and a peak of 55 MB, it gives 15 MB. The reply text already
        // exists by then and is not in the figure.
        heap_peak::peak.store(before);
        send(text);
        most = std::max(most, heap_peak::peak.load() - before);
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    state.counters["reply_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(most) / 1e6;
}

struct System {
    System() : host(options()) {
        vestrano::bootSystem();
        vestrano::requireModule(vestrano::NewsManager::kModulePath);
        vestrano::requireModule(vestrano::MineData::kModulePath);
    }
    // The body of a destructor runs before members are destroyed, so the system is torn down while
    // `host` still exists.
    ~System() { vestrano::tearDownSystem(); }
    static host::headless::Options options() {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        return o;
    }
    host::headless::HeadlessHost host;
};

void BM_HugeChatReply(benchmark::State& state) {
    System system;
    // The text is built as an argument, before the timed loop starts, so generating it costs no
    // measured time.
    run(state, chatReply(state.range(0)), [](const std::string& text) { benchmark::DoNotOptimize(vestrano::NewsPoll(true).settle(text)); });
}
BENCHMARK(BM_HugeChatReply)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HugeMinePage(benchmark::State& state) {
    System system;
    // The 2 matches the "page" that `minePage` writes into its reply.
    run(state, minePage(state.range(0)), [](const std::string& text) { benchmark::DoNotOptimize(vestrano::MineGet(2).settle(text)); });
}
BENCHMARK(BM_HugeMinePage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
