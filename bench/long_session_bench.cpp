// A long session: start-up, login and the main city through the simulator, then 24 hours of
// virtual time in which the city's own timers run and further timers keep writing console
// lines, store hook records, stand-in notes and screen events. Reports the live heap objects (allocations not yet freed) and bytes right after the
// login and at the end, and the highest count of each half of the day (sampled every virtual
// minute): a bounded session peaks no higher in its second half than in its first, once every
// log has filled its window; a growing one climbs all day.
//
// The whole program counts heap allocations, so its other figures are not timings to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "heap_counter.h"
#include "host/headless/headless_host.h"
#include "host/objects.h"
#include "host/window_manager.h"
#include "sim/simulator.h"
#include "vestrano/runtime/seams.h"

using heap_counter::liveBlocks;
using heap_counter::liveBytes;

namespace {

class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

sim::Command command(std::string text) {
    sim::Command c;
    c.text = text;
    c.words = sim::splitWords(text);
    return c;
}

host::Json panelLayout() {
    return host::Json{{"kind", "Layout"}, {"name", "note_root"}, {"size", {200, 100}},
                      {"children", {{{"kind", "ImageView"}, {"name", "bg_img"}, {"size", {50, 50}}}}}};
}

// The session's steady work: a console line, a button sound and a prompt a second, a stand-in
// note every half second, a store change (two hook records) and a request (answered with a
// failure, nothing being scripted) every two seconds, a screen shown and closed every five.
void armSessionTimers(host::headless::HeadlessHost& h) {
    h.layouts().add("panel/note.json", panelLayout());
    long ticks = 0;
    h.loop().schedule([&h, ticks](double) mutable { h.console().print("countdown " + std::to_string(++ticks)); }, 1.0,
                      false, "city countdown");
    h.loop().schedule([](double) { (void)vestrano::seams::activityIsActive("protection"); }, 0.5, false, "stand-in");
    h.loop().schedule([&h](double) {
        h.sound().playButtonSound(100);
        h.prompts().AddPromt("collected");
        h.prompts().ShowPanel(host::kWhite);
    }, 1.0, false, "button and prompt");
    h.loop().schedule([&h](double) {
        h.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 9, 1);
        h.objectStore().changeCount(host::OBJECT_TYPE_MATERIAL, 9, -1);
        h.messages().RequestPostBackground2("", "collect", "mine", "{}", nullptr);
    }, 2.0, false, "mine");
    h.loop().schedule([&h](double) {
        host::SceneObject panel = h.windows().createObj("panel/note.json", "note", false, false, false);
        h.windows().ShowObject(panel, 0, host::LAYER_SCREENS);
        h.windows().HideObject(panel, 0);
    }, 5.0, false, "note panel");
}

void LongSession24Hours(benchmark::State& state) {
    NullBuffer nothing;
    std::ostream quiet(&nothing);
    sim::SimOptions options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    options.echo = false;
    for (auto _ : state) {
        sim::Simulator simulator(options, quiet);
        simulator.boot();
        simulator.run(command("login"));
        // The real city: its status timers, food tick, marquee, chat drawer and news poll run
        // all day beside the session's own work.
        simulator.run(command("city"));
        host::headless::HeadlessHost& h = simulator.host();
        h.director().setAnimationInterval(1.0 / 30.0);
        armSessionTimers(h);
        const long startObjects = liveBlocks, startBytes = liveBytes;
        long peak[2] = {0, 0};
        long peakBytes[2] = {0, 0};
        for (int minute = 0; minute < 24 * 60; ++minute) {
            h.advance(60.0);
            const int half = minute < 12 * 60 ? 0 : 1;
            peak[half] = std::max(peak[half], liveBlocks.load());
            peakBytes[half] = std::max(peakBytes[half], liveBytes.load());
        }
        state.counters["objects_start"] = static_cast<double>(startObjects);
        state.counters["objects_peak_0_12h"] = static_cast<double>(peak[0]);
        state.counters["objects_peak_12_24h"] = static_cast<double>(peak[1]);
        state.counters["objects_end"] = static_cast<double>(liveBlocks);
        state.counters["kB_start"] = static_cast<double>(startBytes) / 1024.0;
        state.counters["kB_peak_0_12h"] = static_cast<double>(peakBytes[0]) / 1024.0;
        state.counters["kB_peak_12_24h"] = static_cast<double>(peakBytes[1]) / 1024.0;
        state.counters["kB_end"] = static_cast<double>(liveBytes) / 1024.0;
        state.counters["console_lines"] = static_cast<double>(h.console().lines().size());
        state.counters["hook_records"] = static_cast<double>(h.objectStore().hookCalls().size());
        state.counters["seam_notes"] = static_cast<double>(vestrano::seams::calls().size());
        state.counters["screen_events"] = static_cast<double>(h.windows().events().size());
        state.counters["sounds"] = static_cast<double>(h.sound().events().size());
        state.counters["requests"] = static_cast<double>(h.messages().requests().size());
        state.counters["prompts"] = static_cast<double>(h.prompts().batches().size());
    }
}
BENCHMARK(LongSession24Hours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
