// The batch sale on the large account (bench/large_account.h) at 30, 300 and 3 000 unworn
// pieces of one quality: the reply settled, every piece of the quality found and deleted from
// the store, each deletion running the bag's and the picker's delete hooks (within one 25 ms
// frame at 3 000). The pieces are put back, untimed, before each sale.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/headless/objects.h"
#include "large_account.h"
#include "vestrano/features/bag/bag_item_commands.h"
#include "vestrano/features/bag/batch_equip_sale.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/runtime/loader.h"

namespace {

// No hero wears anything and every piece is a Bronze Sword (blue, quality 2).
struct Account {
    explicit Account(int scale) : file(scale, bench::Wearing{0, 2, 11}) {
        s.simulator.boot();
        s.simulator.run(bench::command("login " + file.path.string()));
        vestrano::requireModule(vestrano::BatchEquipSale::kModulePath);
    }
    host::headless::HeadlessHost& host() { return s.simulator.host(); }
    bench::AccountFile file;
    bench::QuietSimulator s;
};

constexpr const char* kSold = R"({"code": 0, "data": {"awards": [["user", "gold", 10]]}})";

// The pieces back in the store (their cells built again) and the cells of the last sale freed.
void restock(Account& a, const std::vector<std::int64_t>& pieces) {
    a.host().loop().advance(1.0);
    for (const std::int64_t id : pieces) {
        host::headless::EquipState piece;
        piece.id = id;
        piece.tableId = 2;
        a.host().objectStore().putEquip(piece);
    }
    a.host().objectStore().clearHookCalls();
}

void BM_BatchSaleSettled(benchmark::State& state) {
    Account a(int(state.range(0)));
    const std::vector<std::int64_t> pieces = vestrano::unwornEquipOfQuality(2);
    for (auto _ : state) {
        state.PauseTiming();
        restock(a, pieces);
        state.ResumeTiming();
        vestrano::SellBatchEquip sale(2);
        benchmark::DoNotOptimize(sale.settle(kSold));
    }
    state.counters["pieces"] = double(pieces.size());
    state.counters["cells_left"] = double(vestrano::BagItemPool::instance().getAllEquips().size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BatchSaleSettled)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The first frame after the sale: the sold pieces' cells are freed a batch a frame, so this frame
// frees at most one batch of each pool whatever the sale's size.
void BM_BatchSaleFrameAfter(benchmark::State& state) {
    Account a(int(state.range(0)));
    const std::vector<std::int64_t> pieces = vestrano::unwornEquipOfQuality(2);
    for (auto _ : state) {
        state.PauseTiming();
        restock(a, pieces);
        vestrano::SellBatchEquip sale(2);
        benchmark::DoNotOptimize(sale.settle(kSold));
        state.ResumeTiming();
        a.host().loop().tick();
    }
    state.counters["pieces"] = double(pieces.size());
}
BENCHMARK(BM_BatchSaleFrameAfter)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
