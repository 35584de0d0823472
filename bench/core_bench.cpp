// Hot paths of the runtime core: the screen-message bus, one frame of the virtual clock with
// many live timed actions, and login data decoded and handed to its processors.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/actions.h"
#include "host/headless/headless_host.h"
#include "host/widget.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"

namespace {

void BM_BusSendTo100Subscribers(benchmark::State& state) {
    host::headless::HeadlessHost host;
    vestrano::UiMan::load();
    std::vector<vestrano::Lifetime> owners(100);
    long calls = 0;
    for (const vestrano::Lifetime& o : owners)
        vestrano::UiMan::registerMessage(vestrano::UiMan::MSG::UPDATE_ONE_ITEM, o,
                                         [&calls](const std::string&, const vestrano::Json&) { ++calls; });
    const vestrano::Json param = {{"id", 42}};
    for (auto _ : state) vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDATE_ONE_ITEM, param);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations());
    vestrano::tearDownSystem();
}
BENCHMARK(BM_BusSendTo100Subscribers);

// One frame of 1/40 s with 1,000 widgets each running an endless rotation.
void BM_FrameWith1000LiveActions(benchmark::State& state) {
    host::headless::HeadlessHost host;
    host.director().setAnimationInterval(1.0 / 40.0);
    host::WidgetPtr root = host::Widget::create(host::WidgetKind::Layout, "root");
    host::Widget rootHandle(root);
    for (int i = 0; i < 1000; ++i) {
        host::WidgetPtr child = host::Widget::create(host::WidgetKind::ImageView, "spin" + std::to_string(i));
        host::Widget w(child);
        rootHandle.addChild(w);
        w.runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
    }
    host.loop().tick();  // actions start on the frame after they were run
    for (auto _ : state) host.loop().tick();
    state.SetItemsProcessed(state.iterations());
    state.counters["actions"] = 1000;
}
BENCHMARK(BM_FrameWith1000LiveActions);

// A battlefield-like frame of 1/40 s: N units (a body and a sprite each, under a field under
// the root) each running an endless idle turn, and 20 hits landing this frame, each a spark on
// a unit that fades out in 0.1 s and removes itself: about 20 runs start and 20 end every
// frame while the N idle runs go on.
void BM_BattlefieldFrame(benchmark::State& state) {
    const int units = int(state.range(0));
    host::headless::HeadlessHost host;
    host.director().setAnimationInterval(1.0 / 40.0);
    // Handles are weak: a node lives while its parent (or the root pointer here) holds it.
    host::WidgetPtr root = host::Widget::create(host::WidgetKind::Layout, "root");
    auto adopt = [](host::Widget parent, host::WidgetKind kind, const std::string& name) {
        host::WidgetPtr node = host::Widget::create(kind, name);
        host::Widget handle(node);
        parent.addChild(handle);
        return handle;
    };
    host::Widget field = adopt(host::Widget(root), host::WidgetKind::Layout, "field");
    std::vector<host::Widget> bodies;
    for (int i = 0; i < units; ++i) {
        host::Widget body = adopt(field, host::WidgetKind::Layout, "unit" + std::to_string(i));
        adopt(body, host::WidgetKind::ImageView, "sprite").runAction(host::actions::RepeatForever(host::actions::RotateBy(0.5, 90)));
        bodies.push_back(body);
    }
    host.loop().tick();  // actions start on the frame after they were run
    std::size_t next = 0;
    for (auto _ : state) {
        for (int hit = 0; hit < 20; ++hit)
            adopt(bodies[next++ % bodies.size()], host::WidgetKind::ImageView, "spark")
                .runAction(host::actions::Sequence({host::actions::FadeTo(0.1, 0), host::actions::RemoveSelf()}));
        host.loop().tick();
    }
    state.counters["runs"] = double(host.actions().size());
    state.SetComplexityN(units);
}
BENCHMARK(BM_BattlefieldFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

// About 100 KB of login data: decoded, then each key's text handed to its processor, which
// decodes it again as the object processors of start-up do.
host::Json bigLoginData() {
    host::Json data = host::Json::object();
    for (int k = 0; k < 15; ++k) {
        host::Json part = host::Json::object();
        for (int i = 0; i < 92; ++i)
            part["item" + std::to_string(i)] = {{"id", i}, {"count", i * 7}, {"name", "entry number " + std::to_string(i)},
                                                {"flags", {1, 2, 3, 4}}};
        data["key" + std::to_string(k)] = part;
    }
    return data;
}

void BM_LoginDataDecodeAndDispatch(benchmark::State& state) {
    host::headless::HeadlessHost host;
    const std::string text = bigLoginData().dump();
    long seen = 0;
    for (int k = 0; k < 15; ++k)
        host.userDataHost().registerLoginUserProcessor("key" + std::to_string(k), [&seen](const std::string& part) {
            seen += static_cast<long>(vestrano::json::decode(part).size());
        });
    for (auto _ : state) host.userDataHost().deliverLogin(host::Json::parse(text));
    benchmark::DoNotOptimize(seen);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["login_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoginDataDecodeAndDispatch);

}  // namespace
