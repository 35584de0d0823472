// The hero stories' stage picker over 15 chapters of 150, 1,500 and 15,000 stage rows: opened at
// the current chapter with the hand on a stage (every reached chapter's page built, its stage
// buttons through the list binder, rows and portraits found by key), then closed. A frame is
// 25 ms; 1,500 rows must fit inside one. And the sweep results of 10 and 100 rounds played to
// their end (and 1,000 for the growth): one row appended a round, one slide of the list per later round, never an action
// per row per round.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/challenges/role_story_result_panel.h"
#include "vestrano/features/challenges/role_story_select_panel.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/hero_story_data.h"

namespace {

namespace fs = std::filesystem;
constexpr int kChapters = 15;

// rolestory.dat of 15 chapters and rolestorybattles.dat of `stages` rows over the sample pack,
// each stage with a monster row of its own; removed with the object.
struct Pack {
    explicit Pack(int stages) {
        dir = fs::temp_directory_path() / ("hero_stories_bench_" + std::to_string(::getpid()) + "_" + std::to_string(stages));
        fs::create_directories(dir / "data");
        std::ofstream chapters(dir / "data" / "rolestory.dat");
        chapters << "chapters\nId\tName\tShowRewardSet\tNewReward\n";
        for (int c = 1; c <= kChapters; ++c)
            chapters << c << "\tChapter " << c << "\timage/gold.png,orange,500,Gold\tuser.gold:500\n";
        std::ofstream rows(dir / "data" / "rolestorybattles.dat");
        rows << "stages\nId\tBattle\tName\tType\tBoss\tWords\tFood\tShowRewardSet\tItemDrop\n";
        std::ofstream monsters(dir / "data" / "monsters.dat");
        monsters << "monsters\nId\tName\tURL\n";
        const int perChapter = stages / kChapters;
        for (int s = 1; s <= stages; ++s) {
            const int chapter = std::min(kChapters, (s - 1) / perChapter + 1);
            rows << s << "\t" << chapter << "\tStage " << s << "\t" << (s % 5 == 0 ? "boss" : "minion") << "\t" << 50000 + s
                 << "\tWords\t6\timage/gold.png,orange,100,Gold\tuser.gold#material.1002\n";
            monsters << 50000 + s << "\tFoe " << s << "\thero/" << s % 20 << "_big.png\n";
        }
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct Story {
    explicit Story(const Pack* pack) : host(options(pack)) {
        vestrano::bootSystem();
        for (const char* module : {vestrano::RoleStorySelectPanel::kModulePath, vestrano::RoleStoryResultPanel::kModulePath})
            vestrano::requireModule(module);
    }
    ~Story() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack* pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
        if (pack) o.assetDirs.push_back(pack->dir.string());
        return o;
    }
    void close(const char* screen) {
        vestrano::UiMan::hide(host.windows().findShown(screen));
        host.advance(0.05);
    }
    host::headless::HeadlessHost host;
};

void BM_HeroStoryPickerOpens(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    Pack pack(stages);
    Story story(&pack);
    // Half the stages passed: eight chapters reached, the hand on a passed stage of chapter 3.
    vestrano::RoleStoryData::parseData(host::Json{{"process", stages / 2}});
    const std::int64_t cid = vestrano::RoleStoryData::getCurPassingCid();
    const std::int64_t pointAt = std::int64_t(stages / kChapters) * 2 + 1;
    for (auto _ : state) {
        vestrano::RoleStorySelectPanel::show(cid, pointAt);
        state.PauseTiming();
        if (!story.host.windows().IsPanelPresent(vestrano::RoleStorySelectPanel::kScreenName)) state.SkipWithError("not opened");
        story.close(vestrano::RoleStorySelectPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["stages"] = stages;
    state.counters["pages"] = static_cast<double>(cid);
    state.SetComplexityN(stages);
}
BENCHMARK(BM_HeroStoryPickerOpens)->Arg(150)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond)->Complexity();

// From the opening to the buttons taking taps: every round's row and its frames.
void BM_HeroStorySweepResultsPlay(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    Story story(nullptr);
    std::vector<vestrano::AwardList> table;
    for (int r = 0; r < rounds; ++r)
        table.push_back({{"user", "xp", 30}, {"material", "1002", 1}, {"user", "gold", 200}});
    std::size_t actions = 0;
    const double length = 2 + 0.8 * std::max(0, rounds - 2) + 0.1;
    for (auto _ : state) {
        vestrano::RoleStoryResultPanel::show(table, 1002, 0);
        story.host.advance(length);
        state.PauseTiming();
        actions = story.host.actions().size();
        story.close(vestrano::RoleStoryResultPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["rounds"] = rounds;
    state.counters["actions_at_end"] = static_cast<double>(actions);
    state.SetComplexityN(rounds);
}
BENCHMARK(BM_HeroStorySweepResultsPlay)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
