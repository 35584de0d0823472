// The arena's honour shop, ranking list and daily reward at scale: the shop opened on 20, 200
// and 2,000 rows of rankshop.dat (every reward open, half of them equipment with a flare on its
// icon) and as many godexchange.dat rows of the player's band, and closed again; a ranking page
// of 20, 200 and 2,000 rows opened and closed; the daily reward's band looked up for the last
// rank of 10, 100 and 1,000 bands. The shop and a page open within one 25 ms frame at 200 rows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/arena/honour_shop_screen.h"
#include "vestrano/features/arena/ranking_list_screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/state/arena_data.h"
#include "vestrano/state/game_data.h"

namespace {

using vestrano::Json;

// Times the opening of two arena screens and one reward lookup as their data grows. Each benchmark
// builds a headless host, boots the game system on it, prepares its input, runs the timed loop and
// tears the system down while the host still exists. The shop and the daily reward read generated
// tables, which a temporary directory lays over the sample pack; the ranking page needs none, as
// its rows are passed in as JSON. In the two screen benchmarks only the show call is timed, and
// the closing falls between PauseTiming and ResumeTiming.
host::headless::Options samplePack() {
    host::headless::Options options;
    options.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets"};
    return options;
}

// The pack with the shop's and the payout's tables of `rows` rows each.
class PeripheryTables {
public:
    PeripheryTables(host::headless::HeadlessHost& host, std::int64_t rows)
        : dir_(std::filesystem::temp_directory_path() / ("vestrano-arena-periphery-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_ / "data");
        std::ofstream shop(dir_ / "data" / "rankshop.dat");
        shop << "rank rewards\nId\tAward\tEquipId\tGodAttrId\tHonor\tRankLimit\n";
        for (std::int64_t i = 1; i <= rows; ++i) {
            // Even and odd rows differ in which columns they fill: row 2 names equipment 8 with
            // attribute 1 and no Award, row 3 has the Award user.gold:300 and leaves both
            // equipment columns empty. Honor is the row number in both cases.
            if (i % 2 == 0) shop << i << "\t\t8\t1\t" << i << "\t50\n";
            else shop << i << "\tuser.gold:" << i * 100 << "\t\t\t" << i << "\t100\n";
        }
        std::ofstream god(dir_ / "data" / "godexchange.dat");
        god << "god exchange\nId\tEquipId\tGodAttrId\tMinLv\tMaxLv\n";
        // The level band 1 to 99 takes in the level 30 that boot sets, so no row falls outside the
        // player's band. GodAttrId cycles through 1 to 5.
        for (std::int64_t i = 1; i <= rows; ++i) god << i << "\t" << (i % 2 == 0 ? 8 : 11) << "\t" << 1 + i % 5 << "\t1\t99\n";
        std::ofstream band(dir_ / "data" / "rankreward.dat");
        band << "arena rewards\nId\tUpSection\tDownSection\tCashReward\tSoulReward\tRankexpReward\n";
        // Bands are contiguous and ten ranks wide: b = 0 covers ranks 1 to 10, b = 9 covers 91 to
        // 100. With n bands the last covered rank is therefore n * 10.
        for (std::int64_t b = 0; b < rows; ++b) band << b + 1 << '\t' << b * 10 + 1 << '\t' << b * 10 + 10 << "\t100\t50\t10\n";
        // Closing flushes the rows to disk before the host is pointed at the directory; left to
        // their destructors, the streams would stay open until the constructor ends.
        shop.close();
        god.close();
        band.close();
        host.files().setUpdateDir(dir_.string());
        vestrano::GameData::instance().purge();
    }
    ~PeripheryTables() { std::filesystem::remove_all(dir_); }

private:
    std::filesystem::path dir_;
};

void boot(host::headless::HeadlessHost& host) {
    vestrano::bootSystem();
    vestrano::requireModule(vestrano::RankHonorShopPanel::kModulePath);
    vestrano::requireModule(vestrano::RankListPanel::kModulePath);
    host.player().mutableValues().level = 30;
    // More than the Honor value of any generated row, which reaches 2,000 at the largest size.
    host.player().mutableValues().honor = 5000;
}

void close(host::headless::HeadlessHost& host, const char* screen) {
    vestrano::UiMan::hide(host.windows().findShown(screen));
    // Runs the host on after the hide, so that what the closing leaves to later frames is not
    // charged to the next timed opening.
    host.advance(0.1);
}

void BM_HonourShopOpen(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    // Made after boot, so the purge in the constructor also covers tables read while booting.
    const PeripheryTables tables(host, state.range(0));
    Json rewards = Json::object();
    // The keys are the row Ids of rankshop.dat written as strings, 1 to the row count, so each row
    // of the shop has its entry.
    for (std::int64_t i = 1; i <= state.range(0); ++i) rewards[std::to_string(i)] = 1;
    const Json data = {{"arena_reward", rewards}};
    for (auto _ : state) {
        vestrano::RankHonorShopPanel::show(data);
        state.PauseTiming();
        close(host, vestrano::RankHonorShopPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_HonourShopOpen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RankingPageOpen(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    Json ranks = Json::array();
    // Every seventh row repeats uid 5012 (ranks 7, 14, 21), the others get their own, such as
    // 100008 for rank 8. The fight force falls as the rank number grows and stays positive at
    // 2,000 rows.
    for (std::int64_t r = 1; r <= state.range(0); ++r)
        ranks.push_back({{"rank", r}, {"uid", r % 7 == 0 ? 5012 : 100000 + r}, {"name", "Player " + std::to_string(r)},
                         {"level", 5}, {"fight_force", 90000 - r}, {"headpic", 1 + r % 5}});
    const Json data = {{"max_page", 50}, {"my_rank", 57}, {"ranks", ranks}};
    for (auto _ : state) {
        vestrano::RankListPanel::show(data, 1);
        state.PauseTiming();
        close(host, vestrano::RankListPanel::kScreenName);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_RankingPageOpen)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_DailyRewardBand(benchmark::State& state) {
    host::headless::HeadlessHost host(samplePack());
    boot(host);
    const PeripheryTables tables(host, state.range(0));
    // The upper end of the last band: 100 for 10 bands, 10,000 for 1,000.
    const double lastRank = static_cast<double>(state.range(0) * 10);
    for (auto _ : state) benchmark::DoNotOptimize(vestrano::RankData::getRewardsDataByRank(lastRank));
    state.counters["bands"] = static_cast<double>(state.range(0));
    vestrano::tearDownSystem();
}
BENCHMARK(BM_DailyRewardBand)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
