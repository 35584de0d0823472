// The list binder at 100, 1,000 and 10,000 rows: opening a list screen, scrolling it to its end
// (one jump, and row by row), and refilling it after one row changed. Long lists build only the
// cells in reach, so opening stays within a frame and a scroll costs the same per cell filled
// at any length (items_per_second counts cells filled). `BM_RowFootprint` weighs one row's
// nodes: the heap blocks and bytes a copy of the row's template holds.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "heap_counter.h"
#include "host/headless/headless_host.h"
#include "vestrano/runtime/module.h"
#include "vestrano/app/module_table.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "widgets/node.h"

using heap_counter::liveBlocks;
using heap_counter::liveBytes;

namespace {

using vestrano::Json;

struct BenchList {
    static constexpr const char* kModulePath = "bench/list";
    std::vector<std::string> rows;
    std::size_t filled = 0;  // cells filled, over every list
};

BenchList& state() { return vestrano::ModuleState<BenchList>::instance(); }

class BenchListScreen : public vestrano::Screen<BenchListScreen, BenchList> {
public:
    static constexpr vestrano::ScreenDecl kScreen{"bench-list", "panel/bench_list.json", "list_bg", "list_bg"};

    vestrano::CellList<std::string> rows;

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        rows = vestrano::CellList<std::string>(
            *this, bind<host::ui::ListView>("goods_list"), {vestrano::CellSource::clone(bind<host::ui::Node>("goods_cell"))},
            [](vestrano::Cell& cell, const std::string& name, std::size_t) {
                cell.bind<host::ui::Label>("name_tx").setText(name);
                cell.bind<host::ui::Label>("count_tx").setText("x1");
                cell.onTap(cell.bind<host::ui::Button>("cell_buy_btn"), [] {});
                ++state().filled;
            });
        rows.setRows(state().rows);
    }
};

Json listLayout() {
    return Json::parse(R"({"kind": "Layout", "name": "list_bg", "size": [960, 640], "children": [
        {"kind": "Button", "name": "close_btn", "size": [60, 60]},
        {"kind": "ListView", "name": "goods_list", "size": [600, 500], "direction": "vertical"},
        {"kind": "Layout", "name": "goods_cell", "visible": false, "size": [600, 100], "children": [
          {"kind": "ImageView", "name": "frame_img", "size": [96, 96], "texture": "uires/frame.png",
           "children": [{"kind": "ImageView", "name": "icon_img", "size": [80, 80], "texture": "uires/icon.png"}]},
          {"kind": "Label", "name": "name_tx", "text": "name", "fontSize": 22},
          {"kind": "Label", "name": "count_tx", "text": "x1", "fontSize": 20},
          {"kind": "Button", "name": "cell_buy_btn", "size": [120, 60], "text": "Buy"}]}]})");
}

// A booted system with the list screen's layout and `rows` rows.
class Fixture {
public:
    explicit Fixture(std::int64_t rows) : host_(options()) {
        vestrano::bootSystem();
        host_.layouts().add("panel/bench_list.json", listLayout());
        BenchList& s = vestrano::ModuleState<BenchList>::create();
        for (std::int64_t i = 0; i < rows; ++i) s.rows.push_back("goods " + std::to_string(i));
    }
    ~Fixture() {
        vestrano::ModuleState<BenchList>::destroy();
        vestrano::tearDownSystem();
    }
    host::headless::HeadlessHost& host() { return host_; }

private:
    static host::headless::Options options() {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};  // start-up reads the sample tables
        return o;
    }
    host::headless::HeadlessHost host_;
};

// 1x, 10x and 100x.
void listSizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(10000); }

