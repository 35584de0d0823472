#pragma once
// A booted system over a hero pack of `heroes` heroes in fight forces of no order, and one hero
// screen of it opened and closed: the hero screens' benchmarks at any scale.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "hero_pack.h"
#include "host/headless/headless_host.h"
#include "host/headless/objects.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/state/role.h"
#include "vestrano/runtime/loader.h"

namespace bench {

struct HeroScreen {
    HeroScreen(const HeroPack& pack, int heroes, const char* module, std::string screen, std::function<void()> show)
        : host(pack.options()), screen_(std::move(screen)), show_(std::move(show)) {
        vestrano::bootSystem();
        host.userDataHost().setServerTime(1767243600);
        host.player().mutableValues().level = 30;
        host::headless::Fixture fx(host.objectStore());
        // Fight forces in no order, so the sort has work to do; the lead heroes are among them.
        for (int h = 1; h <= heroes; ++h) fx.hero(h, "hero", {}, (h * 7919) % 100003, 10);
        vestrano::Role::heroesChanged();
        vestrano::requireModule(module);
    }
    ~HeroScreen() { vestrano::tearDownSystem(); }
    void open() {
        vestrano::Role::heroesChanged();  // a hero changed since the last opening: the order is made again
        show_();
        host.advance(0.05);
    }
    void close() {
        vestrano::UiMan::hide(host.windows().findShown(screen_));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;

private:
    std::string screen_;
    std::function<void()> show_;
};

// Opens and closes the screen once (the heroes' attributes, computed once as after a login),
// then times an opening and a close per iteration.
inline void timeOpenAndClose(benchmark::State& state, HeroScreen& screen) {
    screen.open();
    screen.close();
    for (auto _ : state) {
        screen.open();
        screen.close();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace bench
