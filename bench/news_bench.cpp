// The battle news screen's reload: every card reads the host's news text again; the text is
// decoded, worded and sorted again only when it changed.
#include <benchmark/benchmark.h>

#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/runtime/json.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/chat/battle_news_screen.h"
#include "vestrano/runtime/loader.h"

namespace {

std::string newsText(std::int64_t n, const char* name) {
    vestrano::Json general = vestrano::Json::array();
    vestrano::Json legion = vestrano::Json::array();
    const char* kinds[] = {"mine", "rank", "fragment"};
    for (std::int64_t i = 0; i < n; ++i) {
        if (i % 4 == 3) {
            legion.push_back(vestrano::Json::array({1767243000 - i * 7, "Raider", i % 2, 3, 0}));
            continue;
        }
        general.push_back({{"type", kinds[i % 3]}, {"time", 1767243000 - i * 13}, {"name", name + std::to_string(i)},
                           {"replay", i}, {"succ", i % 2}, {"flag", 0}, {"full", 0}, {"defgold", -120},
                           {"atkgold", 80}, {"rank", i % 9}, {"fid", 38}});
    }
    return vestrano::json::encode({{"newsforvst", general}, {"legionbattlenews", legion}});
}

// One tab change with N entries just arrived (the text differs from the last one read): the
// text decoded, worded, sorted and filtered once, the list cleared into the pool and its first
// five cards.
void BM_NewsTabChange(benchmark::State& state) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(options);
    vestrano::bootSystem();
    const std::string texts[] = {newsText(state.range(0), "Player"), newsText(state.range(0), "Rival")};
    host.news().setNews(texts[0]);
    vestrano::genNewsPanel(0);
    host.advance(0.1);
    const host::Widget root = host.windows().findShown(vestrano::NewsPanel::kScreenName).getPanelObj().GetRawPanel();
    const host::Widget mine = host.touch().find(root, "message_bg_img/message_img/message_pl/left_bg_img/goldmine_btn");
    const host::Widget all = host.touch().find(root, "message_bg_img/message_img/message_pl/left_bg_img/all_btn");
    bool onMine = false;
    for (auto _ : state) {
        state.PauseTiming();
        host.news().setNews(texts[onMine ? 0 : 1]);
        state.ResumeTiming();
        host.touch().tap(onMine ? all : mine);
        onMine = !onMine;
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_NewsTabChange)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One tab change with the host's text unchanged since the last one read: the text read and
// compared, the list cleared into the pool and the tab's first five cards made from the lines
// already worded.
void BM_NewsTabChangeUnchanged(benchmark::State& state) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(options);
    vestrano::bootSystem();
    host.news().setNews(newsText(state.range(0), "Player"));
    vestrano::genNewsPanel(0);
    host.advance(0.1);
    const host::Widget root = host.windows().findShown(vestrano::NewsPanel::kScreenName).getPanelObj().GetRawPanel();
    const host::Widget mine = host.touch().find(root, "message_bg_img/message_img/message_pl/left_bg_img/goldmine_btn");
    const host::Widget all = host.touch().find(root, "message_bg_img/message_img/message_pl/left_bg_img/all_btn");
    bool onMine = false;
    for (auto _ : state) {
        host.touch().tap(onMine ? all : mine);
        onMine = !onMine;
    }
    state.counters["entries"] = static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_NewsTabChangeUnchanged)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
