// The battlefield playing the 30-round shape (9 against 9, every unit striking every cell of
// the other side each round) on the headless host at 40 frames a second.
//
//   BattlefieldFrames/<m>  the whole playback, frame by frame; each frame's system work (timers,
//                          actions, effect ends, command pumps) is timed on its own. Counters:
//                          frames, p50_us, p99_us, max_us (of a frame), and p99_share (p99 of
//                          the 25 ms frame). m scales the effects of every skill: a hit schedule
//                          of 9 m entries, so a turn makes ten and a hundred times the effects.
//   BattlefieldSetUp/<m>   a report read and its field set up on a new screen (loadBattleFromJson).
//   BattlefieldReplay/<m>  the same field rebuilt from its report for a replay (playAgain).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "nlohmann/json.hpp"
#include "vestrano/features/battle/battle_manager.h"
#include "vestrano/features/battle/battlefield_screen.h"
#include "vestrano/app/module_table.h"
#include "vestrano/runtime/loader.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
constexpr double kFrame = 1.0 / 40;
constexpr int kRounds = 30;

std::string source(const std::string& path) { return std::string(VESTRANO_SOURCE_DIR) + "/" + path; }

// A status list: state, knock-back cell, health, hurt, power, defence, real hurt, drain.
Json blow(double health, double hurt) { return Json::array({0, -1, health, hurt, 100, 0, hurt, 0}); }

std::string report() {
    Json atk = Json::object(), def = Json::object();
    for (int cell = 0; cell < 9; ++cell) {
        Json member = {{"id", 1}, {"level", 40}, {"soldier_level", 3}, {"power", 0}, {"health", 1e7},
                       {"blood", 1e7}, {"skill", 1}, {"awake", 0}, {"visible", 1}};
        atk[std::to_string(cell)] = member;
        member["id"] = 1002;
        def[std::to_string(cell)] = member;
    }
    Json rounds = Json::array();
    for (int r = 0; r < kRounds; ++r) {
        Json turns = Json::array();
        for (int side : {1, 0})
            for (int cell = 0; cell < 9; ++cell) {
                Json targets = Json::array(), status = Json::object();
                for (int t = 0; t < 9; ++t) {
                    targets.push_back(t);
                    status[std::to_string(t)] = blow(1e7 - 10.0 * (r + 1), -10);
                }
                turns.push_back({{"atk", side}, {"atk_pos", cell}, {"skill", 0}, {"isself", 0}, {"bomb", 0},
                                 {"def_pos", targets}, {"atk_status", {{std::to_string(cell), blow(1e7, 0)}}},
                                 {"def_status", status}, {"atk_succ", 1}, {"def_succ", 1}});
            }
        rounds.push_back(turns);
    }
    return Json{{"success", 1}, {"over_rounds", 1}, {"atk_name", "Player"}, {"atk_team_health", 9e7},
                {"def_headpic", 1002}, {"def_name", "Bandits"}, {"def_team_health", 9e7}, {"battleId", 0},
                {"atk_team", atk}, {"def_team", def}, {"rounds", rounds}}
        .dump();
}

// The sample pack with every troop's plain attack showing 9 m hits.
struct Overlay {
    explicit Overlay(int m) {
        dir = fs::temp_directory_path() / ("battlefield_bench_" + std::to_string(::getpid()) + "_" + std::to_string(m));
        fs::create_directories(dir / "data");
        std::ifstream in(source("assets/data/fightEffect.dat"));
        std::ofstream out(dir / "data" / "fightEffect.dat");
        std::string line;
        std::string schedule = "spark*";
        for (int i = 0; i < 9 * m; ++i) schedule += std::to_string(i % 9) + ":" + std::to_string(i % 4) + ";";
        for (int n = 0; std::getline(in, line); ++n) {
            if (n >= 2) {
                // The hit effect column (the ninth) of every row takes the long schedule.
                std::vector<std::string> cells;
                std::size_t from = 0;
                for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
                    cells.push_back(line.substr(from, tab - from));
                cells.push_back(line.substr(from));
                if (cells.size() > 8) cells[8] = schedule;
                line.clear();
                for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
            }
            out << line << "\n";
        }
    }
    ~Overlay() { fs::remove_all(dir); }
    fs::path dir;
};

struct System {
    explicit System(const Overlay& overlay) : host(options(overlay)) {
        vestrano::bootSystem();
        vestrano::requireModule(vestrano::BattleManager::kModulePath);
    }
    ~System() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Overlay& overlay) {
        host::headless::Options o;
        o.assetDirs = {source("assets"), overlay.dir.string()};
        return o;
    }
    vestrano::SlayFieldPanel* field() const {
        return dynamic_cast<vestrano::SlayFieldPanel*>(vestrano::BattleManager::slayField());
    }
    host::headless::HeadlessHost host;
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

void BattlefieldFrames(benchmark::State& state) {
    const int m = int(state.range(0));
    Overlay overlay(m);
    System sys(overlay);
    const std::string text = report();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        vestrano::loadBattleFromJson(text, 0, 0);
        state.ResumeTiming();
        for (int i = 0; i < 200000 && sys.field() && sys.field()->playerState != vestrano::PLAYER_STATE::OVER; ++i) {
            const auto start = std::chrono::steady_clock::now();
            sys.host.advance(kFrame);
            frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        if (!sys.field() || sys.field()->currentRoundDebug != kRounds) state.SkipWithError("the playback did not end");
        state.PauseTiming();
        vestrano::BattleManager::hideSlayField();
        sys.host.advance(kFrame);
        state.ResumeTiming();
    }
    state.counters["frames"] = double(frames.size()) / double(state.iterations());
    state.counters["p50_us"] = percentile(frames, 0.5);
    state.counters["p99_us"] = percentile(frames, 0.99);
    state.counters["max_us"] = percentile(frames, 1.0);
    state.counters["p99_share"] = percentile(frames, 0.99) / (kFrame * 1e6);
}
BENCHMARK(BattlefieldFrames)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BattlefieldSetUp(benchmark::State& state) {
    Overlay overlay(int(state.range(0)));
    System sys(overlay);
    const std::string text = report();
    for (auto _ : state) {
        vestrano::loadBattleFromJson(text, 0, 0);
        state.PauseTiming();
        vestrano::BattleManager::hideSlayField();
        sys.host.advance(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BattlefieldSetUp)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BattlefieldReplay(benchmark::State& state) {
    Overlay overlay(int(state.range(0)));
    System sys(overlay);
    vestrano::loadBattleFromJson(report(), 0, 0);
    for (auto _ : state) {
        sys.field()->endPlay();
        vestrano::BattleManager::replayBattle();
    }
    vestrano::BattleManager::hideSlayField();
    sys.host.advance(kFrame);
}
BENCHMARK(BattlefieldReplay)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
