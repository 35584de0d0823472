// Scaling of the widget tree's bulk paths: children added to one parent, z changes among many
// siblings, a list view filled item by item, a parent cleared while every child runs an action,
// and children taken out one by one. Each runs at 1x, 10x and 100x its size; Google Benchmark
// fits the growth.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/headless/headless_host.h"
#include "host/widget.h"

namespace {

// `setZOrder` on children of a parent holding `n` of them in four z layers (ordered once before):
// 100 children spread over the list each move to another layer, then the order is read once.
// Only the z changes and the read are timed; the time is per change.
void BM_SetZOrder(benchmark::State& state) {
    const int n = int(state.range(0));
    constexpr int kChanges = 100;
    for (auto _ : state) {
        state.PauseTiming();
        host::WidgetPtr root = host::Widget::create(host::WidgetKind::Layout, "root");
        host::Widget parent(root);
        std::vector<host::WidgetPtr> kids;
        for (int i = 0; i < n; ++i) {
            kids.push_back(host::Widget::create(host::WidgetKind::ImageView));
            parent.addChild(host::Widget(kids.back()), (i * 7) % 4);
        }
        benchmark::DoNotOptimize(parent.getChildren().size());
        state.ResumeTiming();
        for (int k = 0; k < kChanges; ++k) {
            const std::size_t i = std::size_t(k) * std::size_t(n) / kChanges;
            host::Widget(kids[i]).setZOrder((int(i) * 7 + 1 + k % 3) % 4);
        }
        benchmark::DoNotOptimize(parent.getChildren().size());
        state.PauseTiming();
        kids.clear();
        root.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
    state.SetComplexityN(n);
}
BENCHMARK(BM_SetZOrder)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// `n` children added to one parent with the z `zOf(i)`, then listed once in drawing order; only
// that is timed (making and freeing the nodes is not the path measured).
template <class Z>
void addChildren(benchmark::State& state, Z zOf) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host::WidgetPtr root = host::Widget::create(host::WidgetKind::Layout, "root");
        host::Widget parent(root);
        std::vector<host::WidgetPtr> kids;
        for (int i = 0; i < n; ++i) kids.push_back(host::Widget::create(host::WidgetKind::ImageView));
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) parent.addChild(host::Widget(kids[std::size_t(i)]), zOf(i));
        benchmark::DoNotOptimize(parent.getChildren().size());  // one read in drawing order
        state.PauseTiming();
        kids.clear();
        root.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}

// Children of one z arrive in order, as a screen filling a panel adds them.
void BM_AddChildSameZ(benchmark::State& state) {
    addChildren(state, [](int) { return 0; });
}
BENCHMARK(BM_AddChildSameZ)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// Four layers by z, children arriving in no z order: inserts land inside the list.
void BM_AddChildMixedZ(benchmark::State& state) {
    addChildren(state, [](int i) { return (i * 7) % 4; });
}
BENCHMARK(BM_AddChildMixedZ)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// A list filled row by row, then one read of where the last row sits.
void BM_ListPushBack(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        host::WidgetPtr list = host::Widget::create(host::WidgetKind::ListView, "list");
        host::Widget view(list);
        view.setSize({400, 600});
        host::Widget last;
        for (int i = 0; i < n; ++i) {
            host::WidgetPtr cell = host::Widget::create(host::WidgetKind::ImageView, "cell");
            host::Widget(cell).setSize({400, 80});
            view.pushBackCustomItem(host::Widget(cell));
            last = host::Widget(cell);
        }
        benchmark::DoNotOptimize(last.getPosition());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ListPushBack)->Arg(30)->Arg(300)->Arg(3000)->Complexity();

// A grid of cells each running an endless animation, cleared at once (a screen closing).
void BM_RemoveAllChildrenWithActions(benchmark::State& state) {
    const int n = int(state.range(0));
    host::headless::HeadlessHost host;
    for (auto _ : state) {
        state.PauseTiming();
        host::WidgetPtr root = host::Widget::create(host::WidgetKind::Layout, "root");
        host::Widget parent(root);
        for (int i = 0; i < n; ++i) {
            host::WidgetPtr owned = host::Widget::create(host::WidgetKind::ImageView);
            host::Widget cell(owned);
            parent.addChild(cell);
            cell.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
        }
        host.loop().tick();
        if (host.actions().size() != std::size_t(n)) state.SkipWithError("the cells' actions did not start");
        state.ResumeTiming();
        parent.removeAllChildren(true);
        if (parent.getChildrenCount() != 0 || host.actions().size() != 0) state.SkipWithError("children or runs left");
        state.PauseTiming();
        root.reset();
        host.loop().tick();  // sweeps the stopped runs before the next round
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RemoveAllChildrenWithActions)->Arg(10)->Arg(100)->Arg(1000)->MinTime(0.1)->Complexity();

// Children of three z layers taken out one by one in the order they arrived (effects of a
// fight that end as they began), then the rest listed once.
void BM_RemoveChildrenOneByOne(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        host::WidgetPtr root = host::Widget::create(host::WidgetKind::Node, "root");
        host::Widget parent(root);
        std::vector<host::Widget> kids;
        for (int i = 0; i < n; ++i) {
            host::WidgetPtr owned = host::Widget::create(host::WidgetKind::Widget);
            parent.addChild(host::Widget(owned), (i % 3) * 100);
            kids.emplace_back(owned);
        }
        benchmark::DoNotOptimize(parent.getChildren().size());
        state.ResumeTiming();
        for (int i = 0; i + 1 < n; ++i) kids[std::size_t(i)].removeFromParentAndCleanup(true);
        if (parent.getChildrenCount() != 1) state.SkipWithError("children left");
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_RemoveChildrenOneByOne)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
