// The bag on the large account (bench/large_account.h) at 30, 300 and 3 000 unworn pieces, with
// cards, gems and materials to scale:
// - its opening on the equipment page: the four lists read and sorted, every page of the
//   equipment laid out with the pool's cells, the dots drawn (within one 25 ms frame at 3 000);
// - a swipe between the first and the last page: no cell built or moved, only the lit dot,
//   so its cost does not grow with the pieces;
// - one piece sold: the equipment page laid out again on UPDATE_EQUIP_BAG (within one frame).
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "host/headless/objects.h"
#include "host/objects.h"
#include "large_account.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/features/bag/bag_cell_pool.h"
#include "vestrano/features/bag/bag_screen.h"
#include "vestrano/features/bag/bag_lists.h"
#include "vestrano/runtime/loader.h"

namespace {

// Nobody wears anything: every piece lies in the bag.
struct Account {
    explicit Account(int scale) : file(scale, bench::Wearing{0, 0, 11}) {
        s.simulator.boot();
        s.simulator.run(bench::command("login " + file.path.string()));
        vestrano::requireModule(vestrano::BagScreen::kModulePath);
        vestrano::PlayerCoreData::setEquipMaxSize(100000);
    }
    host::headless::HeadlessHost& host() { return s.simulator.host(); }
    void open() {
        vestrano::BagScreen::open(vestrano::BagPage::Equip);
    }
    void close() {
        vestrano::BagScreen::close();
        host().advance(0.02);  // the screen's destroy
    }
    host::Widget equipView() {
        host::Widget root = host().windows().findShown(vestrano::BagScreen::kScreenName).getPanelObj().GetRawPanel();
        return root.getChildByName("equip_page_view");
    }
    bench::AccountFile file;
    bench::QuietSimulator s;
};

void counters(benchmark::State& state) {
    state.counters["pieces"] = double(vestrano::bag_lists::equipList().size());
    state.counters["pages"] = double(vestrano::bag_lists::pageCount(vestrano::bag_lists::equipList().size()));
    state.SetComplexityN(state.range(0));
}

void BM_BagOpen(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        a.open();
        state.PauseTiming();
        a.close();
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_BagOpen)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The first opening after a login: the cell pool made afresh and every owned object announced to
// it (untimed, as the login does), then the opening, which builds what the pool has not built.
void BM_BagFirstOpen(benchmark::State& state) {
    Account a(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::BagItemPool::destroy();
        vestrano::BagItemPool::load();
        a.host().objectStore().announceAll();
        a.host().advance(0.02);
        state.ResumeTiming();
        a.open();
        state.PauseTiming();
        a.close();
        state.ResumeTiming();
    }
    counters(state);
}
BENCHMARK(BM_BagFirstOpen)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// The settle of the page view (its page-turning event) is what redraws the dots; the frame that
// delivers it is timed with it.
void BM_BagSwipeToTheLastPage(benchmark::State& state) {
    Account a(int(state.range(0)));
    a.open();
    a.host().advance(0.02);
    host::Widget view = a.equipView();
    const int last = int(view.getPages().size()) - 1;
    int to = last;
    for (auto _ : state) {
        view.scrollToPage(to);
        a.host().advance(0.35);
        to = to == last ? 0 : last;
    }
    // The page view settled on the last page it was sent to, and its dot is the lit one.
    host::Widget frame = view.getParent();
    double litX = 0;
    for (const host::Widget& dot : frame.getChildren())
        if (dot.getName() == "page_num_image" && dot.getTexture() == "uires/ui_3rd/common/button/page_1_selected.png")
            litX = dot.getPosition().x;
    state.counters["shown_page"] = double(view.getCurPageIndex() + 1);
    state.counters["lit_dot_x"] = litX;
    counters(state);
}
BENCHMARK(BM_BagSwipeToTheLastPage)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

// One piece leaves the store (untimed, with its cell), then the bag answers the sale's message.
void BM_BagRebuildAfterASale(benchmark::State& state) {
    Account a(int(state.range(0)));
    a.open();
    a.host().advance(0.02);
    const std::vector<std::int64_t> ids = vestrano::PlayerCoreData::getVXObjectsID(host::OBJECT_TYPE_EQUIP);
    std::optional<host::headless::EquipState> sold;
    for (auto _ : state) {
        state.PauseTiming();
        if (sold) {
            a.host().objectStore().putEquip(*sold);
            sold.reset();
        } else {
            host::headless::EquipState piece;
            piece.id = ids.front();
            piece.tableId = 1;
            sold = piece;
            host::objects().DeleteVXObject(piece.id, host::OBJECT_TYPE_EQUIP);
        }
        state.ResumeTiming();
        vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDATE_EQUIP_BAG, vestrano::Json::object());
    }
    counters(state);
}
BENCHMARK(BM_BagRebuildAfterASale)->Arg(1)->Arg(10)->Arg(100)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
