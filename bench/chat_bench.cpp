// The word filter every typed or received text passes, and the chat list's rebuild from the
// chat store with full pools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/features/chat/chat_channels.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/chat/chat_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/state/word_filter.h"

namespace {

// Words of two to four characters of three bytes each (the shape of a CJK word list), drawn
// from a small alphabet so that many words share their starts.
std::string randomWord(std::mt19937& rng, std::size_t chars) {
    std::string w;
    for (std::size_t i = 0; i < chars; ++i) {
        const unsigned code = 0x4E00 + rng() % 400;
        w += static_cast<char>(0xE0 | (code >> 12));
        w += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        w += static_cast<char>(0x80 | (code & 0x3F));
    }
    return w;
}

std::vector<std::string> wordList(std::size_t count) {
    std::mt19937 rng(11);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) words.push_back(randomWord(rng, 2 + rng() % 3));
    return words;
}

// 100 characters holding none of the words: the filter must look at every one of them.
std::string cleanText(const std::vector<std::string>& words) {
    std::mt19937 rng(5);
    for (;;) {
        std::string text;
        // Mostly letters, with a tenth of the characters from the words' alphabet.
        for (int i = 0; i < 100; ++i) text += i % 10 ? std::string(1, "abcdefghij"[rng() % 10]) : randomWord(rng, 1);
        if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return text.find(w) != std::string::npos; }))
            return text;
    }
}

void BM_WordFilterOneText(benchmark::State& state) {
    const auto words = wordList(static_cast<std::size_t>(state.range(0)));
    const vestrano::WordMatcher matcher(words);
    const std::string text = cleanText(words);
    for (auto _ : state) benchmark::DoNotOptimize(matcher.containsAny(text));
    state.counters["words"] = static_cast<double>(words.size());
}
BENCHMARK(BM_WordFilterOneText)->Arg(500)->Arg(5000)->Arg(50000);

// For scale: one plain search per word, in list order.
void BM_PlainSearchPerWord(benchmark::State& state) {
    const auto words = wordList(static_cast<std::size_t>(state.range(0)));
    const std::string text = cleanText(words);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            std::any_of(words.begin(), words.end(), [&](const std::string& w) { return text.find(w) != std::string::npos; }));
    state.counters["words"] = static_cast<double>(words.size());
}
BENCHMARK(BM_PlainSearchPerWord)->Arg(500)->Arg(5000)->Arg(50000);

void BM_WordMatcherBuild(benchmark::State& state) {
    const auto words = wordList(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::WordMatcher(words));
}
BENCHMARK(BM_WordMatcherBuild)->Arg(500)->Arg(5000)->Arg(50000);

// A poll reply of N guild records filed into the store, then the chat list's rebuild of that
// channel from full pools: the old pool cut to the 30 newest, the new records moved over.
void BM_ChatFileAndRebuild(benchmark::State& state) {
    host::headless::HeadlessHost host;
    vestrano::ChatController::load();
    vestrano::Json talks = vestrano::Json::array();
    for (int i = 0; i < state.range(0); ++i)
        talks.push_back({{"uid", 100 + i}, {"name", "Player"}, {"content", "Dungeon at nine, bring healers"},
                         {"time", 1767243000 + i}, {"level", 30}, {"vip", 2}, {"type", i % 10 ? "talk" : "red_bag"}});
    vestrano::Json events = vestrano::Json::object();
    for (int i = 0; i < state.range(0) / 10; ++i)
        events[std::to_string(7000 + i)] = {{"uid", 9}, {"time", 1767243000 + i}, {"type", "room"}, {"flag", 1}};
    const vestrano::Json reply = {{"legiontalks", talks}, {"legionmsg", events}};
    for (int i = 0; i < 3; ++i) vestrano::ChatController::addNewMsg(reply);
    vestrano::ChatController::moveNewToOld(vestrano::CHAT_CHANNEL::LEGION);  // the old pool is full
    for (auto _ : state) {
        vestrano::ChatController::addNewMsg(reply);
        vestrano::ChatController::keepNewestOldMsgs(vestrano::CHAT_CHANNEL::LEGION, 30);
        benchmark::DoNotOptimize(vestrano::ChatController::moveNewToOld(vestrano::CHAT_CHANNEL::LEGION));
    }
    state.counters["reply records"] = static_cast<double>(state.range(0) + state.range(0) / 10);
    vestrano::tearDownSystem();
}
BENCHMARK(BM_ChatFileAndRebuild)->Arg(100)->Arg(1000)->Arg(10000);

// The chat drawer's list with full pools: N world messages arrive into a list already at its
// window (the store keeps 100 a pool, the list as many), then a switch away and back rebuilds
// the list from the 30 newest records.
void BM_ChatDrawerArrivalAndRebuild(benchmark::State& state) {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    host::headless::HeadlessHost host(options);
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::ChatMainPanel::kModulePath);
    vestrano::ChatMainPanel::show();
    host.advance(0.1);
    const host::Widget root = host.windows().findShown(vestrano::ChatMainPanel::kScreenName).getPanelObj().GetRawPanel();
    const host::Widget world = host.touch().find(root, "world_btn");
    const host::Widget speak = host.touch().find(root, "loudspeak_btn");
    std::int64_t time = 1767243000;
    const auto arrive = [&](std::int64_t n) {
        vestrano::Json ims = vestrano::Json::array();
        for (std::int64_t i = 0; i < n; ++i)
            ims.push_back({{"uid", 100 + i}, {"name", "Player"}, {"content", "Anyone up for the tower tonight?"},
                           {"time", ++time}, {"level", 30}, {"vip", 2}, {"headpic", 1}});
        vestrano::ChatController::addNewMsg({{"ims", ims}});
        vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::CHAT_HAVE_NEW_MEEEAGE, vestrano::Json::object());
    };
    arrive(vestrano::ChatController::kPoolLimit);  // the pools and the list are full
    for (auto _ : state) {
        arrive(state.range(0));
        host.touch().tap(speak);
        host.touch().tap(world);
    }
    state.counters["arriving"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_ChatDrawerArrivalAndRebuild)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
