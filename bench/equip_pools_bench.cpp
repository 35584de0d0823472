// The item pools and the equipment picker on the large account (bench/large_account.h) at 30,
// 300 and 3 000 pieces: the pools' create hooks of a login (each layout file read once), the
// picker's opening and close on a hero's weapon slot (filter, sort, the pooled rows attached
// and their taps bound; within one 25 ms frame at 3 000), a scroll to its last row, and a
// wear, whose cost does not grow with the pieces.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/objects.h"
#include "host/typed_widget.h"
#include "large_account.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/equipment/equip_commands.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/runtime/loader.h"

namespace {

using bench::AccountFile;
using bench::QuietSimulator;

// A logged-in large account: every hero wears three pieces, so half of the pieces lie in the bag,
// and the pieces' table ids run over the sample table's eleven rows.
struct Account {
    explicit Account(int scale) : file(scale, bench::Wearing{3, 0, 11}) {
        s.simulator.boot();
        s.simulator.run(bench::command("login " + file.path.string()));
        vestrano::requireModule(vestrano::EquipSelectPanel::kModulePath);
    }
    host::headless::HeadlessHost& host() { return s.simulator.host(); }
    void openPicker() {
        vestrano::EquipSelectPanel::show(1, "weapon");
        host().advance(0.02);
    }
    void closePicker() {
        vestrano::UiMan::hide(host().windows().findShown(vestrano::EquipSelectPanel::kScreenName));
        host().advance(0.02);
    }
    AccountFile file;
    QuietSimulator s;
};

// Every owned object announced to pools built afresh: a cell and a row for each.
void BM_PoolCreateHooks(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        vestrano::BagItemPool::destroy();
        vestrano::SelectItemPool::destroy();
        vestrano::BagItemPool::load();
        vestrano::SelectItemPool::load();
        a.host().objectStore().announceAll();
        benchmark::DoNotOptimize(vestrano::SelectItemPool::instance().getAllEquips().size());
    }
    state.counters["rows"] = double(vestrano::SelectItemPool::instance().getAllEquips().size());
    state.counters["layout_reads"] = double(a.host().layouts().loads(vestrano::SelectItemPool::kRowLayout));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PoolCreateHooks)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

void BM_PickerOpenAndClose(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        a.openPicker();
        a.closePicker();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PickerOpenAndClose)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The first opening after a login: the row pool made afresh and every owned object announced to
// it (untimed, as the login does), then the opening and close, which build what the pool has not.
void BM_PickerFirstOpen(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::SelectItemPool::destroy();
        vestrano::SelectItemPool::load();
        a.host().objectStore().announceAll();
        a.host().advance(0.02);
        state.ResumeTiming();
        a.openPicker();
        a.closePicker();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PickerFirstOpen)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The open picker scrolled to its last row and back: its rows are attached already.
void BM_PickerScrollToLast(benchmark::State& state) {
    Account a(int(state.range(0)));
    a.openPicker();
    auto list = host::ui::as<host::ui::ListView>(
        host::Widget(a.host().windows().findShown(vestrano::EquipSelectPanel::kScreenName).getPanelObj().GetRawPanel())
            .getChildByName("equip_sv"));
    std::size_t rows = list.getItems().size();
    for (auto _ : state) {
        list.jumpToBottom();
        list.jumpToTop();
    }
    state.counters["rows"] = double(rows);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PickerScrollToLast)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMicrosecond);

// One wear settled: the pieces trade places in the hero's weapon slot, their hooks refresh
// their cell and row, and the hero's attributes are computed again.
void BM_WearSettled(benchmark::State& state) {
    Account a(int(state.range(0)));
    const auto bag = vestrano::equipCandidates(1, "weapon", 0, {}, vestrano::EquipSelectPanel::WEAR);
    if (bag.size() < 2) {
        state.SkipWithError("the account has no two weapons in the bag");
        return;
    }
    std::int64_t worn = 0;
    int turn = 0;
    for (auto _ : state) {
        const std::int64_t next = bag[std::size_t(turn++ % 2)].id;
        vestrano::WearEquip wear(1, next, "weapon", worn);
        benchmark::DoNotOptimize(wear.settle(R"({"code": 0, "data": {}})"));
        worn = next;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WearSettled)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
