// The screen pattern's costs: opening and closing a screen whose list is bound to rows with a
// template widget (only the cells in reach are built for long lists), and cloning one template row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/widget.h"
#include "vestrano/runtime/module.h"
#include "vestrano/app/module_table.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"

namespace {

using vestrano::Json;

// The screen reads its rows from this state through ModuleState, so the state has to be created
// and filled before the screen is opened.
struct BenchShop {
    static constexpr const char* kModulePath = "bench/shop";
    std::vector<std::string> rows;
};

// Each name bound in onInit has to stand in shopLayout or cellLayout, so a widget renamed there is
// renamed here too.
class BenchShopScreen : public vestrano::Screen<BenchShopScreen, BenchShop> {
public:
    // The path is the key under which the benchmark registers shopLayout, and shop_bg is the name
    // of that layout's root.
    static constexpr vestrano::ScreenDecl kScreen{"bench-shop", "panel/bench_shop.json", "shop_bg", "shop_bg"};

private:
    void onInit() override {
        closeButton(bind<host::ui::Button>("close_btn"));
        auto buy = bind<host::ui::Button>("buy_btn");
        // Nothing is ever tapped or sent here; the empty handlers put the cost of wiring them into
        // the timed opening.
        onTap(buy, [] {});
        subscribe(vestrano::UiMan::MSG::UPDATE_ONE_ITEM, [](const Json&) {});
        goods_ = vestrano::CellList<std::string>(*this, bind<host::ui::ListView>("goods_list"),
                                                 {vestrano::CellSource::clone(bind<host::ui::Node>("goods_cell"))},
                                                 [](vestrano::Cell& cell, const std::string& name, std::size_t) {
                                                     // Runs for a cell that gets built, not for every
                                                     // row. Price and count keep the template's text, so
                                                     // a cell costs one label change and one tap handler.
                                                     cell.bind<host::ui::Label>("name_tx").setText(name);
                                                     cell.onTap(cell.bind<host::ui::Button>("cell_buy_btn"), [] {});
                                                 });
        goods_.setRows(vestrano::ModuleState<BenchShop>::instance().rows);
    }

    vestrano::CellList<std::string> goods_;
};

// A shop row as feature screens have them: a frame, an icon, name, price and count labels, a button.
Json cellLayout() {
    return Json::parse(R"({"kind": "Layout", "name": "goods_cell", "visible": false, "size": [600, 100],
      "children": [
        {"kind": "ImageView", "name": "frame_img", "size": [96, 96], "texture": "uires/frame.png",
         "children": [{"kind": "ImageView", "name": "icon_img", "size": [80, 80], "texture": "uires/icon.png"}]},
        {"kind": "Label", "name": "name_tx", "text": "name", "fontSize": 22},
        {"kind": "Label", "name": "price_tx", "text": "100", "fontSize": 20},
        {"kind": "Label", "name": "count_tx", "text": "x1", "fontSize": 20},
        {"kind": "Button", "name": "cell_buy_btn", "size": [120, 60], "text": "Buy"}
      ]})");
}

Json shopLayout() {
    Json layout = Json::parse(R"({"kind": "Layout", "name": "shop_bg", "size": [960, 640], "children": [
        {"kind": "Label", "name": "cash_tx", "text": "100"},
        {"kind": "Button", "name": "close_btn", "size": [60, 60]},
        {"kind": "Button", "name": "buy_btn", "size": [120, 60]},
        {"kind": "ListView", "name": "goods_list", "size": [600, 500]}]})");
    // The row template sits beside goods_list under shop_bg, not inside the list, and its own
    // "visible": false keeps it from showing as a stray row.
    layout["children"].push_back(cellLayout());
    return layout;
}

void BM_OpenAndCloseScreenWithList(benchmark::State& state) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};  // start-up reads the sample tables
    host::headless::HeadlessHost host(options);
    vestrano::bootSystem();
    host.layouts().add("panel/bench_shop.json", shopLayout());
    // Filled once, outside the timed loop: at 100 rows it holds "goods 0" to "goods 99", and every
    // opening reads the same strings.
    BenchShop& shop = vestrano::ModuleState<BenchShop>::create();
    for (int i = 0; i < state.range(0); ++i) shop.rows.push_back("goods " + std::to_string(i));
    for (auto _ : state) {
        auto screen = BenchShopScreen::open();
        // The scene object is taken while the screen handle is still set, since the hide and the
        // alive check below need it after the reset.
        host::SceneObject obj = screen->sceneObject();
        screen.reset();
        vestrano::UiMan::hide(obj);
        host.loop().tick();  // the host destroys it on the next tick
        if (obj.alive()) state.SkipWithError("the screen was not destroyed");
    }
    // An item is a bound row, not a built cell: one pass at 10000 rows counts 10000 items, so
    // items per second climbs with the list when the time per pass hardly grows.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    vestrano::ModuleState<BenchShop>::destroy();
    vestrano::tearDownSystem();
}
BENCHMARK(BM_OpenAndCloseScreenWithList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CloneTemplateRow(benchmark::State& state) {
    host::headless::HeadlessHost host;
    host.layouts().add("panel/bench_cell.json", cellLayout());
    host::WidgetPtr cell = host.layouts().create("panel/bench_cell.json");
    host::Widget templ(cell);
    for (auto _ : state) {
        // The copy goes out of scope at the end of each pass, so letting it go is timed along with
        // the cloning.
        host::WidgetPtr copy = templ.clone();
        benchmark::DoNotOptimize(copy.get());
    }
    // One item is a whole row of seven widgets, counting the icon inside the frame.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CloneTemplateRow);

}  // namespace
