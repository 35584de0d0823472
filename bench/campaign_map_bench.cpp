// The campaign map over 300, 3 000 and 30 000 stages (ten a chapter): its opening on the
// current chapter (the open chapters, the star labels from one pass over the stage table, the
// stage row of one chapter and its idle scene) and its close.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/headless/headless_host.h"
#include "vestrano/state/campaign_data.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/app/module_table.h"
#include "vestrano/features/campaign/campaign_map.h"
#include "vestrano/runtime/loader.h"

namespace {

namespace fs = std::filesystem;

// battles.dat of `stages` stages over the sample pack, removed with the object.
struct Pack {
    explicit Pack(int stages) {
        dir = fs::temp_directory_path() / ("campaign_bench_" + std::to_string(::getpid()) + "_" + std::to_string(stages));
        fs::create_directories(dir / "data");
        std::ofstream battles(dir / "data" / "battles.dat");
        battles << "stages\nId\tBattle\tBattleName\tType\tBoss\tUnRealMoney\tUnRealExp\tDropDragonBall\n";
        for (int i = 1; i <= stages; ++i)
            battles << i << "\t" << (i - 1) / 10 + 1 << "\tStage " << i << "\t" << (i % 5 == 0 ? "boss" : "minion")
                    << "\t1001\t" << 100 + i << "\t" << 20 + i << "\t" << (i % 7 == 0 ? 1 : 0) << "\n";
    }
    ~Pack() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

struct Campaign {
    Campaign(const Pack& pack, int stages) : host(options(pack)) {
        vestrano::bootSystem();
        vestrano::requireModule(vestrano::DuplicateScene::kModulePath);
        vestrano::Json stars = vestrano::Json::object();
        for (int i = 5; i <= stages / 2; i += 5) stars[std::to_string(i)] = i % 3 + 1;
        vestrano::DuplicateData::setDuplicateData(vestrano::Json{{"process", stages / 2}, {"star", stars}}.dump());
    }
    ~Campaign() { vestrano::tearDownSystem(); }
    static host::headless::Options options(const Pack& pack) {
        host::headless::Options o;
        o.assetDirs = {std::string(VESTRANO_SOURCE_DIR) + "/assets", pack.dir.string()};
        return o;
    }
    host::headless::HeadlessHost host;
};

void BM_CampaignMapOpenAndClose(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    Pack pack(stages);
    Campaign campaign(pack, stages);
    for (auto _ : state) {
        vestrano::DuplicateScene::showDuplicateScene();
        campaign.host.advance(0.02);
        vestrano::DuplicateScene::closeDuplicateScene();
        campaign.host.advance(0.02);
    }
    state.SetComplexityN(stages);
}
BENCHMARK(BM_CampaignMapOpenAndClose)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// A first kill while the map is open: the chapters again, the stage row's refresh.
void BM_CampaignMapFirstKill(benchmark::State& state) {
    const int stages = static_cast<int>(state.range(0));
    Pack pack(stages);
    Campaign campaign(pack, stages);
    vestrano::DuplicateScene::showDuplicateScene();
    campaign.host.advance(0.02);
    const vestrano::Json kill{{"first_kill", true}, {"first_kill_bid", 0}};
    for (auto _ : state) vestrano::UiMan::sendMessage(vestrano::UiMan::MSG::UPDATE_DUPLICATESCENE, kill);
    state.SetComplexityN(stages);
}
BENCHMARK(BM_CampaignMapFirstKill)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
