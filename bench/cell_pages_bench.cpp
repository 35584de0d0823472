// The list binder's paged style at 10, 100 and 1,000 pages of three rows: setting the rows
// (every page made, the page shown built) and turning through every page (each built once as
// it is first shown). Pages are built only when shown, so setting the rows costs one blank
// page each and one cell, and a turn costs the same per page built at any length
// (items_per_second counts pages built).
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace {

using vestrano::Json;

struct BenchPages {
    static constexpr const char* kModulePath = "bench/pages";
    std::vector<std::string> rows;
    std::size_t filled = 0;  // pages filled, over every screen
};

BenchPages& state() { return vestrano::ModuleState<BenchPages>::instance(); }

class BenchPagesScreen : public vestrano::Screen<BenchPagesScreen, BenchPages> {
public:
    static constexpr vestrano::ScreenDecl kScreen{"bench-pages", "panel/bench_pages.json", "pages_bg", "pages_bg"};

    vestrano::CellPages<std::string> pages;

private:
    void onInit() override {
        pages = vestrano::CellPages<std::string>(
            *this, bind<host::ui::PageView>("goods_pv"), vestrano::CellSource::clone(bind<host::ui::Node>("page_cell")),
            [](vestrano::Cell& cell, std::span<const std::string> rows, std::size_t) {
                cell.bind<host::ui::Label>("name_tx").setText(rows.front());
                cell.onTap(cell.bind<host::ui::Button>("buy_btn"), [] {});
                ++state().filled;
            },
            {.perPage = 3});
        pages.setRows(state().rows);
    }
};

Json pagesLayout() {
    return Json::parse(R"({"kind": "Layout", "name": "pages_bg", "size": [960, 640], "children": [
        {"kind": "PageView", "name": "goods_pv", "size": [600, 400]},
        {"kind": "Layout", "name": "page_cell", "visible": false, "size": [600, 400], "children": [
          {"kind": "Label", "name": "name_tx", "text": "name", "fontSize": 22},
          {"kind": "Button", "name": "buy_btn", "size": [120, 60], "text": "Buy"}]}]})");
}

// A booted system with the page screen's layout and `pages` pages of three rows.
class Fixture {
public:
    explicit Fixture(std::int64_t pages) : host_(options()) {
        vestrano::bootSystem();
        host_.layouts().add("panel/bench_pages.json", pagesLayout());
        BenchPages& s = vestrano::ModuleState<BenchPages>::create();
        for (std::int64_t i = 0; i < 3 * pages; ++i) s.rows.push_back("goods " + std::to_string(i));
    }
    ~Fixture() {
        vestrano::ModuleState<BenchPages>::destroy();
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
void pageCounts(benchmark::internal::Benchmark* b) { b->Arg(10)->Arg(100)->Arg(1000); }

void BM_PagesSetRows(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchPagesScreen::open();
    for (auto _ : bench) screen->pages.setRows(state().rows);
    bench.counters["pages"] = static_cast<double>(screen->pages.pages());
}
BENCHMARK(BM_PagesSetRows)->Apply(pageCounts)->Unit(benchmark::kMicrosecond);

// From the first page to the last, one turn at a time, on pages made anew: each is built once.
void BM_PagesTurnThrough(benchmark::State& bench) {
    Fixture f(bench.range(0));
    auto screen = BenchPagesScreen::open();
    std::size_t built = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        f.host().advance(1);  // the turns' settle events run
        screen->pages.setRows(state().rows);
        const std::size_t before = state().filled;
        bench.ResumeTiming();
        for (std::size_t p = 1; p < screen->pages.pages(); ++p) screen->pages.turn(+1, false);
        built += state().filled - before;
    }
    bench.SetItemsProcessed(static_cast<std::int64_t>(built));
}
BENCHMARK(BM_PagesTurnThrough)->Apply(pageCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