void BM_ListOpen(benchmark::State& bench) {
    Fixture f(bench.range(0));
    for (auto _ : bench) {
        auto screen = BenchListScreen::open();
        bench.PauseTiming();
        host::SceneObject obj = screen->sceneObject();
        screen.reset();
        vestrano::UiMan::hide(obj);
        f.host().loop().tick();
        bench.ResumeTiming();
    }
    bench.counters["cells"] = static_cast<double>(state().filled) / static_cast<double>(bench.iterations());
}
BENCHMARK(BM_ListOpen)->Apply(listSizes)->Unit(benchmark::kMicrosecond);

void BM_ListJumpToEnd(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchListScreen::open();
    for (auto _ : bench) {
        screen->rows.jumpToEnd();
        screen->rows.jumpToStart();
    }
    bench.counters["built"] = static_cast<double>(screen->rows.builtCells());
}
BENCHMARK(BM_ListJumpToEnd)->Apply(listSizes)->Unit(benchmark::kMicrosecond);

// Row by row from the start to the end: the cost per cell filled is what must stay flat.
void BM_ListScrollRowByRow(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchListScreen::open();
    const std::size_t rows = screen->rows.size();
    std::size_t filled = 0;
    for (auto _ : bench) {
        const std::size_t before = state().filled;
        for (std::size_t r = 0; r < rows; ++r) screen->rows.showRow(r);
        filled += state().filled - before;
        screen->rows.jumpToStart();
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(filled));
}
BENCHMARK(BM_ListScrollRowByRow)->Apply(listSizes)->Unit(benchmark::kMillisecond);

// One row changed: the rows given anew (the screen's refill), and the one row alone.
void BM_ListRefillOneRowChanged(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchListScreen::open();
    std::vector<std::string> rows = state().rows;
    std::size_t n = 0;
    for (auto _ : bench) {
        rows[n++ % rows.size()] += "!";
        screen->rows.setRows(rows, true);
    }
}
BENCHMARK(BM_ListRefillOneRowChanged)->Apply(listSizes)->Unit(benchmark::kMicrosecond);

void BM_ListChangeOneRow(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchListScreen::open();
    std::size_t n = 0;
    for (auto _ : bench) {
        ++n;
        screen->rows.changeRow(n % 10, "changed " + std::to_string(n));
    }
}
BENCHMARK(BM_ListChangeOneRow)->Apply(listSizes)->Unit(benchmark::kMicrosecond);

// One row of the list: a copy of the cell template (a frame, an icon, two labels, a button:
// six nodes), as the binder makes one per pooled cell. Counters: heap blocks, bytes and nodes
// per row, and the bytes of one node alone.
void BM_RowFootprint(benchmark::State& bench) {
    Fixture f(1);
    host::WidgetPtr layout = f.host().windows().createWidgetByName("panel/bench_list.json");
    const host::Widget templ = host::Widget(layout).requireChild("goods_cell");
    std::vector<host::WidgetPtr> rows;
    rows.reserve(static_cast<std::size_t>(bench.range(0)));
    long blocks = 0;
    long bytes = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        rows.clear();
        const long blocksBefore = liveBlocks.load();
        const long bytesBefore = liveBytes.load();
        bench.ResumeTiming();
        for (std::int64_t i = 0; i < bench.range(0); ++i) rows.push_back(templ.clone());
        bench.PauseTiming();
        blocks = liveBlocks.load() - blocksBefore;
        bytes = liveBytes.load() - bytesBefore;
        bench.ResumeTiming();
    }
    const double n = static_cast<double>(bench.range(0));
    int nodes = 0;
    const auto count = [&nodes](const auto& self, const host::Widget& w) -> void {
        ++nodes;
        for (const host::Widget& c : w.getChildren()) self(self, c);
    };
    count(count, host::Widget(rows.front()));
    bench.counters["blocks_per_row"] = static_cast<double>(blocks) / n;
    bench.counters["bytes_per_row"] = static_cast<double>(bytes) / n;
    bench.counters["nodes_per_row"] = nodes;
    bench.counters["node_bytes"] = sizeof(host::WidgetNode);
}
BENCHMARK(BM_RowFootprint)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
